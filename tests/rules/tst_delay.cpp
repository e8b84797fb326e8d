// The delays' arming rule, on a timer source that records what it is asked.

#include "calc/failures.h"
#include "rules/delay.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RecordingSource : public rules::TimerSource {
public:
    int Start(int intervalMs) override {
        log += "start " + std::to_string(intervalMs) + ";";
        return refuse ? 0 : ++last;
    }
    void Stop(int id) override { log += "stop " + std::to_string(id) + ";"; }

    std::string log;
    bool refuse = false;
    int last = 0;
};

TEST(DelayTest, StartsStopped) {
    RecordingSource source;
    const rules::Delay delay(source, 500);
    EXPECT_FALSE(delay.Enabled());
    EXPECT_EQ(delay.Interval(), 500);
    EXPECT_EQ(source.log, "");
}

TEST(DelayTest, ArmingAnArmedDelayLeavesItsCountdownAlone) {
    RecordingSource source;
    rules::Delay delay(source, 500);
    delay.SetEnabled(true);
    delay.SetEnabled(true);
    EXPECT_TRUE(delay.Enabled());
    EXPECT_EQ(source.log, "start 500;");
    EXPECT_TRUE(delay.Owns(1));
}

TEST(DelayTest, StoppingStopsItsTimerOnce) {
    RecordingSource source;
    rules::Delay delay(source, 500);
    delay.SetEnabled(true);
    delay.SetEnabled(false);
    delay.SetEnabled(false);
    EXPECT_FALSE(delay.Enabled());
    EXPECT_FALSE(delay.Owns(1));
    EXPECT_EQ(source.log, "start 500;stop 1;");
}

TEST(DelayTest, ArmedAgainAfterStoppingGetsANewTimer) {
    RecordingSource source;
    rules::Delay delay(source, 500);
    delay.SetEnabled(true);
    delay.SetEnabled(false);
    delay.SetEnabled(true);
    EXPECT_TRUE(delay.Owns(2));
    EXPECT_FALSE(delay.Owns(1));
}

TEST(DelayTest, OwnsNoTimerWhileStopped) {
    RecordingSource source;
    const rules::Delay delay(source, 500);
    EXPECT_FALSE(delay.Owns(0));
    EXPECT_FALSE(delay.Owns(1));
}

TEST(DelayTest, ARefusedTimerFailsAndLeavesTheDelayStopped) {
    RecordingSource source;
    source.refuse = true;
    rules::Delay delay(source, 500);
    EXPECT_THROW(delay.SetEnabled(true), calc::EOutOfResources);
    EXPECT_FALSE(delay.Enabled());
    // A later arming asks again.
    source.refuse = false;
    delay.SetEnabled(true);
    EXPECT_TRUE(delay.Enabled());
    EXPECT_EQ(source.log, "start 500;start 500;");
}

TEST(DelayTest, DestroyedWhileArmedStopsItsTimer) {
    RecordingSource source;
    {
        rules::Delay delay(source, 500);
        delay.SetEnabled(true);
    }
    EXPECT_EQ(source.log, "start 500;stop 1;");
}

} // namespace
