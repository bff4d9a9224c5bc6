#include "class_protocol_diag_file_q31_3.h"

class_protocol_diag_file_q31_3::class_protocol_diag_file_q31_3(QObject* parent) : QObject(parent) {}
