// The open angle list on a real X server: Down chooses the next entry at
// once, g follows half a second later, and the list stays open; Escape closes
// it, keeping the step. See run_driver.h for how the program is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunList : public RunScenario {
    Q_OBJECT

private slots:
    void arrowKeysInOpenList();
};

// Edit1 "20", and a g shown before the list opens, so that no delay is left
// running then: 20 / 0.866 = 23.094…, 20 / 0.819 = 24.420…, 20 / 0.766 = 26.109…
void TestSmokeRunList::arrowKeysInOpenList() {
    QVERIFY(run_.Enter(run_.edit1, "20"));
    QVERIFY(run_.Enter(run_.comboBox6, "3", "30"));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("23.1")));

    run_.Keys({"alt+Down"});
    Accessible list;
    QTRY_VERIFY_WITH_TIMEOUT(run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED) &&
                                 (list = run_.comboBox6.box.Children().value(0)).Has(ATSPI_STATE_FOCUSED),
                             RunDriver::kSeenMs);
    const struct {
        const char* angle;
        const char* g;
    } steps[] = {{"35", "24.4"}, {"40", "26.1"}};
    for (const auto& step : steps) {
        QElapsedTimer clock;
        clock.start();
        run_.Keys({"Down"});
        QVERIFY(run_.WaitForText(run_.comboBox6, step.angle));
        QVERIFY(run_.NotYet(run_.edit2, run_.Local(step.g), clock));
        QVERIFY(run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED));
        QVERIFY(run_.WaitForText(run_.edit2, run_.Local(step.g)));
        QVERIFY(run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED));
    }
    run_.Keys({"Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED), RunDriver::kSeenMs);
    QVERIFY(run_.WaitForFocus(run_.comboBox6));
    QCOMPARE(run_.Read(run_.comboBox6), QStringLiteral("40"));
    QCOMPARE(run_.Read(run_.edit2), run_.Local("26.1"));
}

QTEST_GUILESS_MAIN(TestSmokeRunList)
#include "tst_smoke_run_list.moc"
