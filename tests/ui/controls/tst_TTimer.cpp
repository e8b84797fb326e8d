// The delay (ui/controls/TTimer.cpp): one countdown per arming however often
// it is armed, stopping and destruction cancel it, the handler's own stop
// makes it one-shot, a refused system timer fails the arming and leaves the
// delay stopped. Where the rule is about time, the test clock; where it is
// about the system's timers, those, waited on until a witness armed at the
// same moment has fired.

#include "box_watch.h"
#include "timer_source_scope.h"
#include "virtual_clock.h"

#include "calc/failures.h"
#include "ui/controls/TTimer.h"
#include "ui/window/failure_boundary.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace {

int askedForTimers = 0;

int RefusingSource(QObject*, int) {
    ++askedForTimers;
    return 0;
}

int CountingSystemSource(QObject* owner, int intervalMs) {
    ++askedForTimers;
    return owner->startTimer(intervalMs, Qt::PreciseTimer);
}

using test::BoxCloser;
using test::TimerSourceScope;

} // namespace

class TestTTimer : public QObject {
    Q_OBJECT

private slots:
    void startsStoppedWithItsInterval();
    void armingAnArmedDelayDoesNotRestartIt();
    void armingAnArmedDelayAsksForNoSecondTimer();
    void stoppingCancels();
    void destroyingCancels();
    void firesOnceWhenTheHandlerStopsIt();
    void firesAgainWhenTheHandlerLeavesItArmed();
    void refusedTimerFailsTheArmingAndLeavesItStopped();
    void laterArmingAfterARefusalAsksAgainAndWorks();
    void failingHandlerIsShownAndTheLoopGoesOn();
};

void TestTTimer::startsStoppedWithItsInterval() {
    ui::TTimer timer(nullptr, 250);
    QVERIFY(!timer.Enabled());
    QCOMPARE(timer.Interval(), 250);
}

// On the test's clock: 500 ms after the first arming, not after the second.
void TestTTimer::armingAnArmedDelayDoesNotRestartIt() {
    test::VirtualClock clock;
    ui::TTimer timer(nullptr, 500);
    std::int64_t firedAt = -1;
    connect(&timer, &ui::TTimer::Timer, this, [&] {
        timer.SetEnabled(false);
        firedAt = clock.Now();
    });

    timer.SetEnabled(true);
    clock.Pass(300);
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    clock.Pass(199);
    QCOMPARE(firedAt, -1);
    clock.Pass(1);
    QCOMPARE(firedAt, 500);
    clock.Pass(1000);
    QCOMPARE(clock.Firings(), 1);
}

void TestTTimer::armingAnArmedDelayAsksForNoSecondTimer() {
    askedForTimers = 0;
    const TimerSourceScope scope(&CountingSystemSource);
    ui::TTimer timer(nullptr, 500);
    timer.SetEnabled(true);
    timer.SetEnabled(true);
    timer.SetEnabled(true);
    QCOMPARE(askedForTimers, 1);
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
    timer.SetEnabled(true);
    QCOMPARE(askedForTimers, 2);
}

void TestTTimer::stoppingCancels() {
    ui::TTimer stopped(nullptr, 100);
    ui::TTimer witness(nullptr, 100);
    QSignalSpy stoppedFired(&stopped, &ui::TTimer::Timer);
    QSignalSpy witnessFired(&witness, &ui::TTimer::Timer);
    stopped.SetEnabled(true);
    witness.SetEnabled(true);
    stopped.SetEnabled(false);
    QVERIFY(!stopped.Enabled());
    stopped.SetEnabled(false);

    // The witness, armed at the same moment, fires twice meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(witnessFired.count() >= 2, 4000);
    QCOMPARE(stoppedFired.count(), 0);
}

void TestTTimer::destroyingCancels() {
    int destroyedFired = 0;
    ui::TTimer witness(nullptr, 100);
    QSignalSpy witnessFired(&witness, &ui::TTimer::Timer);
    {
        auto destroyed = std::make_unique<ui::TTimer>(nullptr, 100);
        connect(destroyed.get(), &ui::TTimer::Timer, this, [&] { ++destroyedFired; });
        destroyed->SetEnabled(true);
        witness.SetEnabled(true);
    }
    QTRY_VERIFY_WITH_TIMEOUT(witnessFired.count() >= 2, 4000);
    QCOMPARE(destroyedFired, 0);
}

void TestTTimer::firesOnceWhenTheHandlerStopsIt() {
    ui::TTimer timer(nullptr, 100);
    ui::TTimer witness(nullptr, 100);
    QSignalSpy witnessFired(&witness, &ui::TTimer::Timer);
    int fired = 0;
    bool enabledInHandler = false;
    connect(&timer, &ui::TTimer::Timer, this, [&] {
        timer.SetEnabled(false);
        ++fired;
        enabledInHandler = timer.Enabled();
    });
    timer.SetEnabled(true);
    witness.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(witnessFired.count() >= 3, 6000);
    QCOMPARE(fired, 1);
    QVERIFY(!enabledInHandler);
    QVERIFY(!timer.Enabled());
}

void TestTTimer::firesAgainWhenTheHandlerLeavesItArmed() {
    ui::TTimer timer(nullptr, 100);
    QSignalSpy fired(&timer, &ui::TTimer::Timer);
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(fired.count() >= 2, 4000);
    QVERIFY(timer.Enabled());
    timer.SetEnabled(false);
}

void TestTTimer::refusedTimerFailsTheArmingAndLeavesItStopped() {
    const TimerSourceScope scope(&RefusingSource);
    ui::TTimer timer(nullptr, 500);
    try {
        timer.SetEnabled(true);
        QFAIL("the arming did not fail");
    } catch (const calc::EOutOfResources& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), QStringLiteral("Not enough timers available"));
    }
    QVERIFY(!timer.Enabled());
}

void TestTTimer::laterArmingAfterARefusalAsksAgainAndWorks() {
    ui::TTimer timer(nullptr, 100);
    QSignalSpy fired(&timer, &ui::TTimer::Timer);
    {
        askedForTimers = 0;
        const TimerSourceScope scope(&RefusingSource);
        QVERIFY_THROWS_EXCEPTION(calc::EOutOfResources, timer.SetEnabled(true));
        QVERIFY_THROWS_EXCEPTION(calc::EOutOfResources, timer.SetEnabled(true));
        QCOMPARE(askedForTimers, 2);
    }
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    QVERIFY(fired.wait(2000));
    timer.SetEnabled(false);
}

void TestTTimer::failingHandlerIsShownAndTheLoopGoesOn() {
    const BoxCloser closer;
    ui::TTimer timer(nullptr, 100);
    int ran = 0;
    // Bound as the window binds its handlers.
    ui::BindHandler(&timer, &ui::TTimer::Timer, this, [&] {
        timer.SetEnabled(false);
        ++ran;
        throw std::runtime_error("Invalid floating point operation");
    });
    timer.SetEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(closer.Texts().size(), 1, 3000);
    QCOMPARE(closer.Texts().first(), QStringLiteral("Invalid floating point operation."));
    QCOMPARE(ran, 1);

    // The delay can be armed again and its next failure is shown again.
    timer.SetEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(closer.Texts().size(), 2, 3000);
    QCOMPARE(ran, 2);
}

QTEST_MAIN(TestTTimer)
#include "tst_TTimer.moc"
