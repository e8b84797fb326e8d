// The one exception boundary: what a handler throws is shown once and goes
// no further.

#include "calc/failures.h"
#include "rules/failure_text.h"
#include "rules/handler_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> shown;

void Record(const std::exception& failure) noexcept { shown.push_back(rules::FailureMessage(failure)); }

class HandlerDispatchTest : public testing::Test {
protected:
    void SetUp() override { shown.clear(); }
};

TEST_F(HandlerDispatchTest, AHandlerThatReturnsShowsNothing) {
    bool ran = false;
    rules::RunHandler([&] { ran = true; }, &Record);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown.empty());
}

TEST_F(HandlerDispatchTest, AFailureEndsTheHandlerAndIsShownOnce) {
    bool after = false;
    rules::RunHandler(
        [&] {
            throw calc::EConvertError("abc");
            after = true;
        },
        &Record);
    EXPECT_FALSE(after);
    EXPECT_EQ(shown, std::vector<std::string>{"'abc' is not a valid floating point value"});
}

TEST_F(HandlerDispatchTest, SomethingThatIsNoFailureIsShownAsUnknown) {
    rules::RunHandler([] { throw 42; }, &Record);
    EXPECT_EQ(shown, std::vector<std::string>{"Unknown failure"});
}

} // namespace
