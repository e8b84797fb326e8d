#include "rules/scroll_bars.h"

#include <algorithm>

namespace rules {

ScrollBars FitScrollBars(Size content, Size bare, Size thickness) {
    ScrollBars bars;
    // From no bar: a bar once needed stays needed, as it only takes room, so
    // the first arrangement that holds is the one with the fewest bars.
    for (bool changed = true; changed;) {
        const int width = bare.width - (bars.vertical ? thickness.width : 0);
        const int height = bare.height - (bars.horizontal ? thickness.height : 0);
        const bool horizontal = content.width > width;
        const bool vertical = content.height > height;
        changed = horizontal != bars.horizontal || vertical != bars.vertical;
        bars.horizontal = horizontal;
        bars.vertical = vertical;
    }
    bars.page = {std::max(0, bare.width - (bars.vertical ? thickness.width : 0)),
                 std::max(0, bare.height - (bars.horizontal ? thickness.height : 0))};
    bars.end = {std::max(0, content.width - bars.page.width), std::max(0, content.height - bars.page.height)};
    return bars;
}

} // namespace rules
