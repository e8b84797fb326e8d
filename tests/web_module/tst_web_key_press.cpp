// The page's keys as the window's rules see them: the key and code of a
// keyboard event and the modifiers it held.

#include "row_names.h"
#include "web/controls/key_press.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rules::Key;

struct KeyRow : test::Tagged {
    const char* key;
    const char* code;
    bool shift, control, alt;
    Key expected;
    bool keypad;
};

const KeyRow kRows[] = {
    {{"ArrowUp -> Up"}, "ArrowUp", "ArrowUp", false, false, false, Key::Up, false},
    {{"ArrowDown -> Down"}, "ArrowDown", "ArrowDown", false, false, false, Key::Down, false},
    {{"PageUp -> PageUp"}, "PageUp", "PageUp", false, false, false, Key::PageUp, false},
    {{"PageDown -> PageDown"}, "PageDown", "PageDown", false, false, false, Key::PageDown, false},
    {{"keypad 8, NumLock off -> Up, keypad"}, "ArrowUp", "Numpad8", false, false, false, Key::Up, true},
    {{"keypad 3, NumLock off -> PageDown, keypad"}, "PageDown", "Numpad3", false, false, false, Key::PageDown, true},
    {{"keypad 8, NumLock on -> Other"}, "8", "Numpad8", false, false, false, Key::Other, true},
    {{"Escape -> Escape"}, "Escape", "Escape", false, false, false, Key::Escape, false},
    {{"Enter -> Return"}, "Enter", "Enter", false, false, false, Key::Return, false},
    {{"keypad Enter -> Enter, keypad"}, "Enter", "NumpadEnter", false, false, false, Key::Enter, true},
    {{"F4 -> F4"}, "F4", "F4", false, false, false, Key::F4, false},
    {{"Tab -> Tab"}, "Tab", "Tab", false, false, false, Key::Tab, false},
    {{"Shift+Tab -> Tab, shift"}, "Tab", "Tab", true, false, false, Key::Tab, false},
    {{"Ctrl+c -> C, control"}, "c", "KeyC", false, true, false, Key::C, false},
    {{"Ctrl+C with Shift -> C, shift, control"}, "C", "KeyC", true, true, false, Key::C, false},
    {{"Ctrl+с, Cyrillic layout -> C, control"}, "с", "KeyC", false, true, false, Key::C, false},
    {{"Ctrl+Insert -> Insert, control"}, "Insert", "Insert", false, true, false, Key::Insert, false},
    {{"keypad 0, NumLock off -> Insert, keypad"}, "Insert", "Numpad0", false, true, false, Key::Insert, true},
    {{"Alt+ArrowDown -> Down, alt"}, "ArrowDown", "ArrowDown", false, false, true, Key::Down, false},
    {{"letter a -> Other"}, "a", "KeyA", false, false, false, Key::Other, false},
    {{"Backspace -> Other"}, "Backspace", "Backspace", false, false, false, Key::Other, false},
};

class WebKeyPressTest : public testing::TestWithParam<KeyRow> {};

TEST_P(WebKeyPressTest, KeyAndModifiers) {
    const KeyRow& row = GetParam();
    const rules::KeyPress press = web::KeyPressOf(row.key, row.code, row.shift, row.control, row.alt, false);
    EXPECT_EQ(press.key, row.expected);
    EXPECT_EQ(press.modifiers.shift, row.shift);
    EXPECT_EQ(press.modifiers.control, row.control);
    EXPECT_EQ(press.modifiers.alt, row.alt);
    EXPECT_FALSE(press.modifiers.meta);
    EXPECT_EQ(press.modifiers.keypad, row.keypad);
}

INSTANTIATE_TEST_SUITE_P(Rows, WebKeyPressTest, testing::ValuesIn(kRows), test::RowName);

} // namespace
