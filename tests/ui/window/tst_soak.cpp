// Long use of the window (ui/window/Unit1.cpp and all it holds): ten
// thousand rounds of "Расчет", a change of the roof angle and an entry that
// is not a number, each failure box closed with its OK button as soon as it
// is up. The rounds do not wait for the delays: Timer1 stays armed across
// rounds and does its work whenever it falls due on the test clock, which
// moves on 130 ms a round. Afterwards the window is as usable as at the start, both
// delays are stopped, and (in the sanitizer build) nothing has leaked.
// BW_SOAK_ROUNDS sets another even number of rounds, for a run under an
// emulator that makes every round many times slower.

#include "box_watch.h"
#include "window_driver.h"
#include "window_fixture.h"

#include "calc/batten_weight.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TTimer.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QtTest>

using test::BoxCloser;
using ui::TForm1;

namespace {

constexpr int kDefaultRounds = 10000;
constexpr int kRoundMs = 130;

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void manyRounds();
};

void TestSoak::manyRounds() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    BoxCloser closer;

    bool asked = false;
    const int rounds = qEnvironmentVariableIsSet("BW_SOAK_ROUNDS")
                           ? qEnvironmentVariableIntValue("BW_SOAK_ROUNDS", &asked)
                           : kDefaultRounds;
    // Even, so that the angle ends where it began.
    if (qEnvironmentVariableIsSet("BW_SOAK_ROUNDS") && (!asked || rounds <= 0 || rounds % 2 != 0))
        QFAIL("BW_SOAK_ROUNDS must be a positive even number");

    // The angle box given the position of its "30" first ("3" completes to
    // it), so that the steps below go from an entry: with no position the
    // first key would choose the list's first row.
    test::TypeOver(form.ComboBox6, QStringLiteral("3"));
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("30"));
    QCOMPARE(form.ComboBox6->ItemIndex(), 3);

    for (int round = 0; round < rounds; ++round) {
        // "Расчет" with the start values: 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        if (form.Edit1->Text() != QStringLiteral("5.0"))
            QFAIL(qPrintable(QStringLiteral("round %1: g1 %2").arg(round).arg(form.Edit1->Text())));

        // The roof angle one step down the list (30 -> 35), back up the next round.
        const bool down = round % 2 == 0;
        QTest::keyClick(form.ComboBox6, down ? Qt::Key_Down : Qt::Key_Up);
        if (calc::CosAlpha != (down ? 0.819 : 0.866))
            QFAIL(qPrintable(QStringLiteral("round %1: cosine %2").arg(round).arg(calc::CosAlpha)));

        // "100x" in the width box: "Расчет" fails with a box; Backspace mends it.
        QTest::keyClick(form.ComboBox2, Qt::Key_End);
        QTest::keyClick(form.ComboBox2, Qt::Key_X);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QTest::keyClick(form.ComboBox2, Qt::Key_Backspace);
        if (closer.Closed() != round + 1 || form.ComboBox2->Text() != QStringLiteral("100"))
            QFAIL(qPrintable(QStringLiteral("round %1: %2 boxes closed, width %3")
                                 .arg(round)
                                 .arg(closer.Closed())
                                 .arg(form.ComboBox2->Text())));

        // The test clock moves on by less than a delay's interval each round,
        // so that Timer1, armed anew every round, falls due in every third
        // or fourth round, wherever the clock then stands.
        fixture.Pass(kRoundMs);
    }

    QCOMPARE(closer.Texts().size(), rounds);
    QCOMPARE(closer.Texts().last(), QStringLiteral("'100x' is not a valid floating point value."));
    QCOMPARE(form.ComboBox6->Text(), QStringLiteral("30"));
    QCOMPARE(calc::CosAlpha, 0.866);
    // The last arming falls due at most 500 ms later; g = 5.0 / 0.866 = 5.773…
    fixture.Pass(500);
    QVERIFY(!form.Timer1->Enabled());
    QCOMPARE(form.Edit2->Text(), QStringLiteral("5.8"));
    QVERIFY(!form.Timer2->Enabled());
    QVERIFY(form.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
