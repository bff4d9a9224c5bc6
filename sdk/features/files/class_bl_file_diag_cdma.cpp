/*
 * Its constructor only hands the parent to the DIAG base.
 */
#include "class_bl_file_diag_cdma.h"

class_bl_file_diag_cdma::class_bl_file_diag_cdma(QObject* parent) : class_bl_file_diag_base(parent) {}
