// The start-up failure box's text: class, module, address and message, with
// its own period rule, and what is said of each kind of thing thrown.

#include "calc/failures.h"
#include "rules/start_up_failure_text.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

struct TextRow : test::Tagged {
    const char* className;
    std::uintptr_t address;
    const char* message;
    const char* text;
};

const TextRow kTextRows[] = {
    {{"EOutOfResources at 1A2B4"}, "EOutOfResources", 0x1A2B4, "Not enough timers available",
     "Exception EOutOfResources in module batten-weight at 0001A2B4.\nNot enough timers available."},
    {{"message ending in a period"}, "Exception", 0xDEADBEEF, "Window creation failed.",
     "Exception Exception in module batten-weight at DEADBEEF.\nWindow creation failed."},
    {{"empty message"}, "Exception", 0, "", "Exception Exception in module batten-weight at 00000000.\n"},
    {{"message with a placeholder"}, "EConvertError", 0x10, "'%1' is not a valid floating point value",
     "Exception EConvertError in module batten-weight at 00000010.\n'%1' is not a valid floating point value."},
    // Its own period rule: a "." after every last character but "." itself,
    // also after those the failure box adds none to.
    {{"message ending in )"}, "Exception", 0x20, "Out of memory (heap)",
     "Exception Exception in module batten-weight at 00000020.\nOut of memory (heap)."},
    {{"message ending in !"}, "Exception", 0x20, "Stop!",
     "Exception Exception in module batten-weight at 00000020.\nStop!."},
    {{"message ending in a space"}, "Exception", 0x20, "a ",
     "Exception Exception in module batten-weight at 00000020.\na ."},
    {{"message ending in -"}, "Exception", 0x20, "x-", "Exception Exception in module batten-weight at 00000020.\nx-."},
    {{"message of a period alone"}, "Exception", 0x20, ".",
     "Exception Exception in module batten-weight at 00000020.\n."},
};

class StartUpFailureTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(StartUpFailureTextTest, NamesClassModuleAddressAndMessage) {
    const TextRow& row = GetParam();
    EXPECT_EQ(rules::StartUpFailureText(row.className, "batten-weight", row.address, row.message), row.text);
}

INSTANTIATE_TEST_SUITE_P(Rows, StartUpFailureTextTest, testing::ValuesIn(kTextRows), test::RowName);

TEST(StartUpFailureTextTest, KeepsTheLowEightDigitsOfAWideAddress) {
    const auto address = static_cast<std::uintptr_t>(0x1234ABCDull | (sizeof(std::uintptr_t) > 4 ? 0x7F00000000ull : 0));
    EXPECT_EQ(rules::StartUpFailureText("Exception", "m", address, "x"), "Exception Exception in module m at 1234ABCD.\nx.");
}

TEST(DescribeStartUpFailureTest, ACalcFailureByItsClassAndMessage) {
    const rules::StartUpFailure described =
        rules::DescribeStartUpFailure(std::make_exception_ptr(calc::EOutOfResources()));
    EXPECT_EQ(described.className, "EOutOfResources");
    EXPECT_EQ(described.message, "Not enough timers available");
}

TEST(DescribeStartUpFailureTest, AnotherFailureAsException) {
    const rules::StartUpFailure described =
        rules::DescribeStartUpFailure(std::make_exception_ptr(std::runtime_error("Window creation failed")));
    EXPECT_EQ(described.className, "Exception");
    EXPECT_EQ(described.message, "Window creation failed");
}

TEST(DescribeStartUpFailureTest, SomethingThatIsNoFailureAsExceptionWithoutMessage) {
    const rules::StartUpFailure described = rules::DescribeStartUpFailure(std::make_exception_ptr(42));
    EXPECT_EQ(described.className, "Exception");
    EXPECT_EQ(described.message, "");
}

} // namespace
