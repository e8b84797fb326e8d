"""The drop-down boxes as a user types into them: auto-completion with the
completed rest selected, typed text that completes to nothing, Backspace,
the arrow and page keys with the list closed and open, and what the two
boxes with a change handler do with each change; the tab order."""

import unittest

from selenium.webdriver.common.keys import Keys

from page_case import PageCase


class Completion(PageCase):
    def test_typed_with_the_whole_text_selected(self):
        # box, typed, text shown, selected part, list position
        rows = [
            ("ComboBox4", "1", "1.1", [1, 3], 0),
            ("ComboBox6", "4", "40", [1, 2], 5),
            ("ComboBox6", "45", "45", [2, 2], 6),
            ("ComboBox6", "42", "42", [2, 2], -1),
            ("ComboBox5", "1", "1000", [1, 4], 10),
            ("ComboBox5", "15", "1500", [2, 4], 15),
            ("ComboBox1", "17", "175", [2, 3], 8),
            ("ComboBox1", "x", "x", [1, 1], -1),
            ("ComboBox3", "6", "600", [1, 3], 1),
        ]
        for box, typed, text, selected, position in rows:
            with self.subTest(box=box, typed=typed):
                self.page.reload()
                self.page.focus_with_all_selected(box)
                self.page.keys(typed)
                self.assertEqual(self.page.value(box), text)
                self.assertEqual(self.page.selection(box), selected)
                self.assertEqual(self.page.list_position(box), position)

    def test_backspace_removes_the_completed_rest(self):
        # "1" then Backspace in the load-factor box: "1" with no position,
        # nothing rewritten, and "Расчет" uses 1.
        page = self.page
        page.focus_with_all_selected("ComboBox4")
        page.keys("1", Keys.BACKSPACE)
        self.assertEqual(page.value("ComboBox4"), "1")
        self.assertEqual(page.list_position("ComboBox4"), -1)
        page.click("Button1")
        page.wait_value("Edit1", self.local("4.6"))  # 0.032 * 0.1 * 500 * 1 / 0.35 = 4.571...
        page.wait_value("Edit2", self.local("5.3"))  # 4.6 / 0.866 = 5.311...
        self.assertEqual(page.value("ComboBox4"), "1")


class AngleBox(PageCase):
    def test_changes_of_the_angle(self):
        # Each row from a fresh start, with a g1 of 10 typed by hand, then the
        # keys typed into the angle box with its whole text selected: the
        # box's text and list position, and g, recomputed by every change
        # with the cosine of the last entry chosen (0.866 at start).
        rows = [
            ("4", "40", 5, "13.1"),                                  # 10 / 0.766 = 13.05...
            ("42", "42", -1, "13.1"),                                # no entry: 0.766 kept
            ("4" + Keys.BACKSPACE, "4", -1, "13.1"),                 # the completed "0" removed
            (Keys.DOWN, "35", 4, "12.2"),                            # after "30": 10 / 0.819
            (Keys.UP, "25", 2, "11.0"),                              # before "30": 10 / 0.906
            (Keys.DOWN + Keys.DOWN, "40", 5, "13.1"),
            ("42" + Keys.DOWN, "15", 0, "10.4"),                     # no entry: the first, 10 / 0.966
            ("42" + Keys.UP, "55", 8, "17.4"),                       # no entry: the last, 10 / 0.574
            (Keys.PAGE_DOWN, "55", 8, "17.4"),
            (Keys.PAGE_UP, "15", 0, "10.4"),
            (Keys.END + Keys.BACKSPACE, "3", -1, "11.5"),            # 0.866 kept: 11.547...
            (Keys.DELETE, "", -1, "11.5"),
        ]
        page = self.page
        for keys, text, position, g in rows:
            with self.subTest(keys=repr(keys)):
                page.reload()
                page.replace_text("Edit1", "10")
                page.focus_with_all_selected("ComboBox6")
                page.keys(keys)
                self.assertEqual(page.value("ComboBox6"), text)
                self.assertEqual(page.list_position("ComboBox6"), position)
                page.wait_value("Edit2", self.local(g))
                self.assertEqual(page.open_dialogs(), [])

    def test_an_entry_clicked(self):
        page = self.page
        page.replace_text("Edit1", "10")
        page.choose("ComboBox6", "35")
        self.assertEqual((page.value("ComboBox6"), page.list_position("ComboBox6")), ("35", 4))
        self.assertFalse(page.list_open("ComboBox6"))
        page.wait_value("Edit2", self.local("12.2"))


class OpenList(PageCase):
    def test_keys_with_the_list_open(self):
        page = self.page
        page.click("ComboBox6-button")
        page.wait_for(lambda: page.list_open("ComboBox6"), "the list to open")
        self.assertEqual(page.focused(), "ComboBox6")
        page.keys(Keys.DOWN)   # "30", no position: the entry after it
        self.assertEqual((page.value("ComboBox6"), page.list_position("ComboBox6")), ("35", 4))
        self.assertTrue(page.list_open("ComboBox6"))
        page.keys(Keys.ENTER)  # closes; the step has chosen already
        self.assertFalse(page.list_open("ComboBox6"))
        self.assertEqual((page.value("ComboBox6"), page.list_position("ComboBox6")), ("35", 4))
        page.wait_value("Edit2", self.local("0.0"))  # 0 / 0.819, g1 not yet computed

    def test_escape_and_tab_close_the_list(self):
        page = self.page
        rows = [(Keys.ESCAPE, "ComboBox4"), (Keys.TAB, "Button1")]
        for key, focus in rows:
            with self.subTest(key=repr(key)):
                page.reload()
                page.click("ComboBox4-button")
                page.wait_for(lambda: page.list_open("ComboBox4"), "the list to open")
                page.keys(key)
                self.assertFalse(page.list_open("ComboBox4"))
                self.assertEqual(page.focused(), focus)


class LoadFactorBox(PageCase):
    def test_a_choice_rewritten_in_the_locale_form(self):
        page = self.page
        for entry in ["1.2", "1", "1.3", "1.1"]:
            with self.subTest(entry=entry):
                page.choose("ComboBox4", entry)
                page.wait_value("ComboBox4", self.local(entry))
                self.assertEqual(page.list_position("ComboBox4"), ["1.1", "1.2", "1.3", "1"].index(entry))


class ResultBoxes(PageCase):
    def test_typed_g_is_never_read(self):
        page = self.page
        page.replace_text("Edit2", "99")
        page.choose("ComboBox6", "45")
        page.wait_value("Edit2", self.local("0.0"))
        page.replace_text("Edit1", "10")
        page.choose("ComboBox6", "45")
        page.wait_value("Edit2", self.local("14.1"))  # 10 / 0.707 = 14.144...


class TabOrder(PageCase):
    def test_tab_and_shift_tab(self):
        page = self.page
        order = ["ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "Button1", "ComboBox5",
                 "Edit1", "ComboBox6", "Edit2", "ComboBox1"]
        self.assertEqual(page.focused(), "ComboBox1")
        for before, after in zip(order, order[1:]):
            with self.subTest(tab_from=before):
                page.keys(Keys.TAB)
                self.assertEqual(page.focused(), after)
        with self.subTest(shift_tab_from="ComboBox1"):
            page.actions().key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            self.assertEqual(page.focused(), "Edit2")

    def test_button_by_keyboard(self):
        page = self.page
        for key in [Keys.ENTER, " "]:
            with self.subTest(key=repr(key)):
                page.reload()
                page.keys(Keys.TAB * 4)  # Button1 reached by Tab, as a user would
                self.assertEqual(page.focused(), "Button1")
                page.keys(key)
                page.wait_value("Edit1", self.local("5.0"))


if __name__ == "__main__":
    unittest.main()
