// The start-up's order on every front end: the toolkit, the window built,
// shown and its event loop; a window that cannot be built ends it with the
// failure shown and exit code 1.

#include "calc/number_text.h"
#include "decimal_mark_scope.h"
#include "rules/start_up.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class Recorder : public rules::StartUp {
public:
    Recorder(bool buildFails, int loopCode) : buildFails_(buildFails), loopCode_(loopCode) {}

    void StartToolkit() override { steps += "toolkit "; }
    void BuildForm1() override {
        steps += "build ";
        if (buildFails_)
            throw std::runtime_error("Error creating window handle");
    }
    void ShowStartUpFailure(const std::exception_ptr& failure) noexcept override {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& shown) {
            steps += std::string("failure \"") + shown.what() + "\" ";
        }
    }
    void ShowForm1() override { steps += "show "; }
    int RunEventLoop() override {
        steps += "loop ";
        return loopCode_;
    }

    std::string steps;

private:
    bool buildFails_;
    int loopCode_;
};

struct StartRow : test::Tagged {
    bool buildFails;
    int loopCode;
    const char* steps;
    int exitCode;
};

const StartRow kStarts[] = {
    {{"built -> shown, the loop, 0"}, false, 0, "toolkit build show loop ", 0},
    {{"built, the loop ends with 3 -> 3"}, false, 3, "toolkit build show loop ", 3},
    {{"not built -> the failure, nothing shown, 1"}, true, 0,
     "toolkit build failure \"Error creating window handle\" ", 1},
};

class StartUpTest : public testing::TestWithParam<StartRow> {};

TEST_P(StartUpTest, StepsInOrder) {
    const test::DecimalMarkScope mark(calc::DecimalMark);
    Recorder program(GetParam().buildFails, GetParam().loopCode);
    EXPECT_EQ(rules::RunStartUp(program), GetParam().exitCode);
    EXPECT_EQ(program.steps, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Rows, StartUpTest, testing::ValuesIn(kStarts), test::RowName);

// A front end whose platform gives the mark its own way reads it in step 3,
// after the toolkit and before the window, and the process's settings are
// then not read: the mark it set stays.
class OwnMarkRecorder final : public Recorder {
public:
    OwnMarkRecorder() : Recorder(false, 0) {}
    void ReadDecimalMark() override {
        steps += "mark ";
        calc::DecimalMark = '#';
    }
};

TEST(StartUpTest, AFrontEndsOwnMarkReadInPlace) {
    const test::DecimalMarkScope mark('.');
    OwnMarkRecorder program;
    EXPECT_EQ(rules::RunStartUp(program), 0);
    EXPECT_EQ(program.steps, "toolkit mark build show loop ");
    EXPECT_EQ(calc::DecimalMark, '#');
}

} // namespace
