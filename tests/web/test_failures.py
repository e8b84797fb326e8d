"""Every failure in its box: the modal alert dialog captioned with the
application title, the error sign, the exact text with its period and one
OK; the page behind it not usable; each way of closing it; Ctrl+C copying
it as the desktop box does; and a failure of the delayed work."""

import unittest

from selenium.webdriver.common.keys import Keys

from page_case import PageCase
from web_page import APPLICATION_TITLE, Recorder


def convert(text):
    return "'%s' is not a valid floating point value." % text


class Failures(PageCase):
    def box(self, text):
        return {"kind": "failure", "role": "alertdialog", "modal": True, "caption": APPLICATION_TITLE,
                "text": text, "sign": True, "buttons": ["OK"]}

    def test_failures_of_calculation(self):
        # the entries typed, then "Расчет": the one box it shows
        rows = [
            ({"ComboBox1": ""}, convert("")),
            ({"ComboBox1": "abc", "ComboBox5": "xyz"}, convert("abc")),
            ({"ComboBox1": "abc", "ComboBox5": "0"}, convert("abc")),
            ({"ComboBox2": "1..0"}, convert("1..0")),
            ({"ComboBox4": "1,1"}, convert("1,1")),            # a comma where the mark is "."
            ({"ComboBox5": "0"}, "Floating point division by zero."),
            ({"ComboBox1": "0", "ComboBox5": "0"}, "Invalid floating point operation."),
            ({"ComboBox3": "1e309", "ComboBox5": "abc"}, "Floating point overflow."),
            ({"ComboBox1": "1e312"}, "Floating point overflow."),
            ({"ComboBox1": "1e300", "ComboBox2": "1e300"}, "Floating point overflow."),
        ]
        page = self.page
        for entries, text in rows:
            with self.subTest(entries=entries):
                page.reload()
                page.click("Button1")
                page.wait_value("Edit2", "5.8")
                for name, typed in entries.items():
                    page.replace_text(name, typed)
                page.click("Button1")
                self.assertEqual(page.wait_dialogs(1), [self.box(text)])
                page.click(page.dialog_button("OK"))
                page.wait_dialogs(0)
                self.assertEqual((page.value("Edit1"), page.value("Edit2")), ("5.0", "5.8"))

    def test_failures_of_the_delayed_work(self):
        # a text typed into Edit1, then a change of the angle: 500 ms later
        # one box, and Edit2 keeps its text
        rows = [
            ("abc", convert("abc")),
            ("", convert("")),
            ("1e4932", "Floating point overflow."),   # 1e4932 / 0.707 is beyond the extended range
        ]
        page = self.page
        for typed, text in rows:
            with self.subTest(edit1=typed):
                page.reload()
                page.replace_text("Edit2", "7")
                page.replace_text("Edit1", typed)
                record = Recorder(page, ["Edit2"])
                page.choose("ComboBox6", "45")
                self.assertEqual(page.wait_dialogs(1), [self.box(text)])
                page.keys(Keys.ENTER)
                page.wait_dialogs(0)
                self.assertEqual(page.value("Edit2"), "7")
                # The next "Расчет" overwrites Edit1 and recovers; no other
                # box comes before its g.
                page.click("Button1")
                page.wait_value("Edit2", "7.1")
                self.assertEqual([b["value"] for b in record.changes("boxes")], ["1", "0"])

    def test_ways_of_closing_the_box(self):
        page = self.page
        rows = [
            ("OK clicked", lambda: page.click(page.dialog_button("OK"))),
            ("Enter", lambda: page.keys(Keys.ENTER)),
            ("space", lambda: page.keys(" ")),
            ("Escape", lambda: page.keys(Keys.ESCAPE)),
            ("its close box", lambda: page.click(page.dialog_button("close"))),
        ]
        for way, close in rows:
            with self.subTest(way=way):
                page.reload()
                page.replace_text("ComboBox5", "0")
                page.click("Button1")
                page.wait_dialogs(1)
                close()
                page.wait_dialogs(0)
                # The window takes input again at once.
                page.replace_text("ComboBox5", "350")
                page.click("Button1")
                page.wait_value("Edit1", "5.0")

    def test_page_not_usable_behind_the_box(self):
        page = self.page
        page.replace_text("ComboBox1", "abc")
        page.click("Button1")
        page.wait_dialogs(1)
        # A click where "Расчет" stands and keys for the page reach the box only.
        button = page.element("Button1")
        page.actions().move_to_element(button).click().perform()
        page.keys(Keys.TAB, Keys.TAB, Keys.TAB, "7")
        self.assertEqual(len(page.open_dialogs()), 1)
        self.assertTrue(page.js("return document.activeElement.closest('dialog[open]') !== null"))
        self.assertEqual(page.value("ComboBox1"), "abc")
        # What a pointer over "Расчет" would hit is the box's backdrop, not the button.
        self.assertFalse(page.js("""
            const r = document.getElementById('Button1').getBoundingClientRect();
            const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
            return hit !== null && hit.closest('#Form1') !== null;"""))
        page.keys(Keys.ESCAPE)
        page.wait_dialogs(0)
        self.assertEqual(page.focused(), "Button1")

    def test_copy_keys(self):
        expected = ("---------------------------\n" + APPLICATION_TITLE + "\n"
                    "---------------------------\n" + convert("abc") + "\n"
                    "---------------------------\nOK   \n---------------------------\n")
        page = self.page
        for name, key in [("Ctrl+C", "c"), ("Ctrl+Insert", Keys.INSERT)]:
            with self.subTest(key=name):
                page.reload()
                page.replace_text("ComboBox1", "abc")
                page.click("Button1")
                page.wait_dialogs(1)
                page.ctrl(key)
                self.assertEqual(page.clipboard_text(), expected)
                self.assertEqual(len(page.open_dialogs()), 1)  # the box stays up
                page.keys(Keys.ESCAPE)
                page.wait_dialogs(0)


if __name__ == "__main__":
    unittest.main()
