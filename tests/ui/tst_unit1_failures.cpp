// Failures raised in the window's handlers, as the user meets them: the box
// each one shows (caption, text with its period, error icon, one button), the
// results left as they were, delays whose arming fails, a delay that fires
// while a box is up and stacks a second box on it, and the window taking
// input again at once after the last box has closed.

#include "modal_watch.h"
#include "unit1_driver.h"

#include "calc/batten_weight.h"
#include "calc/number_text.h"
#include "ui/Unit1.h"
#include "ui/application_setup.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TTimer.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using test::ModalWatch;
using test::TypeOver;
using ui::TForm1;

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");

struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool hasOk = false;
    bool mainEnabled = true;
};

QString BoxText(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    return box ? box->text() : QString();
}

ModalWatch::Accept BoxSaying(const QString& text) {
    return [text](QWidget* widget) { return BoxText(widget) == text; };
}

bool IsBox(QWidget* widget) { return qobject_cast<QMessageBox*>(widget) != nullptr; }

BoxSeen Look(QWidget* widget, const QWidget& main) {
    BoxSeen seen;
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
        seen.hasOk = box->button(QMessageBox::Ok) != nullptr;
    }
    seen.mainEnabled = main.isEnabled();
    return seen;
}

// Closes the box as a user does, with its OK button.
void ClickOk(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (box && box->button(QMessageBox::Ok))
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    else
        widget->close();
}

int Refuse(QObject*, int) { return 0; }

// The system refuses every timer while this lives.
struct NoTimers {
    ui::TTimer::TimerSource previous = ui::TTimer::SetTimerSourceForTesting(&Refuse);
    ~NoTimers() { ui::TTimer::SetTimerSourceForTesting(previous); }
};

bool Holds(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
}

} // namespace

class TestUnit1Failures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::SetUpApplication(); }
    void init() { calc::DecimalMark = '.'; }
    void cleanup() {
        calc::DecimalMark = '.';
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void calculationFailures_data();
    void calculationFailures();
    void badG1ThenAngleChange();
    void armingFailsOnCalculation();
    void armingFailsOnAngleChange();
    void armingFailsOnLoadFactorChange();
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
void TestUnit1Failures::CheckWindowGivenBack(TForm1& form, QWidget* focused) {
    QVERIFY(form.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QVERIFY(Holds(focused));
    QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
    QVERIFY(!Holds(focused));
}

void TestUnit1Failures::calculationFailures_data() {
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

void TestUnit1Failures::calculationFailures() {
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    TForm1 form;
    QVERIFY(test::ShowActive(form));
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
    ModalWatch watch(IsBox, [&](QWidget* box) {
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

void TestUnit1Failures::badG1ThenAngleChange() {
    TForm1 form;
    QVERIFY(test::ShowActive(form));
    TypeOver(form.Edit1, QStringLiteral("abc"));
    TypeOver(form.Edit2, QStringLiteral("9.9"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);

    QElapsedTimer clock;
    qint64 shownAt = -1;
    BoxSeen seen;
    ModalWatch watch(IsBox, [&](QWidget* box) {
        shownAt = clock.elapsed();
        seen = Look(box, form);
        ClickOk(box);
    });
    clock.start();
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    QVERIFY(!watch.Seen());
    QTRY_VERIFY(watch.Seen());
    QVERIFY2(shownAt >= 490, qPrintable(QString::number(shownAt)));
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, QStringLiteral("'abc' is not a valid floating point value."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("9.9"));
    QVERIFY(!form.Timer1->Enabled());
    CheckWindowGivenBack(form, form.ComboBox6);

    // No further box until the delay is armed again.
    ModalWatch noBox(test::AnyOf(), [](QWidget* box) { box->close(); });
    QTest::qWait(700);
    QVERIFY(!noBox.Seen());

    // The next "Расчет" writes Edit1 anew and g follows: 5.0 / 0.819 = 6.105…
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5.0"));
    QTRY_COMPARE(form.Edit2->Text(), QStringLiteral("6.1"));
}

void TestUnit1Failures::armingFailsOnCalculation() {
    TForm1 form;
    QVERIFY(test::ShowActive(form));
    form.Button1->setFocus(Qt::MouseFocusReason);
    BoxSeen seen;
    {
        const NoTimers refused;
        ModalWatch watch(IsBox, [&](QWidget* box) {
            seen = Look(box, form);
            ClickOk(box);
        });
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QVERIFY(watch.Seen());
    }
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, QStringLiteral("Not enough timers available."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("5.0"));
    QVERIFY(!form.Timer1->Enabled());
    CheckWindowGivenBack(form, form.Button1);
    QTest::qWait(700);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0")); // g is not recomputed

    // The next arming gets its timer.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(form.Timer1->Enabled());
    QTRY_COMPARE(form.Edit2->Text(), QStringLiteral("5.8"));
}

void TestUnit1Failures::armingFailsOnAngleChange() {
    TForm1 form;
    QVERIFY(test::ShowActive(form));
    TypeOver(form.Edit1, QStringLiteral("10"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    BoxSeen seen;
    {
        const NoTimers refused;
        ModalWatch watch(IsBox, [&](QWidget* box) {
            seen = Look(box, form);
            ClickOk(box);
        });
        QTest::keyClick(form.ComboBox6, Qt::Key_Down);
        QVERIFY(watch.Seen());
    }
    QCOMPARE(seen.text, QStringLiteral("Not enough timers available."));
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("35"));
    QCOMPARE(calc::CosAlpha, 0.819);
    QVERIFY(!form.Timer1->Enabled());
    CheckWindowGivenBack(form, form.ComboBox6);
    QTest::qWait(700);
    QCOMPARE(form.Edit2->Text(), QStringLiteral("0"));

    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down);
    QVERIFY(form.Timer1->Enabled());
    // 10 / 0.766 = 13.054…
    QTRY_COMPARE(form.Edit2->Text(), QStringLiteral("13.1"));
}

void TestUnit1Failures::armingFailsOnLoadFactorChange() {
    calc::DecimalMark = ',';
    TForm1 form;
    QVERIFY(test::ShowActive(form));
    BoxSeen seen;
    {
        const NoTimers refused;
        ModalWatch watch(IsBox, [&](QWidget* box) {
            seen = Look(box, form);
            ClickOk(box);
        });
        TypeOver(form.ComboBox4, QStringLiteral("1")); // completes to "1.1", position 0
        QVERIFY(watch.Seen());
    }
    QCOMPARE(seen.text, QStringLiteral("Not enough timers available."));
    QCOMPARE(form.ComboBox4->ItemIndex(), 0);
    QVERIFY(!form.Timer2->Enabled());
    CheckWindowGivenBack(form, form.ComboBox4);
    QTest::qWait(700);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.1")); // not rewritten

    form.ComboBox4->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox4, Qt::Key_Down);
    QCOMPARE(form.ComboBox4->Text(), QStringLiteral("1.2"));
    QVERIFY(form.Timer2->Enabled());
    QTRY_COMPARE(form.ComboBox4->Text(), QStringLiteral("1,2"));
}

void TestUnit1Failures::delayFiresWhileBoxIsUp() {
    TForm1 form;
    QVERIFY(test::ShowActive(form));
    TypeOver(form.Edit1, QStringLiteral("10"));
    TypeOver(form.ComboBox1, QStringLiteral("abc"));
    form.ComboBox6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox6, Qt::Key_Down); // "35": g from "10" in 500 ms

    QString gWhileUp;
    bool stillUp = false;
    ModalWatch watch(IsBox, [&](QWidget* box) {
        // 10 / 0.819 = 12.210…
        (void)QTest::qWaitFor([&] { return form.Edit2->Text() != QStringLiteral("0"); }, 2000);
        gWhileUp = form.Edit2->Text();
        stillUp = box->isVisible() && QApplication::activeModalWidget() == box;
        ClickOk(box);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(gWhileUp, QStringLiteral("12.2"));
    QVERIFY(stillUp);
    QCOMPARE(form.Edit1->Text(), QStringLiteral("10"));
    QVERIFY(!form.Timer1->Enabled());
    CheckWindowGivenBack(form, form.Button1);
}

void TestUnit1Failures::secondBoxOnTheFirst() {
    const QString first = QStringLiteral("'xyz' is not a valid floating point value.");
    const QString second = QStringLiteral("'abc' is not a valid floating point value.");
    TForm1 form;
    QVERIFY(test::ShowActive(form));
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
    // The first box takes input again once the second is gone; the watch
    // closes it then (its timeout would close it disabled, and fail below).
    ModalWatch below(
        [&](QWidget* box) { return secondClosed && BoxText(box) == first && box->isEnabled(); },
        [&](QWidget* box) {
            firstEnabledAfter = true;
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

void TestUnit1Failures::longEntryQuotedWhole_data() {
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
void TestUnit1Failures::longEntryQuotedWhole() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    TForm1 form;
    QVERIFY(test::ShowActive(form));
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
    (void)QTest::qWaitFor([&] { return !form.Timer1->Enabled() && !form.Timer2->Enabled(); }, 2000);

    QStringList texts;
    ModalWatch watch(IsBox, [&](QWidget* shown) {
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
void TestUnit1Failures::pastedNulQuotedWhole() {
    const QString pasted = QString("a") + QChar(0) + "b";
    TForm1 form;
    QVERIFY(test::ShowActive(form));
    QApplication::clipboard()->setText(pasted);
    form.ComboBox1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.ComboBox1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.ComboBox1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.ComboBox1->Text(), pasted);

    BoxSeen seen;
    ModalWatch watch(IsBox, [&](QWidget* shown) {
        seen = Look(shown, form);
        ClickOk(shown);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, "'" + pasted + "' is not a valid floating point value.");
}

QTEST_MAIN(TestUnit1Failures)
#include "tst_unit1_failures.moc"
