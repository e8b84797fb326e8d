#pragma once
// The greeting of the site button: a message dialog without an icon, holding
// the greeting text and one "OK" button, made for one showing and destroyed
// when it closes. It is laid out in dialog units of the system's message font,
// so that it keeps its proportions whatever that font is.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScreen;
class QShowEvent;

namespace ui {

// "Приглашаю к себе."
QString GreetingText();

// The system's message font; the application's default font where the
// platform names none.
QFont MessageFont();

// Dialog units of a font in pixels, to the nearest pixel (halves up). A
// horizontal unit is a quarter of the average character width, the width of
// the 52 letters "A".."Z" "a".."z" in one line divided by 52; a vertical unit
// is an eighth of the font's height.
//   (8 units, letters 312 px) -> 12     (50, 312) -> 75
//   (8 units, letters 300 px) -> 12     (50, 300) -> 72
//   (8 units, height 16 px) -> 16       (14, 13) -> 23      (10, 13) -> 16
int HorizontalDialogUnits(int units, int lettersWidth);
int VerticalDialogUnits(int units, int fontHeight);

// What the layout is computed from, in pixels, all in the dialog's font.
struct GreetingMeasures {
    int lettersWidth = 0;  // "A".."Z" "a".."z" in one line
    int fontHeight = 0;
    QSize text;            // the text as wrapped within half the screen's width
    int captionWidth = 0;  // the button's caption
};

// Where everything goes, in client coordinates.
struct GreetingLayout {
    QRect text;
    QRect button;
    QSize client;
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

// The dialog: a fixed frame with a close box only; a word-wrapping label with
// the text, wrapped within half the width of the given monitor; one "OK"
// button that is both the default (Enter) and the cancel button (Escape).
// OK, Enter, Escape and the close box all close it; Ctrl+C and Ctrl+Insert
// copy it (BoxCopyText) and leave it up. It stands in the middle of the
// given monitor.
class GreetingDialog : public QDialog {
    Q_OBJECT

public:
    GreetingDialog(const QString& text, const QString& caption, QScreen* screen);

    QLabel* TextLabel() const;
    QPushButton* OkButton() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QScreen> screen_;
    QLabel* label_;
    QPushButton* button_;
};

// Makes the greeting with GreetingText() and the application display name as
// its caption, read now; shows it modally on the monitor of the main window
// (the primary one when there is none), every other window disabled while it
// is up (ModalScope); returns once it has closed, however it was closed, and
// it is destroyed by then.
void ShowGreeting(QWidget* mainWindow);

} // namespace ui
