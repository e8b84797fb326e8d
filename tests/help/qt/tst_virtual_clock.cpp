// The test clock of the window suites (virtual_clock.h) keeps the rules of
// the window's delays: a delay fires one interval after its first arming,
// arming it again while armed changes nothing, a stopped delay never fires,
// and one that its handler leaves armed fires again every interval. Each row
// is a script of steps on one 500 ms delay; the times are those of the clock
// at each firing. A refusal of timers inside the clock's life
// (timer_source_scope.h) gives the clock back its timers when it ends.

#include "timer_source_scope.h"
#include "virtual_clock.h"

#include "calc/failures.h"
#include "ui/controls/TTimer.h"

#include <QtTest>

class TestVirtualClock : public QObject {
    Q_OBJECT

private slots:
    void firings_data();
    void firings();
    void refusalInsideGivesTheClockBack();
};

void TestVirtualClock::firings_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("handlerStops");
    QTest::addColumn<QList<qint64>>("times");
    QTest::addRow("armed at 0, 499 ms pass") << "arm; pass 499" << true << QList<qint64>{};
    QTest::addRow("then 1 ms more") << "arm; pass 499; pass 1" << true << QList<qint64>{500};
    QTest::addRow("armed again at 300") << "arm; pass 300; arm; pass 200" << true << QList<qint64>{500};
    QTest::addRow("stopped at 100") << "arm; pass 100; stop; pass 900" << true << QList<qint64>{};
    QTest::addRow("armed again after firing")
        << "arm; pass 600; arm; pass 500" << true << QList<qint64>{500, 1100};
    QTest::addRow("stopped and armed at 300") << "arm; pass 300; stop; arm; pass 700" << true << QList<qint64>{800};
    QTest::addRow("left armed by its handler") << "arm; pass 1600" << false << QList<qint64>{500, 1000, 1500};
    QTest::addRow("one long pass") << "arm; pass 5000" << true << QList<qint64>{500};
}

void TestVirtualClock::firings() {
    QFETCH(QString, steps);
    QFETCH(bool, handlerStops);
    QFETCH(QList<qint64>, times);
    test::VirtualClock clock;
    ui::TTimer delay(nullptr, 500);
    QList<qint64> fired;
    connect(&delay, &ui::TTimer::Timer, this, [&] {
        if (handlerStops)
            delay.SetEnabled(false);
        fired << clock.Now();
    });
    for (const QString& step : steps.split(QLatin1String("; "))) {
        if (step == QLatin1String("arm"))
            delay.SetEnabled(true);
        else if (step == QLatin1String("stop"))
            delay.SetEnabled(false);
        else
            clock.Pass(step.mid(5).toLongLong());
    }
    QCOMPARE(fired, times);
    QCOMPARE(qint64(clock.Firings()), qint64(times.size()));
}

void TestVirtualClock::refusalInsideGivesTheClockBack() {
    test::VirtualClock clock;
    ui::TTimer timer(nullptr, 500);
    {
        const test::TimerSourceScope refused(test::RefuseEveryTimer);
        QVERIFY_THROWS_EXCEPTION(calc::EOutOfResources, timer.SetEnabled(true));
    }
    timer.SetEnabled(true);
    clock.Pass(499);
    QCOMPARE(clock.Firings(), 0);
    clock.Pass(1);
    QCOMPARE(clock.Firings(), 1);
    timer.SetEnabled(false);
}

QTEST_MAIN(TestVirtualClock)
#include "tst_virtual_clock.moc"
