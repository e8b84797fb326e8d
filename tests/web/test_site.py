"""The site button: the greeting box, and the site opened in a new tab only
once the greeting has closed, whichever way it was closed; a press dragged
off the button does nothing; the button takes no focus."""

import unittest

from selenium.webdriver.common.keys import Keys

from page_case import PageCase
from web_page import APPLICATION_TITLE, site_address


class SiteButton(PageCase):
    def site_tabs(self):
        """The tabs other than the page's, with the address each was opened for."""
        return [t["url"] for t in self.page.page_targets() if t["targetId"] != self.page_target]

    def setUp(self):
        super().setUp()
        for handle in self.page.driver.window_handles:
            if handle != self.page.main_handle:
                self.page.driver.switch_to.window(handle)
                self.page.driver.close()
        self.page.driver.switch_to.window(self.page.main_handle)
        targets = self.page.page_targets()
        self.assertEqual(len(targets), 1)
        self.page_target = targets[0]["targetId"]

    def test_greeting_then_the_site(self):
        page = self.page
        rows = [
            ("OK clicked", lambda: page.click("Greeting-ok")),
            ("Enter", lambda: page.keys(Keys.ENTER)),
            ("Escape", lambda: page.keys(Keys.ESCAPE)),
            ("its close box", lambda: page.click("Greeting-close")),
        ]
        opened = 0
        for way, close in rows:
            with self.subTest(way=way):
                page.click("SpeedButton1")
                self.assertEqual(page.wait_dialogs(1), [{
                    "kind": "greeting", "role": "alertdialog", "modal": True, "caption": APPLICATION_TITLE,
                    "text": "Приглашаю к себе.", "sign": False, "buttons": ["OK"]}])
                self.assertEqual(len(page.driver.window_handles), 1 + opened)
                close()
                page.wait_dialogs(0)
                opened += 1
                page.wait_for(lambda: len(page.driver.window_handles) == 1 + opened, "the site's tab")
                page.wait_for(lambda: len(self.site_tabs()) == opened and all(self.site_tabs()),
                              "the site's address in its tab")
                self.assertEqual(self.site_tabs(), [site_address()] * opened)
                page.driver.switch_to.window(page.main_handle)
                self.assertEqual(page.focused(), "ComboBox1")

    def test_press_dragged_off_the_button(self):
        page = self.page
        button = page.element("SpeedButton1")
        page.actions().move_to_element(button).click_and_hold().move_by_offset(0, 60).release().perform()
        self.assertEqual(page.open_dialogs(), [])
        # The button was never clicked: a click now greets at once.
        page.click("SpeedButton1")
        self.assertEqual(len(page.wait_dialogs(1)), 1)

    def test_takes_no_focus_and_no_tab_stop(self):
        page = self.page
        page.click("ComboBox3")
        page.click("SpeedButton1")
        page.wait_dialogs(1)
        page.keys(Keys.ESCAPE)
        page.wait_dialogs(0)
        self.assertEqual(page.focused(), "ComboBox3")
        page.driver.switch_to.window(page.main_handle)
        self.assertEqual(page.element("SpeedButton1").get_property("tabIndex"), -1)
        self.assertEqual(page.element("SpeedButton1").text, "Velmor")


if __name__ == "__main__":
    unittest.main()
