#include "engine/depth_solver.h"
