#include "engine/design_case.h"
