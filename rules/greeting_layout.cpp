#include "rules/greeting_layout.h"

#include <algorithm>

namespace rules {

namespace {

constexpr int kMarginX = 8;
constexpr int kMarginY = 8;
constexpr int kGapY = 10;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kCaptionPadding = 8; // pixels

// Rounds a non-negative numerator / denominator to the nearest integer, halves up.
int RoundedQuotient(long long numerator, long long denominator) {
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

} // namespace

int HorizontalDialogUnits(int units, int lettersWidth) {
    return RoundedQuotient(static_cast<long long>(units) * lettersWidth, 52LL * 4);
}

int VerticalDialogUnits(int units, int fontHeight) {
    return RoundedQuotient(static_cast<long long>(units) * fontHeight, 8);
}

GreetingLayout LayOutGreeting(const GreetingMeasures& m) {
    const int marginX = HorizontalDialogUnits(kMarginX, m.lettersWidth);
    const int marginY = VerticalDialogUnits(kMarginY, m.fontHeight);
    const int gap = VerticalDialogUnits(kGapY, m.fontHeight);
    const int buttonWidth =
        std::max(HorizontalDialogUnits(kButtonWidth, m.lettersWidth), m.captionWidth + kCaptionPadding);
    const int buttonHeight = VerticalDialogUnits(kButtonHeight, m.fontHeight);

    GreetingLayout layout;
    layout.client = {std::max(m.text.width, buttonWidth) + 2 * marginX,
                     marginY + m.text.height + gap + buttonHeight + marginY};
    layout.text = {marginX, marginY, m.text.width, m.text.height};
    layout.button = {(layout.client.width - buttonWidth) / 2, marginY + m.text.height + gap, buttonWidth,
                     buttonHeight};
    return layout;
}

} // namespace rules
