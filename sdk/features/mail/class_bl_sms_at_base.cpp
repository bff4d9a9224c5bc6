/*
 * Only hands the parent to the mail base and adds nothing.
 */
#include "class_bl_sms_at_base.h"

class_bl_sms_at_base::class_bl_sms_at_base(QObject* parent) : class_bl_sms_base(parent) {}
