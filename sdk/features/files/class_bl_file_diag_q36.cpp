/*
 * Only hands the parent to the DIAG base and sets nothing up itself.
 */
#include "class_bl_file_diag_q36.h"

class_bl_file_diag_q36::class_bl_file_diag_q36(QObject* parent) : class_bl_file_diag_base(parent) {}
