"""The typical run, from start, under a decimal point (en-US) and a decimal
comma (ru-RU): the steps of the calculation's road, each checked as the page
shows it. In the comma locale every number the page writes shows ",", while
the load factor chosen from the list first shows its stored "1.3"."""

import unittest

from page_case import PageCase


class TypicalRun:
    def test_typical_run(self):
        page = self.page
        # step, what the user does, then what the page shows (written with
        # "." here; the page writes its own numbers with the locale's mark)
        steps = [
            ("0 window built", None,
             {"ComboBox4": self.local("1.1"), "ComboBox6": "30", "Edit1": "0", "Edit2": "0"}),
            ("1 Расчет", lambda: page.click("Button1"), {"Edit1": self.local("5.0")}),
            ("2 500 ms later", None, {"Edit2": self.local("5.8")}),
            ("3 45 chosen from the list", lambda: page.choose("ComboBox6", "45"), {"ComboBox6": "45"}),
            ("4 500 ms later", None, {"Edit2": self.local("7.1")}),
            ("5 1.3 chosen from the list", lambda: page.choose("ComboBox4", "1.3"), {}),
            ("6 500 ms later", None, {"ComboBox4": self.local("1.3")}),
            ("7 Расчет", lambda: page.click("Button1"), {"Edit1": self.local("5.9")}),
            ("8 500 ms later", None, {"Edit2": self.local("8.3")}),
        ]
        for step, action, shown in steps:
            with self.subTest(step=step):
                if action:
                    action()
                for name, text in shown.items():
                    page.wait_value(name, text)
        self.assertEqual(page.list_position("ComboBox6"), 6)
        self.assertEqual(page.list_position("ComboBox4"), 2)
        self.assertEqual(page.open_dialogs(), [])

    def test_start(self):
        page = self.page
        rows = [
            ("ComboBox1", "32"), ("ComboBox2", "100"), ("ComboBox3", "500"),
            ("ComboBox4", self.local("1.1")), ("ComboBox5", "350"), ("ComboBox6", "30"),
            ("Edit1", "0"), ("Edit2", "0"),
        ]
        for name, text in rows:
            with self.subTest(control=name):
                self.assertEqual(page.value(name), text)
                if name.startswith("ComboBox"):
                    self.assertEqual(page.list_position(name), -1)
        self.assertEqual(page.focused(), "ComboBox1")
        self.assertEqual(page.driver.title, "Вес обрешетки")
        self.assertEqual(page.js("return document.querySelector('#Caption .caption-text').textContent"), "Вес обрешетки")
        self.assertEqual(page.js("return document.body.dataset.decimalMark"), self.mark)
        # The list keeps the stored texts, whatever the mark.
        self.assertEqual(page.list_options("ComboBox4"), ["1.1", "1.2", "1.3", "1"])
        # The look of the window's table: its font first, the site button teal.
        style = "return getComputedStyle(document.getElementById(arguments[0]))[arguments[1]]"
        self.assertTrue(page.js(style, "ComboBox1", "fontFamily").startswith('"MS Sans Serif"'))
        self.assertEqual(page.js(style, "SpeedButton1", "color"), "rgb(0, 128, 128)")
        self.assertEqual(page.js(style, "Label1", "color"), "rgb(0, 0, 0)")


class DecimalPoint(TypicalRun, PageCase):
    LANGUAGE = "en-US"


class DecimalComma(TypicalRun, PageCase):
    LANGUAGE = "ru-RU"

    def test_choice_read_before_its_rewrite(self):
        # "Расчет" within half a second of a choice reads the stored "1.2",
        # which the comma locale does not take; the rewrite then comes as
        # usual, and the next "Расчет" succeeds.
        page = self.page
        page.choose("ComboBox4", "1.2")
        page.click("Button1")
        boxes = page.wait_dialogs(1)
        self.assertEqual(boxes[0]["text"], "'1.2' is not a valid floating point value.")
        page.wait_value("ComboBox4", "1,2")
        page.click(page.dialog_button("OK"))
        page.wait_dialogs(0)
        self.assertEqual(page.value("Edit1"), "0")
        page.click("Button1")
        page.wait_value("Edit1", "5,5")  # 0.032 * 0.1 * 500 * 1.2 / 0.35 = 5.485...

    def test_typed_comma_in_load_factor(self):
        # "1" completes to "1.1", the "," replaces the completed ".1", and
        # the box ends with "1,15", no list position; it is left as typed.
        page = self.page
        page.focus_with_all_selected("ComboBox4")
        page.keys("1,15")
        self.assertEqual(page.value("ComboBox4"), "1,15")
        self.assertEqual(page.list_position("ComboBox4"), -1)
        page.click("Button1")
        page.wait_value("Edit1", "5,3")  # 0.032 * 0.1 * 500 * 1.15 / 0.35 = 5.257...
        self.assertEqual(page.value("ComboBox4"), "1,15")


class LanguageChange(PageCase):
    """The browser's languages change while the page is open (the user
    reorders them in the settings): the page reads the mark again on
    `languagechange`. Chromium gives no way to change them from outside
    the page, so the page's own navigator.languages is replaced and the
    event raised, as the browser raises it."""
    LANGUAGE = "en-US"

    def change_languages(self, languages):
        self.page.js(
            "Object.defineProperty(navigator, 'languages', {configurable: true, get: () => arguments[0]});"
            "window.dispatchEvent(new Event('languagechange'));", languages)

    def test_the_next_calculation_uses_the_new_mark(self):
        # (languages, the load factor typed or None to keep the "1.1" of the
        # start, then what "Расчет" and the delay show, or the failure text)
        rows = [
            (["ru-RU"], "1,1", "5,0", "5,8", None),
            (["ru-RU"], None, "0", "0", "'1.1' is not a valid floating point value."),
            (["de-DE", "en-US"], "1,1", "5,0", "5,8", None),
        ]
        for languages, load_factor, g1, g, failure in rows:
            with self.subTest(languages=languages, load_factor=load_factor):
                page = self.page
                page.open(self.server.url)
                self.assertEqual(page.js("return document.body.dataset.decimalMark"), ".")
                self.change_languages(languages)
                page.wait_for(lambda: page.js("return document.body.dataset.decimalMark") == ",", "the comma")
                # The texts shown keep the mark they were written with.
                self.assertEqual(page.value("ComboBox4"), "1.1")
                if load_factor:
                    page.replace_text("ComboBox4", load_factor)
                page.click("Button1")
                if failure:
                    boxes = page.wait_dialogs(1)
                    self.assertEqual(boxes[0]["text"], failure)
                    page.click(page.dialog_button("OK"))
                    page.wait_dialogs(0)
                page.wait_value("Edit1", g1)
                page.wait_value("Edit2", g)

    def test_back_to_the_point(self):
        page = self.page
        self.change_languages(["ru-RU"])
        page.wait_for(lambda: page.js("return document.body.dataset.decimalMark") == ",", "the comma")
        self.change_languages(["en-US"])
        page.wait_for(lambda: page.js("return document.body.dataset.decimalMark") == ".", "the point")
        page.click("Button1")
        page.wait_value("Edit1", "5.0")
        page.wait_value("Edit2", "5.8")


if __name__ == "__main__":
    unittest.main()
