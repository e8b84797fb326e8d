// The failures of the core: each one's message and class name, which of them
// are math errors, and a conversion error's text kept as typed.
//
//   EConvertError("abc") -> "'abc' is not a valid floating point value", "EConvertError"
//   EZeroDivide          -> "Floating point division by zero", an EMathError
//   EOutOfResources      -> "Not enough timers available", no EMathError
#include "calc/failures.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

using namespace calc;

namespace {

struct FailureRow : test::Tagged {
    std::function<std::shared_ptr<Exception>()> make;
    const char* message;
    const char* className;
};

const FailureRow kFailureRows[] = {
    {{"convert abc"}, [] { return std::make_shared<EConvertError>("abc"); },
     "'abc' is not a valid floating point value", "EConvertError"},
    {{"convert empty"}, [] { return std::make_shared<EConvertError>(""); },
     "'' is not a valid floating point value", "EConvertError"},
    {{"zero divide"}, [] { return std::make_shared<EZeroDivide>(); }, "Floating point division by zero", "EZeroDivide"},
    {{"invalid op"}, [] { return std::make_shared<EInvalidOp>(); }, "Invalid floating point operation", "EInvalidOp"},
    {{"overflow"}, [] { return std::make_shared<EOverflow>(); }, "Floating point overflow", "EOverflow"},
    {{"out of resources"}, [] { return std::make_shared<EOutOfResources>(); }, "Not enough timers available",
     "EOutOfResources"},
};

class MessageAndClassTest : public testing::TestWithParam<FailureRow> {};

TEST_P(MessageAndClassTest, AsShown) {
    const std::shared_ptr<Exception> failure = GetParam().make();
    EXPECT_EQ(std::string(failure->what()), GetParam().message);
    EXPECT_EQ(std::string(failure->ClassName()), GetParam().className);
}

INSTANTIATE_TEST_SUITE_P(Rows, MessageAndClassTest, testing::ValuesIn(kFailureRows), test::RowName);

TEST(Failures, Hierarchy) {
    const auto isMathError = [](const std::function<void()>& raise) {
        try {
            raise();
        } catch (const EMathError&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    EXPECT_TRUE(isMathError([] { throw EZeroDivide(); }));
    EXPECT_TRUE(isMathError([] { throw EInvalidOp(); }));
    EXPECT_TRUE(isMathError([] { throw EOverflow(); }));
    EXPECT_FALSE(isMathError([] { throw EConvertError("x"); }));
    EXPECT_FALSE(isMathError([] { throw EOutOfResources(); }));

    EOverflow overflow;
    EXPECT_NE(dynamic_cast<EExternal*>(&overflow), nullptr);
    EXPECT_NE(dynamic_cast<std::exception*>(&overflow), nullptr);
    static_assert(!std::is_base_of_v<EExternal, EOutOfResources>);
    static_assert(!std::is_base_of_v<EExternal, EConvertError>);
}

struct TextRow : test::Tagged {
    const char* text;
};

const TextRow kTextRows[] = {
    {{"spaces around"}, " 1.1 "},
    {{"cyrillic"}, "абв"},
    {{"tab"}, "\t1"},
    {{"percent sign"}, "%s%d"},
};

class ConvertErrorTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(ConvertErrorTextTest, KeepsTextUnchanged) {
    const std::string text = GetParam().text;
    const EConvertError failure(text);
    EXPECT_EQ(std::string(failure.what()), "'" + text + "' is not a valid floating point value");
}

INSTANTIATE_TEST_SUITE_P(Rows, ConvertErrorTextTest, testing::ValuesIn(kTextRows), test::RowName);

} // namespace
