// The caret and selection of the box that had the focus come back after a
// failure box and after the greeting, on a real X server: the next key
// replaces the selected completion as if no box had been up. See
// run_driver.h for how the program is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunCaret : public RunScenario {
    Q_OBJECT

private slots:
    void caretBackAfterFailureBox();
    void caretBackAfterGreeting();
};

// With the "0" of the completed "40" selected before the box, "5" gives "45".
void TestSmokeRunCaret::caretBackAfterFailureBox() {
    // First a g that shows no delay left running: Edit1 "10", "3" -> "30",
    // 10 / 0.866 = 11.547…
    QVERIFY(run_.Enter(run_.edit1, "10"));
    QVERIFY(run_.Focus(run_.comboBox6));
    QVERIFY(run_.SelectAll(run_.comboBox6));
    run_.Keys({"3"});
    QVERIFY(run_.WaitForText(run_.comboBox6, "30"));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("11.5")));

    // "abc" in Edit1: the next g fails, half a second after the angle changes.
    QVERIFY(run_.Enter(run_.edit1, "abc"));
    const QString g = run_.Read(run_.edit2);
    QVERIFY(run_.Focus(run_.comboBox6));
    QVERIFY(run_.SelectAll(run_.comboBox6));
    run_.Keys({"4"});
    QVERIFY(run_.WaitForText(run_.comboBox6, "40"));
    QVERIFY(run_.WaitForSelection(run_.comboBox6, {1, 2}));
    QVERIFY(run_.WaitForBox("'abc' is not a valid floating point value."));
    QVERIFY(run_.CloseBoxWithEnter());
    QCOMPARE(run_.Read(run_.edit2), g); // kept
    QVERIFY(run_.WaitForFocus(run_.comboBox6));
    QVERIFY(run_.WaitForSelection(run_.comboBox6, {1, 2}));
    run_.Keys({"5"});
    QVERIFY(run_.WaitForText(run_.comboBox6, "45"));
    // The new angle fails the same way.
    QVERIFY(run_.WaitForBox("'abc' is not a valid floating point value."));
    QVERIFY(run_.CloseBoxWithEnter());
}

// The spacing box's "1" completed to "1000", the greeting of the site button,
// then "5" gives "1500". The address went to xdg-open.
void TestSmokeRunCaret::caretBackAfterGreeting() {
    QVERIFY(run_.Focus(run_.comboBox5));
    QVERIFY(run_.SelectAll(run_.comboBox5));
    run_.Keys({"1"});
    QVERIFY(run_.WaitForText(run_.comboBox5, "1000"));
    QVERIFY(run_.WaitForSelection(run_.comboBox5, {1, 4}));
    QVERIFY(run_.Press(run_.speedButton1));
    QVERIFY(run_.WaitForBox(QStringLiteral("Приглашаю к себе."), ATSPI_ROLE_DIALOG));
    QVERIFY(run_.CloseBoxWithEnter());
    QTRY_COMPARE_WITH_TIMEOUT(run_.OpenedAddress(), QByteArray(BW_SITE_ADDRESS), RunDriver::kSeenMs);
    QVERIFY(run_.WaitForFocus(run_.comboBox5));
    QVERIFY(run_.WaitForSelection(run_.comboBox5, {1, 4}));
    run_.Keys({"5"});
    QVERIFY(run_.WaitForText(run_.comboBox5, "1500"));
}

QTEST_GUILESS_MAIN(TestSmokeRunCaret)
#include "tst_smoke_run_caret.moc"
