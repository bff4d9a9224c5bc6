#include "class_protocol_diag_contact.h"

class_protocol_diag_contact::class_protocol_diag_contact(QObject* parent) : QObject(parent) {}
