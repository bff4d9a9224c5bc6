#include "zones_fixture.h"
