#include "engine/corner_pile.h"
