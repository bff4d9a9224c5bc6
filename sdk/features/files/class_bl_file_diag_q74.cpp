/*
 * Only hands the parent to the DIAG base, whose behaviour it keeps.
 */
#include "class_bl_file_diag_q74.h"

class_bl_file_diag_q74::class_bl_file_diag_q74(QObject* parent) : class_bl_file_diag_base(parent) {}
