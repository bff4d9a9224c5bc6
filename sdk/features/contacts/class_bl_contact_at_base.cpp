/*
 * Hands the parent to the contact base and adds no behaviour.
 */
#include "class_bl_contact_at_base.h"

class_bl_contact_at_base::class_bl_contact_at_base(QObject* parent) : class_bl_contact_base(parent) {}
