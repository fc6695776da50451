#include "engine/governing.h"

#include <cmath>

int GoverningIndex(std::span<const double> depths)
{
    int governing = -1;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        if (std::isnan(depths[i]))
            return -1;
        // Strict: on a tie the earlier depth stays (it is the same value).
        if (governing < 0 || depths[i] > depths[governing])
            governing = static_cast<int>(i);
    }
    return governing;
}
