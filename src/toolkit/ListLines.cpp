#include "toolkit/ListLines.h"

#include <algorithm>
#include <cmath>

namespace velkaro::toolkit {

int lineHeight(const Control& list) {
    // Lines fall on whole pixels: 13 for the 8.25-point font, in proportion for another.
    constexpr double DesignLinePixels = 13;
    constexpr double DesignPoints = 8.25;
    const int textPixels =
        static_cast<int>(std::lround(DesignLinePixels * list.fontStyle().points / DesignPoints));
    const int linePixels = list.kind() == ControlKind::FolderList
                               ? std::max(textPixels, FolderIconPixels)
                               : textPixels;
    return linePixels * TwipsPerPixel;
}

int visibleLines(const Control& list) {
    // The border takes 2 pixels a side.
    constexpr int BorderTwips = 4 * TwipsPerPixel;
    return std::max(1, (list.Height() - BorderTwips) / lineHeight(list));
}

}  // namespace velkaro::toolkit
