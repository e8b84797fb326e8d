#pragma once
// Test help for driving the window Form1 as a user does: choosing from an
// open list and typing over the whole text of a box. The window itself is
// made by WindowFixture (window_fixture.h).
//   ChooseFromList(box, "45") -> the list opened, the entry "45" clicked
//   Holds(control)            -> the focus is on it or inside it
//   TypeOver(box, "10")       -> Ctrl+A, then "1", "0" typed; "" is Backspace
//   Local("5.8", ',')         -> "5,8"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace test {

// Opens the list of the box and clicks the entry with this text.
inline bool ChooseFromList(QComboBox* box, const QString& text) {
    const int row = box->findText(text);
    if (row < 0)
        return false;
    box->showPopup();
    QAbstractItemView* view = box->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return false;
    const QRect item = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    return true;
}

// Whether the focus is on the control or inside it (a combo box's line).
inline bool Holds(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
}

// Focuses the box, selects its whole text with Ctrl+A and types `text` over
// it, key by key; an empty text is typed as Backspace.
inline void TypeOver(QWidget* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

// The number text as the window writes it under a decimal mark.
inline QString Local(const char* number, char mark) {
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLatin1Char(mark));
}

} // namespace test
