#include "class_bl_file_at_lct.h"

class_bl_file_at_lct::class_bl_file_at_lct(QObject* parent) : class_bl_file_at_base(parent) {}
