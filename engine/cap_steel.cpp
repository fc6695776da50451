#include "engine/cap_steel.h"
