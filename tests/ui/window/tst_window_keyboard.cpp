// The window (ui/window/Unit1.cpp) from the keyboard: first focus, the Tab
// and Shift+Tab chain, with a list open as well, and which keys press
// "Расчет".

#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/window/Unit1.h"
#include "box_watch.h"
#include "url_catcher.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

using ui::TForm1;

namespace {

// The control that holds the focus: the combo box, not its inner line edit.
QString FocusedName(const TForm1& form) {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != &form; w = w->parentWidget())
        if (!w->objectName().isEmpty() && w->parentWidget() == form.widget())
            return w->objectName();
    return QStringLiteral("(none)");
}

} // namespace

class TestWindowKeyboard : public QObject {
    Q_OBJECT

private slots:
    void firstFocusInComboBox1();
    void tabChain_data();
    void tabChain();
    void speedButtonNeverFocused();
    void keysOnButton1_data();
    void keysOnButton1();
};

void TestWindowKeyboard::firstFocusInComboBox1() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QCOMPARE(FocusedName(form), QStringLiteral("ComboBox1"));
}

void TestWindowKeyboard::tabChain_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("listOpen"); // the list of the combo box `from` open
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("to");
    const QStringList chain = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "Button1",
                               "ComboBox5", "Edit1",     "ComboBox6", "Edit2"};
    for (int i = 0; i < chain.size(); ++i) {
        const QString& next = chain[(i + 1) % chain.size()];
        QTest::addRow("Tab %s -> %s", qPrintable(chain[i]), qPrintable(next)) << chain[i] << false << false << next;
    }
    for (int i = 0; i < chain.size(); ++i) {
        const QString& previous = chain[(i + chain.size() - 1) % chain.size()];
        QTest::addRow("Shift+Tab %s -> %s", qPrintable(chain[i]), qPrintable(previous))
            << chain[i] << false << true << previous;
    }
    // Tab or Shift+Tab in an open list closes it and moves on as in the closed
    // box; from the middle of the chain, so that forward and back end apart.
    QTest::addRow("ComboBox2 open, Tab -> ComboBox3") << "ComboBox2" << true << false << "ComboBox3";
    QTest::addRow("ComboBox2 open, Shift+Tab -> ComboBox1") << "ComboBox2" << true << true << "ComboBox1";
    QTest::addRow("ComboBox6 open, Tab -> Edit2") << "ComboBox6" << true << false << "Edit2";
    QTest::addRow("ComboBox6 open, Shift+Tab -> Edit1") << "ComboBox6" << true << true << "Edit1";
}

void TestWindowKeyboard::tabChain() {
    QFETCH(QString, from);
    QFETCH(bool, listOpen);
    QFETCH(bool, backward);
    QFETCH(QString, to);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    auto* start = form.findChild<QWidget*>(from);
    QVERIFY(start != nullptr);
    start->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(FocusedName(form), from);
    QWidget* pressedIn = QApplication::focusWidget();
    QAbstractItemView* list = nullptr;
    if (listOpen) {
        auto* box = qobject_cast<ui::TComboBox*>(start);
        QVERIFY(box != nullptr);
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        list = box->view();
        QTRY_VERIFY(list->isVisible());
        pressedIn = list;
    }
    QTest::keyClick(pressedIn, backward ? Qt::Key_Backtab : Qt::Key_Tab,
                    backward ? Qt::ShiftModifier : Qt::NoModifier);
    if (list)
        QTRY_VERIFY(!list->isVisible());
    QCOMPARE(FocusedName(form), to);
}

void TestWindowKeyboard::speedButtonNeverFocused() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(FocusedName(form) != QStringLiteral("SpeedButton1"));
    }
    // The click greets; the greeting is closed, and the site it opens then
    // goes to a handler of this test instead of a browser.
    const test::UrlCatcher catcher;
    test::ModalWatch watch(test::AnyOf(), [](QWidget* greeting) { greeting->close(); });
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(catcher.opened.size(), 1);
    QVERIFY(!form.SpeedButton1->hasFocus());
}

void TestWindowKeyboard::keysOnButton1_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clicks");
    QTest::addRow("Button1 Enter") << "Button1" << int(Qt::Key_Enter) << true;
    QTest::addRow("Button1 Return") << "Button1" << int(Qt::Key_Return) << true;
    QTest::addRow("Button1 Space") << "Button1" << int(Qt::Key_Space) << true;
    QTest::addRow("Button1 Esc") << "Button1" << int(Qt::Key_Escape) << false;
    QTest::addRow("ComboBox1 Return") << "ComboBox1" << int(Qt::Key_Return) << false;
    QTest::addRow("ComboBox5 Enter") << "ComboBox5" << int(Qt::Key_Enter) << false;
    QTest::addRow("ComboBox6 Return") << "ComboBox6" << int(Qt::Key_Return) << false;
    QTest::addRow("Edit1 Return") << "Edit1" << int(Qt::Key_Return) << false;
    QTest::addRow("Edit2 Enter") << "Edit2" << int(Qt::Key_Enter) << false;
    QTest::addRow("ComboBox1 Esc") << "ComboBox1" << int(Qt::Key_Escape) << false;
}

void TestWindowKeyboard::keysOnButton1() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(bool, clicks);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    auto* target = form.findChild<QWidget*>(focused);
    QVERIFY(target != nullptr);
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(FocusedName(form), focused);
    QSignalSpy clicked(form.Button1, &ui::TButton::Click);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    // The click computes g1 from the start entries: 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.03
    QCOMPARE(form.Edit1->Text(), clicks ? QStringLiteral("5.0") : QStringLiteral("0"));
}

QTEST_MAIN(TestWindowKeyboard)
#include "tst_window_keyboard.moc"
