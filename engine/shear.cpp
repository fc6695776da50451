#include "engine/shear.h"
