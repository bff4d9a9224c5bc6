/*
 * Lets a source that cannot tell devices apart answer with empty text.
 */
#include "class_port_registry.h"

class_port_registry::~class_port_registry() = default;

QString class_port_registry::get_container_id(const QString&) const
{
    return QString();
}
