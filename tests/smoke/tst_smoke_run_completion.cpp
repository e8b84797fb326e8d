// Typing with completion on a real X server: a first digit completes the text
// from the box's list with the rest selected, the next key replaces the
// selection, and the load factor takes the locale's form half a second later.
// See run_driver.h for how the program is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunCompletion : public RunScenario {
    Q_OBJECT

private slots:
    void completion();
};

void TestSmokeRunCompletion::completion() {
    QVERIFY(run_.Enter(run_.edit1, run_.Local("5.9")));

    // The angle box: "4" completes to "40" with the "0" selected; 5.9 / 0.766 = 7.702…
    QVERIFY(run_.Focus(run_.comboBox6));
    QVERIFY(run_.SelectAll(run_.comboBox6));
    QElapsedTimer clock;
    clock.start();
    run_.Keys({"4"});
    QVERIFY(run_.WaitForText(run_.comboBox6, "40"));
    QVERIFY(run_.WaitForSelection(run_.comboBox6, {1, 2}));
    QVERIFY(run_.NotYet(run_.edit2, run_.Local("7.7"), clock));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("7.7")));
    // "2" replaces the selected "0".
    run_.Keys({"2"});
    QVERIFY(run_.WaitForText(run_.comboBox6, "42"));

    // The spacing box: "1" -> "1000" with "000" selected, then "5" -> "1500".
    QVERIFY(run_.Focus(run_.comboBox5));
    QVERIFY(run_.SelectAll(run_.comboBox5));
    run_.Keys({"1"});
    QVERIFY(run_.WaitForText(run_.comboBox5, "1000"));
    QVERIFY(run_.WaitForSelection(run_.comboBox5, {1, 4}));
    run_.Keys({"5"});
    QVERIFY(run_.WaitForText(run_.comboBox5, "1500"));

    // The load-factor box: "1" -> "1.1", in the locale's form half a second
    // later; "1" then Backspace at once -> "1", which stays after the half
    // second and is what "Расчет" uses.
    QVERIFY(run_.Focus(run_.comboBox4));
    QVERIFY(run_.SelectAll(run_.comboBox4));
    clock.start();
    run_.Keys({"1"});
    QVERIFY(run_.FirstThen(run_.comboBox4, "1.1", run_.Local("1.1"), clock));
    QVERIFY(run_.SelectAll(run_.comboBox4));
    run_.Keys({"1", "BackSpace"}, 0);
    QVERIFY(run_.WaitForText(run_.comboBox4, "1"));
    // g1 = 0.032 · 0.1 · 500 · 1 / 1.5 = 1.066…, g = 1.1 / 0.766 = 1.436…
    // "Расчет" arms Timer1 after the typing armed Timer2, with the same
    // interval: once g shows, the load factor's delay has run too, and the
    // "1" has stayed.
    QVERIFY(run_.Press(run_.button1));
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local("1.1")));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("1.4")));
    QCOMPARE(run_.Read(run_.comboBox4), QStringLiteral("1"));
    if (run_.Mark() != QLatin1Char(','))
        return;

    // "1,15" typed without a pause: the "," replaces the completed ".1", and
    // the text stays. g1 = 0.032 · 0.1 · 500 · 1.15 / 1.5 = 1.226…
    QVERIFY(run_.Focus(run_.comboBox4));
    QVERIFY(run_.SelectAll(run_.comboBox4));
    run_.Type(QStringLiteral("1,15"), 0);
    QVERIFY(run_.WaitForText(run_.comboBox4, "1,15"));
    // Once g follows "Расчет" (1.2 / 0.766 = 1.566…), the typing's delay has
    // run as well, and the text has stayed.
    QVERIFY(run_.Press(run_.button1));
    QVERIFY(run_.WaitForText(run_.edit1, "1,2"));
    QVERIFY(run_.WaitForText(run_.edit2, "1,6"));
    QCOMPARE(run_.Read(run_.comboBox4), QStringLiteral("1,15"));
}

QTEST_GUILESS_MAIN(TestSmokeRunCompletion)
#include "tst_smoke_run_completion.moc"
