"""The page as assistive technology gets it, read from the browser's
accessibility tree: every field named by its label, the hints as
descriptions, the results read whole, the boxes as alert dialogs named by
their caption and described by their text."""

import unittest

from page_case import PageCase
from web_page import APPLICATION_TITLE


class AccessibilityTree(PageCase):
    def ax_node(self, selector):
        """The accessibility node of the first element that selector finds."""
        page = self.page
        root = page.cdp("DOM.getDocument", depth=0)["root"]["nodeId"]
        node = page.cdp("DOM.querySelector", nodeId=root, selector=selector)["nodeId"]
        self.assertTrue(node, selector)
        ax = page.cdp("Accessibility.getPartialAXTree", nodeId=node, fetchRelatives=False)["nodes"]
        return ax[0]

    def read(self, selector):
        node = self.ax_node(selector)
        field = lambda key: " ".join(str(node.get(key, {}).get("value", "")).split())
        return {"role": field("role"), "name": field("name"), "description": field("description"),
                "ignored": node.get("ignored", False)}

    def value(self, selector):
        return self.ax_node(selector).get("value", {}).get("value")

    def test_controls(self):
        # control, role, name, description
        rows = [
            ("ComboBox1", "combobox", "Высота, hб, мм", ""),
            ("ComboBox2", "combobox", "Ширина, bб, мм", ""),
            ("ComboBox3", "combobox", "Плотность, p, кг/м3", ""),
            ("ComboBox4", "combobox", "Коэф по нагр, Yf", ""),
            ("ComboBox5", "combobox", "Шаг, Sб, мм", ""),
            ("ComboBox6", "combobox", "Угол кровли", "выбрать"),
            ("Edit1", "textbox", "Вес обрешетки, g1, кг/м2", ""),
            ("Edit2", "textbox", "Вес обрешетки в плане, g, кг/м2", ""),
            ("Button1", "button", "Расчет", ""),
            ("SpeedButton1", "button", "Velmor", "Мой сайт"),
        ]
        for name, role, label, hint in rows:
            with self.subTest(control=name):
                self.assertEqual(self.read("#" + name),
                                 {"role": role, "name": label, "description": hint, "ignored": False})

    def test_lists(self):
        self.page.click("ComboBox6-button")
        self.page.wait_for(lambda: self.page.list_open("ComboBox6"), "the list to open")
        self.assertEqual(self.read("#ComboBox6-list")["role"], "listbox")
        option = self.read("#ComboBox6-option-6")
        self.assertEqual((option["role"], option["name"]), ("option", "45"))

    def test_results_read_whole(self):
        page = self.page
        page.click("Button1")
        page.wait_value("Edit2", "5.8")
        self.assertEqual((self.value("#Edit1"), self.value("#Edit2")), ("5.0", "5.8"))
        self.assertEqual(self.value("#ComboBox4"), "1.1")

    def test_boxes_are_alert_dialogs(self):
        page = self.page
        # what brings the box up, then its text
        rows = [
            ("a failure", lambda: (page.replace_text("ComboBox5", "0"), page.click("Button1")),
             "Floating point division by zero."),
            ("the greeting", lambda: page.click("SpeedButton1"), "Приглашаю к себе."),
        ]
        for what, show, text in rows:
            with self.subTest(box=what):
                page.reload()
                show()
                page.wait_dialogs(1)
                self.assertEqual(self.read("dialog[open]"),
                                 {"role": "alertdialog", "name": APPLICATION_TITLE, "description": text,
                                  "ignored": False})
                # The page behind is out of reach while the box is up.
                behind = self.ax_node("#Button1")
                self.assertTrue(behind.get("ignored"))
                self.assertIn("activeModalDialog", [r["name"] for r in behind.get("ignoredReasons", [])])
                page.click(page.dialog_button("OK"))
                page.wait_dialogs(0)
                for handle in page.driver.window_handles:
                    if handle != page.main_handle:
                        page.driver.switch_to.window(handle)
                        page.driver.close()
                page.driver.switch_to.window(page.main_handle)


if __name__ == "__main__":
    unittest.main()
