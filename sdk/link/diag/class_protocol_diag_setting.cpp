#include "class_protocol_diag_setting.h"

class_protocol_diag_setting::class_protocol_diag_setting(QObject* parent) : QObject(parent) {}
