#include "class_port_registry.h"

class_port_registry::~class_port_registry() = default;
