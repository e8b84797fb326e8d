// The modal scope of the boxes (ui/boxes/modal_scope.cpp, with the caret it
// keeps, ui/boxes/edit_caret.cpp), in the window: the text field that had the
// focus when a box came up (a failure box, the greeting, a failure box
// stacked on the greeting) gets back its caret and its selection once the
// last box is closed with Enter, so that the next key acts as it would have
// without the box: with "0" of "40" completed and selected, "5" gives "45". A
// text that the program rewrote while the box was up keeps the caret where
// that write put it.
//
// The before and held columns are in the caret notation (caret_notation.h):
// "4[0]" the "0" selected with the caret at its end, "12|[3]" with the caret
// at its start, "1|23" the caret alone.

#include "box_watch.h"
#include "line_marks.h"
#include "url_catcher.h"
#include "window_driver.h"
#include "window_fixture.h"

#include "app/application_setup.h"
#include "ui/boxes/greeting_dialog.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/controls/TTimer.h"
#include "ui/window/Unit1.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

using test::Holds;
using test::Marked;
using test::ModalWatch;
using test::TypeOver;
using ui::TForm1;

namespace {

enum class Box { Failure, Greeting, FailureOnGreeting };

QLineEdit* LineOf(QWidget* control) {
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

// The greeting once it takes input again, with no failure box over it.
bool GreetingTakingInput(QWidget* widget) { return test::IsGreeting(widget) && widget->isEnabled(); }

} // namespace

class TestModalScope : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUpApplication(); }

    void caretAndSelectionComeBack_data();
    void caretAndSelectionComeBack();
};

void TestModalScope::caretAndSelectionComeBack_data() {
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");     // over the whole text
    QTest::addColumn<QKeySequence>("keys"); // then these
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("before"); // when the box comes up
    QTest::addColumn<QString>("held");   // once it has gone
    QTest::addColumn<QString>("after"); // the text once "5" is typed

    const QKeySequence none;
    QTest::addRow("angle 4 -> 4[0], failure box, Enter, 5 -> 45")
        << QChar('.') << "ComboBox6" << "4" << none << int(Box::Failure) << "4[0]" << "4[0]" << "45";
    QTest::addRow("spacing 1 -> 1[000], greeting, Enter, 5 -> 1500")
        << QChar('.') << "ComboBox5" << "1" << none << int(Box::Greeting) << "1[000]" << "1[000]" << "1500";
    QTest::addRow("spacing 1 -> 1[000], failure box, Enter, 5 -> 1500")
        << QChar('.') << "ComboBox5" << "1" << none << int(Box::Failure) << "1[000]" << "1[000]" << "1500";
    QTest::addRow("angle 4 -> 4[0], failure box on the greeting, Enter twice, 5 -> 45")
        << QChar('.') << "ComboBox6" << "4" << none << int(Box::FailureOnGreeting) << "4[0]" << "4[0]"
        << "45";
    QTest::addRow("Edit2 12|[3], failure box, 5 -> 125")
        << QChar('.') << "Edit2" << "123" << QKeySequence(Qt::SHIFT | Qt::Key_Left)
        << int(Box::Failure) << "12|[3]" << "12|[3]" << "125";
    QTest::addRow("Edit2 1|23, greeting, 5 -> 1523")
        << QChar('.') << "Edit2" << "123" << QKeySequence(QKeyCombination(Qt::Key_Left), QKeyCombination(Qt::Key_Left))
        << int(Box::Greeting) << "1|23" << "1|23" << "1523";
    // "1" and "5" begin "150", which completes in place of "[2]3".
    QTest::addRow("hб 1|[2]3, greeting, 5 -> 150")
        << QChar('.') << "ComboBox1" << "123" << QKeySequence(QKeyCombination(Qt::Key_Left), Qt::SHIFT | Qt::Key_Left)
        << int(Box::Greeting) << "1|[2]3" << "1|[2]3" << "150";
    QTest::addRow("load 1 -> 1[.1] with '.', greeting, rewrite writes nothing, 5 -> 15")
        << QChar('.') << "ComboBox4" << "1" << none << int(Box::Greeting) << "1[.1]" << "1[.1]" << "15";
    QTest::addRow("load 1 -> 1[.1] with ',', greeting, rewritten to 1,1|, 5 -> 1,15")
        << QChar(',') << "ComboBox4" << "1" << none << int(Box::Greeting) << "1[.1]" << "1,1|" << "1,15";
}

void TestModalScope::caretAndSelectionComeBack() {
    QFETCH(QChar, mark);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QKeySequence, keys);
    QFETCH(int, box);
    QFETCH(QString, before);
    QFETCH(QString, held);
    QFETCH(QString, after);
    const auto kind = Box(box);

    test::WindowFixture fixture(mark.toLatin1());
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    test::UrlCatcher catcher;
    QWidget* target = form.findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QLineEdit* line = LineOf(target);
    QVERIFY(line != nullptr);
    if (kind != Box::Greeting)
        TypeOver(form.Edit1, QStringLiteral("abc")); // g fails at the next firing of Timer1

    TypeOver(target, typed);
    if (!keys.isEmpty())
        QTest::keySequence(target, keys);
    // The angle box arms Timer1 by itself; elsewhere the box needs it armed,
    // as an angle change would.
    if (kind != Box::Greeting && !form.Timer1->Enabled())
        form.Timer1->SetEnabled(true);
    QCOMPARE(Marked(*line), before);

    // Every box is closed with Enter once both delays have done their work
    // beneath it (a failure of Timer1 stacks its box on the greeting).
    bool settled = true;
    bool greetingTookInput = true;
    const auto settle = [&] {
        fixture.Pass(500);
        settled = settled && !form.Timer1->Enabled() && !form.Timer2->Enabled();
    };
    ModalWatch failure(test::IsFailureBox, [&](QWidget* shown) {
        settle();
        test::Answer(shown, test::Answering::Return);
    });
    ModalWatch greeting(GreetingTakingInput, [&](QWidget* shown) {
        settle();
        greetingTookInput = QTest::qWaitFor([&] { return shown->isEnabled(); });
        test::Answer(shown, test::Answering::Return);
    });
    if (kind == Box::Failure)
        fixture.Pass(500);
    else
        QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(settled);
    QVERIFY(greetingTookInput);

    QVERIFY(!failure.TimedOut());
    QVERIFY(!greeting.TimedOut());
    QCOMPARE(failure.Seen(), kind != Box::Greeting);
    QCOMPARE(greeting.Seen(), kind != Box::Failure);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QVERIFY(Holds(target));
    QCOMPARE(Marked(*line), held);

    QTest::keyClick(form.windowHandle(), '5');
    QCOMPARE(line->text(), after);
}

QTEST_MAIN(TestModalScope)
#include "tst_modal_scope.moc"
