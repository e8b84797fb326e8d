#pragma once
// The greeting of the site button: a message dialog without an icon, holding
// the greeting text and one "OK" button, made for one showing and destroyed
// when it closes. It is laid out by rules::LayOutGreeting in dialog units of
// the system's message font, so that it keeps its proportions whatever that
// font is.

#include <QDialog>
#include <QPointer>
#include <QString>

class QFont;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScreen;
class QShowEvent;

namespace ui {

// The system's message font; the application's default font where the
// platform names none.
QFont MessageFont();

// The dialog: a fixed frame with a close box only; a word-wrapping label with
// the text, wrapped within half the width of the given monitor; one "OK"
// button that is both the default (Enter) and the cancel button (Escape).
// OK, Enter, Escape and the close box all close it; Ctrl+C and Ctrl+Insert
// copy it (CopyBoxOnKey) and leave it up. It stands in the middle of the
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

// Makes the greeting with rules::kGreetingText and the application display name as
// its caption, read now; shows it modally on the monitor of the main window
// (the primary one when there is none), every other window disabled while it
// is up (ModalScope); returns once it has closed, however it was closed, and
// it is destroyed by then.
void ShowGreeting(QWidget* mainWindow);

} // namespace ui
