// The handlers' work from texts to texts, on a window of the test's own
// that records what each handler reads and writes: the typical run under
// both decimal marks, step by step, and what stays when a step fails.

#include "calc/batten_weight.h"
#include "calc/failures.h"
#include "decimal_mark_scope.h"
#include "rules/form1_handlers.h"
#include "rules/site_address.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using rules::Control;
using rules::Timer;

// The controls as the window holds them at start, before FormCreate.
class FakeForm : public rules::Form1Controls {
public:
    std::map<Control, std::string> texts{{Control::ComboBox1, "32"}, {Control::ComboBox2, "100"},
                                         {Control::ComboBox3, "500"}, {Control::ComboBox4, "1"},
                                         {Control::ComboBox5, "350"}, {Control::ComboBox6, "30"},
                                         {Control::Edit1, "0"},       {Control::Edit2, "0"}};
    std::map<Control, int> positions;
    bool timer1 = false;
    bool timer2 = false;
    bool refuseTimers = false;
    std::string log; // greeting and address, in order

    std::string Text(Control control) const override { return texts.at(control); }
    void SetText(Control control, const std::string& text) override { texts[control] = text; }
    int ItemIndex(Control control) const override {
        const auto at = positions.find(control);
        return at == positions.end() ? -1 : at->second;
    }
    void SetEnabled(Timer timer, bool enabled) override {
        if (enabled && refuseTimers)
            throw calc::EOutOfResources();
        (timer == Timer::Timer1 ? timer1 : timer2) = enabled;
    }
    void ShowGreeting() override { log += "greeting;"; }
    void OpenAddress(const char* address) override { log += std::string("open ") + address + ";"; }
};

// Puts CosAlpha back for the next test.
class Form1HandlersTest : public testing::Test {
protected:
    ~Form1HandlersTest() override { calc::CosAlpha = cosAlpha_; }

private:
    const double cosAlpha_ = calc::CosAlpha;
};

struct MarkRow : test::Tagged {
    char mark;
};

class TypicalRunTest : public Form1HandlersTest, public testing::WithParamInterface<MarkRow> {};

std::string Local(std::string number, char mark) {
    for (char& c : number)
        if (c == '.')
            c = mark;
    return number;
}

// Step by step as the window's typical run goes, every text and value
// after each step.
TEST_P(TypicalRunTest, StepByStep) {
    const char mark = GetParam().mark;
    const test::DecimalMarkScope scope(mark);
    FakeForm form;

    rules::FormCreate(form); // 0: the window built
    EXPECT_EQ(form.texts[Control::ComboBox4], Local("1.1", mark));
    EXPECT_EQ(calc::CosAlpha, 0.866);
    EXPECT_FALSE(form.timer1 || form.timer2);

    rules::Button1Click(form); // 1: 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028571…
    EXPECT_EQ(form.texts[Control::Edit1], Local("5.0", mark));
    EXPECT_EQ(form.texts[Control::Edit2], "0");
    EXPECT_TRUE(form.timer1);

    rules::Timer1Timer(form); // 2: 5.0 / 0.866 = 5.773672…
    EXPECT_FALSE(form.timer1);
    EXPECT_EQ(form.texts[Control::Edit2], Local("5.8", mark));

    form.positions[Control::ComboBox6] = 6; // 3: "45" chosen
    form.texts[Control::ComboBox6] = "45";
    rules::ComboBox6Change(form);
    EXPECT_EQ(calc::CosAlpha, 0.707);
    EXPECT_TRUE(form.timer1);

    rules::Timer1Timer(form); // 4: 5.0 / 0.707 = 7.072135…
    EXPECT_EQ(form.texts[Control::Edit2], Local("7.1", mark));

    form.positions[Control::ComboBox4] = 2; // 5: "1.3" chosen, its stored text shown
    form.texts[Control::ComboBox4] = "1.3";
    rules::ComboBox4Change(form);
    EXPECT_TRUE(form.timer2);
    EXPECT_EQ(form.texts[Control::ComboBox4], "1.3");

    rules::Timer2Timer(form); // 6: the locale's form
    EXPECT_FALSE(form.timer2);
    EXPECT_EQ(form.texts[Control::ComboBox4], Local("1.3", mark));

    rules::Button1Click(form); // 7: 0.032 · 0.1 · 500 · 1.3 / 0.35 = 5.942857…
    EXPECT_EQ(form.texts[Control::Edit1], Local("5.9", mark));

    rules::Timer1Timer(form); // 8: 5.9 / 0.707 = 8.345120…, not 8.405…
    EXPECT_EQ(form.texts[Control::Edit2], Local("8.3", mark));
    EXPECT_FALSE(form.timer1 || form.timer2);
}

INSTANTIATE_TEST_SUITE_P(Marks, TypicalRunTest, testing::Values(MarkRow{{"point"}, '.'}, MarkRow{{"comma"}, ','}),
                         test::RowName);

// g for each angle from "5.0": 5.0 / the three-decimal cosine.
struct AngleRow : test::Tagged {
    int position;
    double cosine;
    const char* g;
};

const AngleRow kAngles[] = {
    {{"15: 5.0 / 0.966 = 5.175983 -> 5.2"}, 0, 0.966, "5.2"},
    {{"20: 5.0 / 0.94 = 5.319149 -> 5.3"}, 1, 0.94, "5.3"},
    {{"25: 5.0 / 0.906 = 5.518764 -> 5.5"}, 2, 0.906, "5.5"},
    {{"30: 5.0 / 0.866 = 5.773672 -> 5.8"}, 3, 0.866, "5.8"},
    {{"35: 5.0 / 0.819 = 6.105006 -> 6.1"}, 4, 0.819, "6.1"},
    {{"40: 5.0 / 0.766 = 6.527415 -> 6.5"}, 5, 0.766, "6.5"},
    {{"45: 5.0 / 0.707 = 7.072136 -> 7.1"}, 6, 0.707, "7.1"},
    {{"50: 5.0 / 0.643 = 7.776050 -> 7.8"}, 7, 0.643, "7.8"},
    {{"55: 5.0 / 0.574 = 8.710801 -> 8.7, not 8.8"}, 8, 0.574, "8.7"},
};

class AngleTest : public Form1HandlersTest, public testing::WithParamInterface<AngleRow> {};

TEST_P(AngleTest, GFromTheShownG1) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    rules::FormCreate(form);
    form.texts[Control::Edit1] = "5.0";
    form.positions[Control::ComboBox6] = GetParam().position;
    rules::ComboBox6Change(form);
    EXPECT_EQ(calc::CosAlpha, GetParam().cosine);
    rules::Timer1Timer(form);
    EXPECT_EQ(form.texts[Control::Edit2], GetParam().g);
}

INSTANTIATE_TEST_SUITE_P(Rows, AngleTest, testing::ValuesIn(kAngles), test::RowName);

TEST_F(Form1HandlersTest, AnAngleWithoutAPositionKeepsTheCosineAndStillArms) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    rules::FormCreate(form);
    form.positions[Control::ComboBox6] = 5;
    rules::ComboBox6Change(form);
    form.timer1 = false;
    form.positions[Control::ComboBox6] = -1; // "42" typed
    rules::ComboBox6Change(form);
    EXPECT_EQ(calc::CosAlpha, 0.766);
    EXPECT_TRUE(form.timer1);
}

TEST_F(Form1HandlersTest, AnAngleBeforeTheFirstCalculationGivesZero) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    rules::FormCreate(form);
    form.positions[Control::ComboBox6] = 6;
    rules::ComboBox6Change(form);
    rules::Timer1Timer(form);
    EXPECT_EQ(form.texts[Control::Edit2], "0.0");
}

TEST_F(Form1HandlersTest, ANumberTypedIntoEdit1IsUsedAsTyped) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    rules::FormCreate(form);
    form.positions[Control::ComboBox6] = 6;
    rules::ComboBox6Change(form);
    form.texts[Control::Edit1] = "10"; // 10 / 0.707 = 14.144…
    rules::Timer1Timer(form);
    EXPECT_EQ(form.texts[Control::Edit2], "14.1");
}

TEST_F(Form1HandlersTest, ATypedLoadFactorIsLeftAsTyped) {
    const test::DecimalMarkScope scope(',');
    FakeForm form;
    rules::FormCreate(form);
    form.texts[Control::ComboBox4] = "1,15";
    rules::ComboBox4Change(form);
    rules::Timer2Timer(form);
    EXPECT_EQ(form.texts[Control::ComboBox4], "1,15");
    EXPECT_FALSE(form.timer2);
}

struct FailureRow : test::Tagged {
    std::map<Control, std::string> entries;
    std::string message;
};

const FailureRow kFailures[] = {
    {{"empty hб"}, {{Control::ComboBox1, ""}}, "'' is not a valid floating point value"},
    {{"hб abc, Sб xyz: only hб"}, {{Control::ComboBox1, "abc"}, {Control::ComboBox5, "xyz"}},
     "'abc' is not a valid floating point value"},
    {{"Sб 0"}, {{Control::ComboBox5, "0"}}, "Floating point division by zero"},
    {{"hб 0, Sб 0"}, {{Control::ComboBox1, "0"}, {Control::ComboBox5, "0"}}, "Invalid floating point operation"},
    {{"p 1e309, Sб abc: overflow at p"}, {{Control::ComboBox3, "1e309"}, {Control::ComboBox5, "abc"}},
     "Floating point overflow"},
    {{"load factor 1.2 under a comma"}, {{Control::ComboBox4, "1.2"}}, "'1.2' is not a valid floating point value"},
};

class Button1FailureTest : public Form1HandlersTest, public testing::WithParamInterface<FailureRow> {};

TEST_P(Button1FailureTest, KeepsEdit1AndArmsNothing) {
    const test::DecimalMarkScope scope(',');
    FakeForm form;
    rules::FormCreate(form);
    form.texts[Control::Edit1] = "7,7";
    for (const auto& [control, text] : GetParam().entries)
        form.texts[control] = text;
    try {
        rules::Button1Click(form);
        ADD_FAILURE() << "no failure";
    } catch (const calc::Exception& failure) {
        EXPECT_EQ(failure.Message(), GetParam().message);
    }
    EXPECT_EQ(form.texts[Control::Edit1], "7,7");
    EXPECT_FALSE(form.timer1);
}

INSTANTIATE_TEST_SUITE_P(Rows, Button1FailureTest, testing::ValuesIn(kFailures), test::RowName);

TEST_F(Form1HandlersTest, Timer1StopsBeforeATextThatIsNoNumberFails) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    rules::FormCreate(form);
    form.texts[Control::Edit1] = "abc";
    form.timer1 = true;
    EXPECT_THROW(rules::Timer1Timer(form), calc::EConvertError);
    EXPECT_FALSE(form.timer1);
    EXPECT_EQ(form.texts[Control::Edit2], "0");
}

TEST_F(Form1HandlersTest, ARefusedTimerAfterG1LeavesG1Shown) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    rules::FormCreate(form);
    form.refuseTimers = true;
    EXPECT_THROW(rules::Button1Click(form), calc::EOutOfResources);
    EXPECT_EQ(form.texts[Control::Edit1], "5.0");
}

TEST_F(Form1HandlersTest, ARefusedTimerAfterAnAngleLeavesTheNewCosine) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    rules::FormCreate(form);
    form.refuseTimers = true;
    form.positions[Control::ComboBox6] = 8;
    EXPECT_THROW(rules::ComboBox6Change(form), calc::EOutOfResources);
    EXPECT_EQ(calc::CosAlpha, 0.574);
}

TEST_F(Form1HandlersTest, TheSiteOpensOnlyAfterTheGreeting) {
    FakeForm form;
    rules::SpeedButton1Click(form);
    EXPECT_EQ(form.log, std::string("greeting;open ") + rules::SiteAddress + ";");
    EXPECT_EQ(form.texts[Control::Edit1], "0"); // reads and writes nothing
}

TEST_F(Form1HandlersTest, FormCreateArmsNothingAndLeavesTheAngleBox) {
    const test::DecimalMarkScope scope('.');
    FakeForm form;
    calc::CosAlpha = 0.5;
    rules::FormCreate(form);
    EXPECT_EQ(calc::CosAlpha, 0.866);
    EXPECT_EQ(form.texts[Control::ComboBox6], "30");
    EXPECT_FALSE(form.timer1 || form.timer2);
}

} // namespace
