#include "engine/design.h"
