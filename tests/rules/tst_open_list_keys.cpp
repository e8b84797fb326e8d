// What each key does while a drop-down box's list is open.

#include "rules/open_list_keys.h"
#include "row_names.h"

#include <gtest/gtest.h>

namespace {

using rules::ArrowKey;
using rules::Key;
using rules::OpenListAction;

struct KeyRow : test::Tagged {
    rules::KeyPress press;
    OpenListAction action;
    ArrowKey step = ArrowKey::Down;
};

const KeyRow kKeyRows[] = {
    {{"Down steps down"}, {Key::Down, {}}, OpenListAction::Step, ArrowKey::Down},
    {{"Up steps up"}, {Key::Up, {}}, OpenListAction::Step, ArrowKey::Up},
    {{"PageDown to the last"}, {Key::PageDown, {}}, OpenListAction::Step, ArrowKey::PageDown},
    {{"PageUp to the first"}, {Key::PageUp, {}}, OpenListAction::Step, ArrowKey::PageUp},
    {{"Shift+Down steps"}, {Key::Down, {.shift = true}}, OpenListAction::Step, ArrowKey::Down},
    {{"keypad Down steps"}, {Key::Down, {.keypad = true}}, OpenListAction::Step, ArrowKey::Down},
    {{"keypad PageUp steps"}, {Key::PageUp, {.keypad = true}}, OpenListAction::Step, ArrowKey::PageUp},
    {{"Ctrl+Down edits"}, {Key::Down, {.control = true}}, OpenListAction::Text},
    {{"Ctrl+Up edits"}, {Key::Up, {.control = true}}, OpenListAction::Text},
    {{"Alt+Down closes"}, {Key::Down, {.alt = true}}, OpenListAction::Close},
    {{"Alt+Up closes"}, {Key::Up, {.alt = true}}, OpenListAction::Close},
    {{"Alt+Shift+Down edits"}, {Key::Down, {.shift = true, .alt = true}}, OpenListAction::Text},
    {{"Escape closes"}, {Key::Escape, {}}, OpenListAction::Close},
    {{"Return closes"}, {Key::Return, {}}, OpenListAction::Close},
    {{"Enter closes"}, {Key::Enter, {}}, OpenListAction::Close},
    {{"keypad Enter closes"}, {Key::Enter, {.keypad = true}}, OpenListAction::Close},
    {{"F4 closes"}, {Key::F4, {}}, OpenListAction::Close},
    {{"Shift+Return edits"}, {Key::Return, {.shift = true}}, OpenListAction::Text},
    {{"Ctrl+Escape edits"}, {Key::Escape, {.control = true}}, OpenListAction::Text},
    {{"Alt+F4 edits (the window's)"}, {Key::F4, {.alt = true}}, OpenListAction::Text},
    {{"Tab closes, focus on"}, {Key::Tab, {}}, OpenListAction::CloseAndFocusNext},
    {{"Shift+Tab closes, focus back"}, {Key::Tab, {.shift = true}}, OpenListAction::CloseAndFocusPrevious},
    {{"Backtab closes, focus back"}, {Key::Backtab, {}}, OpenListAction::CloseAndFocusPrevious},
    {{"Shift+Backtab closes, focus back"}, {Key::Backtab, {.shift = true}}, OpenListAction::CloseAndFocusPrevious},
    {{"Ctrl+Tab edits"}, {Key::Tab, {.control = true}}, OpenListAction::Text},
    {{"Ctrl+Backtab edits"}, {Key::Backtab, {.control = true}}, OpenListAction::Text},
    {{"C edits"}, {Key::C, {}}, OpenListAction::Text},
    {{"other keys edit"}, {Key::Other, {}}, OpenListAction::Text},
};

class OpenListKeysTest : public testing::TestWithParam<KeyRow> {};

TEST_P(OpenListKeysTest, StepClosesOrEdits) {
    const KeyRow& row = GetParam();
    const rules::OpenListKey what = rules::InOpenList(row.press);
    EXPECT_EQ(what.action, row.action);
    if (row.action == OpenListAction::Step) {
        EXPECT_EQ(what.step, row.step);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, OpenListKeysTest, testing::ValuesIn(kKeyRows), test::RowName);

} // namespace
