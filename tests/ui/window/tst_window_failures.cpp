// Failures raised in the window's handlers (ui/window/Unit1.cpp, bound by
// ui/window/failure_boundary.cpp), as the user meets them: the box
// each one shows (caption, text with its period, error icon, one button), the
// results left as they were, delays whose arming fails, a delay that fires
// while a box is up and stacks a second box on it, and the window taking
// input again at once after the last box has closed.

#include "box_watch.h"
#include "timer_source_scope.h"
#include "window_driver.h"
#include "window_fixture.h"

#include "app/application_setup.h"
#include "calc/batten_weight.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TTimer.h"
#include "ui/window/Unit1.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <cstdint>

using test::BoxSeen;
using test::BoxText;
using test::ClickOk;
using test::IsFailureBox;
using test::Look;
using test::Holds;
using test::ModalWatch;
using test::TypeOver;
using ui::TForm1;

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");

ModalWatch::Accept BoxSaying(const QString& text) {
    return [text](QWidget* widget) { return BoxText(widget) == text; };
}

// What a row of armingRefused has the user do to a control.
enum class Act { Click, KeyDown, TypeOne };

void Do(QWidget* control, Act act) {
    switch (act) {
    case Act::Click: QTest::mouseClick(control, Qt::LeftButton); break;
    case Act::KeyDown: QTest::keyClick(control, Qt::Key_Down); break;
    case Act::TypeOne: TypeOver(control, QStringLiteral("1")); break;
    }
}

// {"Edit2=…", "ComboBox4=…"} -> the same names with the texts the window shows.
QStringList Texts(const TForm1& form, const QStringList& names) {
    QStringList texts;
    for (const QString& entry : names) {
        const QString name = entry.section('=', 0, 0);
        QString text = QStringLiteral("(no such control)");
        if (const auto* box = form.findChild<ui::TComboBox*>(name))
            text = box->Text();
        else if (const auto* edit = form.findChild<ui::TEdit*>(name))
            text = edit->Text();
        texts << name + '=' + text;
    }
    return texts;
}

// {"ComboBox6=…"} -> the same boxes with their list positions.
QStringList Positions(const TForm1& form, const QStringList& names) {
    QStringList positions;
    for (const QString& entry : names) {
        const QString name = entry.section('=', 0, 0);
        const auto* box = form.findChild<ui::TComboBox*>(name);
        positions << name + '=' + (box ? QString::number(box->ItemIndex()) : QStringLiteral("(no such box)"));
    }
    return positions;
}

} // namespace

class TestWindowFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUpApplication(); }

    void calculationFailures_data();
    void calculationFailures();
    void badG1ThenAngleChange();
    void armingRefused_data();
    void armingRefused();
    void armingFailsOnStepInOpenList();
    void delayFiresWhileBoxIsUp();
    void secondBoxOnTheFirst();
    void longEntryQuotedWhole_data();
    void longEntryQuotedWhole();
    void pastedNulQuotedWhole();

private:
    static void CheckWindowGivenBack(TForm1& form, QWidget* focused);
};

// After the last box: the window is enabled and active, its focus is where
// it was, and the next key goes to it (Tab moves on along the chain).
void TestWindowFailures::CheckWindowGivenBack(TForm1& form, QWidget* focused) {
    QVERIFY(form.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QVERIFY(Holds(focused));
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QVERIFY(!Holds(focused));
}

void TestWindowFailures::calculationFailures_data() {
    QTest::addColumn<QStringList>("entries"); // "box=text", the others at their start texts
    QTest::addColumn<QString>("text");
    QTest::addRow("hб '' -> ''") << QStringList{"ComboBox1="} << "'' is not a valid floating point value.";
    QTest::addRow("hб 'abc', Sб 'xyz' -> abc") << QStringList{"ComboBox1=abc", "ComboBox5=xyz"}
                                               << "'abc' is not a valid floating point value.";
    QTest::addRow("Sб '0' -> division by zero") << QStringList{"ComboBox5=0"} << "Floating point division by zero.";
    QTest::addRow("hб '0', Sб '0' -> invalid operation")
        << QStringList{"ComboBox1=0", "ComboBox5=0"} << "Invalid floating point operation.";
    QTest::addRow("p '1e309', Sб 'abc' -> overflow at p")
        << QStringList{"ComboBox3=1e309", "ComboBox5=abc"} << "Floating point overflow.";
    QTest::addRow("hб '1e312' -> overflow at hб") << QStringList{"ComboBox1=1e312"} << "Floating point overflow.";
    QTest::addRow("hб '1e300', bб '1e300' -> overflow at g1")
        << QStringList{"ComboBox1=1e300", "ComboBox2=1e300"} << "Floating point overflow.";
}

void TestWindowFailures::calculationFailures() {
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    // Results of an earlier calculation, typed so that no delay runs.
    TypeOver(form.Edit1, QStringLiteral("7.0"));
    TypeOver(form.Edit2, QStringLiteral("9.9"));
    for (const QString& entry : entries) {
        auto* box = form.findChild<ui::TComboBox*>(entry.section('=', 0, 0));
        QVERIFY(box != nullptr);
        const QString typed = entry.section('=', 1);
        TypeOver(box, typed);
        QCOMPARE(box->Text(), typed);
    }
    form.Button1->setFocus(Qt::MouseFocusReason);

    BoxSeen seen;
    int boxes = 0;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        ++boxes;
        seen = Look(box, form);
        ClickOk(box);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(boxes, 1);
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.hasOk);
    QVERIFY(!seen.mainEnabled);

    QCOMPARE(form.Edit1->Text(), QStringLiteral("7.0"));
    QCOMPARE(form.Edit2->Text(), QStringLiteral("9.9"));
    QVERIFY(!form.Timer1->Enabled()); // this press armed nothing
    CheckWindowGivenBack(form, form.Button1);
}

void TestWindowFailures::badG1ThenAngleChange() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit1, QStringLiteral("abc"));
    TypeOver(form.Edit2, QStringLiteral("9.9"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);

    std::int64_t shownAt = -1;
    BoxSeen seen;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        shownAt = fixture.Clock().Now();
        seen = Look(box, form);
        ClickOk(box);
    });
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    fixture.Pass(499);
    QVERIFY(!watch.Seen());
    fixture.Pass(1);
    QVERIFY(watch.Seen());
    QCOMPARE(shownAt, 500);
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("9.9"));
    QVERIFY(!form.Timer1->Enabled());
    CheckWindowGivenBack(form, form.ComboBox6);

    // No further box until the delay is armed again.
    ModalWatch noBox(test::AnyOf(), [](QWidget* box) { box->close(); });
    fixture.Pass(1000);
    QVERIFY(!noBox.Seen());

    // The next "Расчет" writes Edit1 anew and g follows, at the "15" the
    // Down chose: 5.0 / 0.966 = 5.175…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5.0"));
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("5.2"));
}

void TestWindowFailures::armingRefused_data() {
    QTest::addColumn<char>("mark");
    QTest::addColumn<QString>("edit1");       // typed into Edit1 first; empty: left at "0"
    QTest::addColumn<QString>("control");     // the control the user works, focused first
    QTest::addColumn<int>("act");             // what is done to it while no timer is to be had
    QTest::addColumn<QString>("delay");       // the delay that this arms
    QTest::addColumn<QStringList>("shown");   // "Control=text" right after, and 700 ms later
    QTest::addColumn<QStringList>("positions"); // "Box=list position" right after
    QTest::addColumn<double>("cosine");       // CosAlpha right after
    QTest::addColumn<int>("retry");           // the next try, with timers to be had
    QTest::addColumn<QStringList>("retried"); // "Control=text" right after the retry
    QTest::addColumn<QString>("result");      // "Control=text" when the delay has done its work

    // g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.03 is written; g = 5.0 / 0.866 = 5.77 is not.
    QTest::addRow("Расчет, no Timer1 -> g1 kept, g later 5.8")
        << '.' << QString() << "Button1" << int(Act::Click) << "Timer1"
        << QStringList{"Edit1=5.0", "Edit2=0"} << QStringList{} << 0.866
        << int(Act::Click) << QStringList{} << "Edit2=5.8";
    // 15 degrees is chosen, the list's first row; the next, 20: g = 10 / 0.94 = 10.638…
    QTest::addRow("angle 30 -> 15, no Timer1 -> cosine kept, g later 10.6")
        << '.' << "10" << "ComboBox6" << int(Act::KeyDown) << "Timer1"
        << QStringList{"ComboBox6=15", "Edit2=0"} << QStringList{"ComboBox6=0"} << 0.966
        << int(Act::KeyDown) << QStringList{} << "Edit2=10.6";
    // "1" completes to "1.1", position 0; the next, "1.2", is rewritten as "1,2".
    QTest::addRow("load factor '1' under comma, no Timer2 -> '1.1' kept, '1,2' later")
        << ',' << QString() << "ComboBox4" << int(Act::TypeOne) << "Timer2"
        << QStringList{"ComboBox4=1.1"} << QStringList{"ComboBox4=0"} << 0.866
        << int(Act::KeyDown) << QStringList{"ComboBox4=1.2"} << "ComboBox4=1,2";
}

// A delay whose arming the system refuses: the box says so, what the handler
// did before stays, the delay stays stopped and does nothing later, and the
// next arming gets its timer.
void TestWindowFailures::armingRefused() {
    QFETCH(char, mark);
    QFETCH(QString, edit1);
    QFETCH(QString, control);
    QFETCH(int, act);
    QFETCH(QString, delay);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, positions);
    QFETCH(double, cosine);
    QFETCH(int, retry);
    QFETCH(QStringList, retried);
    QFETCH(QString, result);

    test::WindowFixture fixture(mark);
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    if (!edit1.isEmpty())
        TypeOver(form.Edit1, edit1);
    auto* worked = form.findChild<QWidget*>(control);
    auto* timer = form.findChild<ui::TTimer*>(delay);
    QVERIFY(worked != nullptr);
    QVERIFY(timer != nullptr);
    worked->setFocus(Qt::MouseFocusReason);

    BoxSeen seen;
    {
        const test::TimerSourceScope refused(test::RefuseEveryTimer);
        ModalWatch watch(IsFailureBox, [&](QWidget* box) {
            seen = Look(box, form);
            ClickOk(box);
        });
        Do(worked, Act(act));
        QVERIFY(watch.Seen());
    }
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, QStringLiteral("Not enough timers available."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(Texts(form, shown), shown);
    QCOMPARE(Positions(form, positions), positions);
    QCOMPARE_EQ(calc::CosAlpha, cosine);
    QVERIFY(!timer->Enabled());
    CheckWindowGivenBack(form, worked);
    fixture.Pass(700);
    QCOMPARE(Texts(form, shown), shown); // nothing done later either

    worked->setFocus(Qt::MouseFocusReason);
    Do(worked, Act(retry));
    QCOMPARE(Texts(form, retried), retried);
    QVERIFY(timer->Enabled());
    fixture.Pass(500);
    QCOMPARE(Texts(form, {result}), QStringList{result});
}

// A step in the open list whose Change fails: the box shows it, and the
// step stays chosen.
void TestWindowFailures::armingFailsOnStepInOpenList() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit1, QStringLiteral("10"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = form.ComboBox6->view();
    QTRY_VERIFY(list->isVisible());
    BoxSeen seen;
    {
        const test::TimerSourceScope refused(test::RefuseEveryTimer);
        ModalWatch watch(IsFailureBox, [&](QWidget* box) {
            seen = Look(box, form);
            ClickOk(box);
        });
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(watch.Seen());
    }
    QCOMPARE(seen.text, QStringLiteral("Not enough timers available."));
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("35"));
    QCOMPARE(form.ComboBox6->ItemIndex(), 4);
    QCOMPARE(calc::CosAlpha, 0.819);
    if (list->isVisible())
        QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(form.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &form);

    // The next step gets its timer: 10 / 0.766 = 13.054…
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("40"));
    fixture.Pass(500);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("13.1"));
}

void TestWindowFailures::delayFiresWhileBoxIsUp() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit1, QStringLiteral("10"));
    TypeOver(form.ComboBox1, QStringLiteral("abc"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down); // "15": g from "10" in 500 ms

    QString gWhileUp;
    bool stillUp = false;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        // 10 / 0.966 = 10.351…
        fixture.Pass(500);
        gWhileUp = form.Edit2->Text();
        stillUp = box->isVisible() && QApplication::activeModalWidget() == box;
        ClickOk(box);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(gWhileUp, QStringLiteral("10.4"));
    QVERIFY(stillUp);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("10"));
    QVERIFY(!form.Timer1->Enabled());
    CheckWindowGivenBack(form, form.Button1);
}

void TestWindowFailures::secondBoxOnTheFirst() {
    const QString first = QStringLiteral("'xyz' is not a valid floating point value.");
    const QString second = QStringLiteral("'abc' is not a valid floating point value.");
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    TypeOver(form.Edit1, QStringLiteral("abc"));
    TypeOver(form.ComboBox1, QStringLiteral("xyz"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down); // g from "abc" in 500 ms

    QPointer<QWidget> firstBox;
    BoxSeen seenSecond;
    bool foundFirst = false;
    bool firstEnabledUnderSecond = true;
    bool firstEnabledAfter = false;
    bool secondClosed = false;
    ModalWatch onTop(BoxSaying(second), [&](QWidget* box) {
        seenSecond = Look(box, form);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && BoxText(widget) == first)
                firstBox = widget;
        foundFirst = firstBox != nullptr;
        firstEnabledUnderSecond = firstBox && firstBox->isEnabled();
        ClickOk(box);
        secondClosed = true;
    });
    // The delay falls due while the first box is up; once the second is
    // gone the first takes input again, and is closed then.
    ModalWatch below(BoxSaying(first), [&](QWidget* box) {
        fixture.Pass(500);
        firstEnabledAfter = secondClosed && QTest::qWaitFor([&] { return box->isEnabled(); });
        ClickOk(box);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QVERIFY(onTop.Seen());
    QVERIFY(below.Seen());
    QVERIFY(foundFirst);
    QCOMPARE(seenSecond.title, kTitle);
    QCOMPARE(seenSecond.icon, QMessageBox::Critical);
    QVERIFY(!seenSecond.mainEnabled);
    QVERIFY(!firstEnabledUnderSecond);
    QVERIFY(firstEnabledAfter);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("abc"));
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));
    QVERIFY(!form.Timer1->Enabled());
    CheckWindowGivenBack(form, form.Button1);
}

void TestWindowFailures::longEntryQuotedWhole_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // Longer than the 32767 characters a Qt line takes by default.
    const QString latin = QString(40001, QLatin1Char('x'));
    const QString cyrillic = QString(40001, QChar(0x044F)); // "я", two bytes in UTF-8
    QTest::addRow("hб 40001 x") << "ComboBox1" << latin;
    QTest::addRow("bб 40001 x") << "ComboBox2" << latin;
    QTest::addRow("p 40001 я") << "ComboBox3" << cyrillic;
    QTest::addRow("Yf 40001 x") << "ComboBox4" << latin;
    QTest::addRow("Sб 70000 x") << "ComboBox5" << QString(70000, QLatin1Char('x'));
    QTest::addRow("angle 40001 x, never read") << "ComboBox6" << latin;
}

// A long text pasted into a combo box is taken whole, and the failure box
// quotes it whole.
void TestWindowFailures::longEntryQuotedWhole() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    auto* box = form.findChild<ui::TComboBox*>(control);
    QVERIFY(box != nullptr);
    QApplication::clipboard()->setText(text);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->Text().size(), text.size());
    QCOMPARE(box->Text(), text);
    // And a character typed after it still goes in.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Z);
    QCOMPARE(box->Text(), text + 'z');
    fixture.Pass(500);
    QVERIFY(!form.Timer1->Enabled());
    QVERIFY(!form.Timer2->Enabled());

    QStringList texts;
    ModalWatch watch(IsFailureBox, [&](QWidget* shown) {
        texts << BoxText(shown);
        ClickOk(shown);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    if (control == QStringLiteral("ComboBox6")) {
        QVERIFY(texts.isEmpty());
        QCOMPARE(form.Edit1->Text(), QStringLiteral("5.0"));
        return;
    }
    QVERIFY(watch.Seen());
    QCOMPARE(texts.size(), 1);
    const QString expected = "'" + text + "z' is not a valid floating point value.";
    QCOMPARE(texts.front().size(), expected.size());
    QCOMPARE(texts.front(), expected);
}

// "a", NUL, "b" pasted into hб: the box quotes all three characters, and
// the message ends in "value", so it takes its period.
void TestWindowFailures::pastedNulQuotedWhole() {
    const QString pasted = QString("a") + QChar(0) + "b";
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    QApplication::clipboard()->setText(pasted);
    form.ComboBox1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.ComboBox1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.ComboBox1->Text(), pasted);

    BoxSeen seen;
    ModalWatch watch(IsFailureBox, [&](QWidget* shown) {
        seen = Look(shown, form);
        ClickOk(shown);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, "'" + pasted + "' is not a valid floating point value.");
}

QTEST_MAIN(TestWindowFailures)
#include "tst_window_failures.moc"
