// A box copied as text, and the keys that copy it.

#include "rules/box_copy.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kDivider = "---------------------------\n";

struct CopyRow : test::Tagged {
    std::string caption;
    std::string text;
    std::vector<std::string> buttons;
    std::string copied;
};

const CopyRow kCopyRows[] = {
    {{"failure box 'abc'"}, "Вес обрешетки", "'abc' is not a valid floating point value.", {"OK"},
     kDivider + "Вес обрешетки\n" + kDivider + "'abc' is not a valid floating point value.\n" + kDivider + "OK   \n" +
         kDivider},
    {{"greeting"}, "Вес обрешетки", "Приглашаю к себе.", {"OK"},
     kDivider + "Вес обрешетки\n" + kDivider + "Приглашаю к себе.\n" + kDivider + "OK   \n" + kDivider},
    {{"two buttons, a mnemonic"}, "c", "t", {"&OK", "Cancel"},
     kDivider + "c\n" + kDivider + "t\n" + kDivider + "OK   Cancel   \n" + kDivider},
    {{"&& is one &"}, "c", "", {"A && B"}, kDivider + "c\n" + kDivider + "\n" + kDivider + "A & B   \n" + kDivider},
};

class BoxCopyTextTest : public testing::TestWithParam<CopyRow> {};

TEST_P(BoxCopyTextTest, CaptionTextAndButtonsBetweenDividers) {
    const CopyRow& row = GetParam();
    EXPECT_EQ(rules::BoxCopyText(row.caption, row.text, row.buttons), row.copied);
}

INSTANTIATE_TEST_SUITE_P(Rows, BoxCopyTextTest, testing::ValuesIn(kCopyRows), test::RowName);

struct KeyRow : test::Tagged {
    rules::KeyPress press;
    bool copies;
};

using rules::Key;
using M = rules::Modifiers;
constexpr M kCtrl{.control = true};

const KeyRow kKeyRows[] = {
    {{"Ctrl+C"}, {Key::C, kCtrl}, true},
    {{"Ctrl+Insert"}, {Key::Insert, kCtrl}, true},
    {{"Ctrl+keypad Insert"}, {Key::Insert, {.control = true, .keypad = true}}, true},
    {{"C alone"}, {Key::C, {}}, false},
    {{"Insert alone"}, {Key::Insert, {}}, false},
    {{"Ctrl+Shift+C"}, {Key::C, {.shift = true, .control = true}}, false},
    {{"Ctrl+Alt+C"}, {Key::C, {.control = true, .alt = true}}, false},
    {{"Ctrl+Meta+C"}, {Key::C, {.control = true, .meta = true}}, false},
    {{"Ctrl+other"}, {Key::Other, kCtrl}, false},
    {{"Ctrl+Enter"}, {Key::Enter, kCtrl}, false},
};

class CopyKeyTest : public testing::TestWithParam<KeyRow> {};

TEST_P(CopyKeyTest, CtrlCAndCtrlInsertOnly) { EXPECT_EQ(rules::IsCopyKey(GetParam().press), GetParam().copies); }

INSTANTIATE_TEST_SUITE_P(Rows, CopyKeyTest, testing::ValuesIn(kKeyRows), test::RowName);

} // namespace
