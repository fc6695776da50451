#include "engine/column_punch.h"
