// A failure box of "Расчет" on a real X server, from real key presses: the
// main window shut out while it is up, closed with Enter, after which the
// window keeps its results and takes input again. See run_driver.h for how
// the program is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunFailures : public RunScenario {
    Q_OBJECT

private slots:
    void failureBoxClosedWithEnter();
};

void TestSmokeRunFailures::failureBoxClosedWithEnter() {
    // g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…
    QVERIFY(run_.Press(run_.button1));
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local("5.0")));
    QVERIFY(run_.Enter(run_.comboBox1, "abc"));

    QVERIFY(run_.Press(run_.button1));
    const QString failure = QStringLiteral("'abc' is not a valid floating point value.");
    QVERIFY(run_.WaitForBox(failure));
    // The main window takes no input while the box is up: a click on
    // "Расчет" neither closes the box nor opens a second one. The box's copy
    // (Ctrl+C), sent after the click, shows that the program has handled the
    // click by then.
    run_.ClickCentre(run_.button1);
    run_.Keys({"ctrl+c"});
    QTRY_COMPARE_WITH_TIMEOUT(RunDriver::Clipboard(), RunDriver::CopiedBox(failure), RunDriver::kSeenMs);
    QCOMPARE(run_.TitledWindows().size(), 2);
    QVERIFY(run_.X().FocusedWindow() == run_.BoxWindow() &&
            run_.Box(ATSPI_ROLE_ALERT).Has(ATSPI_STATE_ACTIVE));

    QVERIFY(run_.CloseBoxWithEnter());
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local("5.0"))); // kept

    // The window takes input again: hб "40" (completed from "4"), and
    // g1 = 0.04 · 0.1 · 500 · 1.1 / 0.35 = 6.285…
    QVERIFY(run_.Enter(run_.comboBox1, "4", "40"));
    QVERIFY(run_.Press(run_.button1));
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local("6.3")));
}

QTEST_GUILESS_MAIN(TestSmokeRunFailures)
#include "tst_smoke_run_failures.moc"
