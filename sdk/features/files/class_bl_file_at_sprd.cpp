#include "class_bl_file_at_sprd.h"

class_bl_file_at_sprd::class_bl_file_at_sprd(QObject* parent) : class_bl_file_at_base(parent) {}
