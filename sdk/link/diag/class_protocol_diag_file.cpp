#include "class_protocol_diag_file.h"

class_protocol_diag_file::class_protocol_diag_file(QObject* parent) : QObject(parent) {}
