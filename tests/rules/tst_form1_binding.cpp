// The handlers' window over a front end's controls: each rules::Control and
// rules::Timer reaches the control bound to it and no other, closing stops
// both delays, and the handlers run over it as over any window.

#include "calc/batten_weight.h"
#include "decimal_mark_scope.h"
#include "rules/form1_binding.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using rules::Control;
using rules::Timer;

class FakeBox : public rules::TextControl {
public:
    FakeBox(std::string text, int itemIndex) : text_(std::move(text)), itemIndex_(itemIndex) {}
    std::string Utf8Text() const override { return text_; }
    void SetUtf8Text(const std::string& text) override { text_ = text; }
    int ItemIndex() const override { return itemIndex_; }

private:
    std::string text_;
    int itemIndex_;
};

class FakeEdit : public rules::TextControl {
public:
    explicit FakeEdit(std::string text) : text_(std::move(text)) {}
    std::string Utf8Text() const override { return text_; }
    void SetUtf8Text(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

class FakeDelay : public rules::DelayControl {
public:
    void SetEnabled(bool enabled) override { armed = enabled; }
    bool armed = false;
};

// The start texts of the window, and list positions of the test's own.
class FakeForm : public rules::Form1Binding {
public:
    FakeForm() {
        Bind({&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5, &ComboBox6, &Edit1, &Edit2},
             {&Timer1, &Timer2});
    }
    void ShowGreeting() override {}
    void OpenAddress(const char*) override {}

    FakeBox ComboBox1{"32", 0}, ComboBox2{"100", 6}, ComboBox3{"500", 0}, ComboBox4{"1.1", 0};
    FakeBox ComboBox5{"350", 3}, ComboBox6{"30", 3};
    FakeEdit Edit1{"0"}, Edit2{"0"};
    FakeDelay Timer1, Timer2;
};

class Unbound : public rules::Form1Binding {
public:
    void ShowGreeting() override {}
    void OpenAddress(const char*) override {}
};

struct ControlRow : test::Tagged {
    Control control;
    const char* startText;
    int itemIndex;
};

const ControlRow kControls[] = {
    {{"ComboBox1 \"32\" position 0"}, Control::ComboBox1, "32", 0},
    {{"ComboBox2 \"100\" position 6"}, Control::ComboBox2, "100", 6},
    {{"ComboBox3 \"500\" position 0"}, Control::ComboBox3, "500", 0},
    {{"ComboBox4 \"1.1\" position 0"}, Control::ComboBox4, "1.1", 0},
    {{"ComboBox5 \"350\" position 3"}, Control::ComboBox5, "350", 3},
    {{"ComboBox6 \"30\" position 3"}, Control::ComboBox6, "30", 3},
    {{"Edit1 \"0\", no position"}, Control::Edit1, "0", -1},
    {{"Edit2 \"0\", no position"}, Control::Edit2, "0", -1},
};

class BindingTest : public testing::TestWithParam<ControlRow> {};

TEST_P(BindingTest, ReachesItsControlAlone) {
    FakeForm form;
    rules::Form1Controls& controls = form;
    const ControlRow& row = GetParam();
    EXPECT_EQ(controls.Text(row.control), row.startText);
    EXPECT_EQ(controls.ItemIndex(row.control), row.itemIndex);
    controls.SetText(row.control, "Вес");
    for (const ControlRow& other : kControls)
        EXPECT_EQ(controls.Text(other.control), other.control == row.control ? "Вес" : other.startText) << other.tag;
}

INSTANTIATE_TEST_SUITE_P(Rows, BindingTest, testing::ValuesIn(kControls), test::RowName);

TEST(BindingTest, EachTimerItsDelay) {
    FakeForm form;
    rules::Form1Controls& controls = form;
    controls.SetEnabled(Timer::Timer2, true);
    EXPECT_FALSE(form.Timer1.armed);
    EXPECT_TRUE(form.Timer2.armed);
    controls.SetEnabled(Timer::Timer1, true);
    EXPECT_TRUE(form.Timer1.armed);
    controls.SetEnabled(Timer::Timer2, false);
    EXPECT_TRUE(form.Timer1.armed);
    EXPECT_FALSE(form.Timer2.armed);
}

TEST(BindingTest, ClosingStopsBothDelays) {
    FakeForm form;
    form.Timer1.armed = true;
    form.Timer2.armed = true;
    form.StopDelays();
    EXPECT_FALSE(form.Timer1.armed);
    EXPECT_FALSE(form.Timer2.armed);
}

TEST(BindingTest, AControlNotBoundIsAProgrammingError) {
    Unbound form;
    rules::Form1Controls& controls = form;
    EXPECT_THROW(controls.Text(Control::Edit1), std::logic_error);
    EXPECT_THROW(controls.SetEnabled(Timer::Timer1, true), std::logic_error);
    form.StopDelays(); // nothing bound, nothing to stop
}

// "Расчет" over the bound controls: 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.03.
TEST(BindingTest, TheHandlersRunOverIt) {
    const test::DecimalMarkScope mark('.');
    FakeForm form;
    rules::Button1Click(form);
    EXPECT_EQ(form.Edit1.Utf8Text(), "5.0");
    EXPECT_TRUE(form.Timer1.armed);
    EXPECT_EQ(form.Edit2.Utf8Text(), "0");
}

} // namespace
