#pragma once
// The greeting of the site button: its text, and where its text and its one
// button stand, in dialog units of the dialog's font, so that it keeps its
// proportions whatever that font is.

#include "rules/geometry.h"

namespace rules {

inline constexpr char kGreetingText[] = "Приглашаю к себе.";
inline constexpr char kGreetingButton[] = "OK";
// The letters whose width, divided by 52, is a font's average character width.
inline constexpr char kDialogUnitLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Dialog units of a font in pixels, to the nearest pixel (halves up). A
// horizontal unit is a quarter of the average character width, the width of
// kDialogUnitLetters in one line divided by 52; a vertical unit is an eighth
// of the font's height.
//   (8 units, letters 312 px) -> 12     (50, 312) -> 75
//   (8 units, letters 300 px) -> 12     (50, 300) -> 72
//   (8 units, height 16 px) -> 16       (14, 13) -> 23      (10, 13) -> 16
int HorizontalDialogUnits(int units, int lettersWidth);
int VerticalDialogUnits(int units, int fontHeight);

// What the layout is computed from, in pixels, all in the dialog's font.
struct GreetingMeasures {
    int lettersWidth = 0; // kDialogUnitLetters in one line
    int fontHeight = 0;
    Size text;            // the text as wrapped within half the screen's width
    int captionWidth = 0; // the button's caption
};

// Where everything goes, in client coordinates.
struct GreetingLayout {
    Rect text;
    Rect button;
    Size client;
};

// Margins of 8 horizontal and 8 vertical units around everything; the text
// at the top left; 10 vertical units below it the button, 50 horizontal units
// wide (or the caption's width plus 8 px, when that is more) and 14 vertical
// units high, centred; the client area as wide as the wider of text and
// button plus both margins, and as high as text, gap, button and margins.
//   letters 312, height 16, text 100 x 16, caption 12
//     -> text 12,16 100 x 16; button 24,52 75 x 28; client 124 x 96
//   same with caption 80 -> button 18,52 88 x 28; client 124 x 96
//   same with text 40 x 16 -> text 12,16 40 x 16; button 12,52 75 x 28; client 99 x 96
GreetingLayout LayOutGreeting(const GreetingMeasures& measures);

} // namespace rules
