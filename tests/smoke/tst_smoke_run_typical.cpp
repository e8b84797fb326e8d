// The typical run on a real X server: "Расчет", a roof angle and a load
// factor chosen from the open lists, and "Расчет" again; g follows each
// change half a second later. See run_driver.h for how the program is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunTypical : public RunScenario {
    Q_OBJECT

private slots:
    void typicalRun();
};

void TestSmokeRunTypical::typicalRun() {
    // 1, 2: "Расчет"; g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…, g = 5.0 / 0.866 = 5.773…
    QVERIFY(run_.WaitForText(run_.edit2, "0"));
    QElapsedTimer clock;
    QVERIFY(run_.Press(run_.button1, &clock));
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local("5.0")));
    QVERIFY(run_.NotYet(run_.edit2, run_.Local("5.8"), clock));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("5.8")));

    // 3, 4: "45" from the open list; 5.0 / 0.707 = 7.072…
    QVERIFY(run_.ChooseFromList(run_.comboBox6, "45", clock));
    QVERIFY(run_.WaitForText(run_.comboBox6, "45"));
    QVERIFY(run_.NotYet(run_.edit2, run_.Local("7.1"), clock));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("7.1")));

    // 5, 6: "1.3" from the list, rewritten in the locale's form half a second
    // later (under the point the rewrite writes what is there).
    QVERIFY(run_.ChooseFromList(run_.comboBox4, "1.3", clock));
    QVERIFY(run_.FirstThen(run_.comboBox4, "1.3", run_.Local("1.3"), clock));

    // 7, 8: g1 = 0.032 · 0.1 · 500 · 1.3 / 0.35 = 5.942…, g = 5.9 / 0.707 = 8.345…
    QVERIFY(run_.Press(run_.button1, &clock));
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local("5.9")));
    QVERIFY(run_.NotYet(run_.edit2, run_.Local("8.3"), clock));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("8.3")));
}

QTEST_GUILESS_MAIN(TestSmokeRunTypical)
#include "tst_smoke_run_typical.moc"
