/*
 * Construction here just forwards the parent to the DIAG base.
 */
#include "class_bl_file_diag_q31_2.h"

class_bl_file_diag_q31_2::class_bl_file_diag_q31_2(QObject* parent) : class_bl_file_diag_base(parent) {}
