"""The two half-second delays as the page shows them: g half a second after
"Расчет" or a change of the angle, a burst of changes recomputing g once,
the load-factor rewrite half a second after a choice, and a pending delay
doing its work while a box is up. Times come from the page's own clock: the
browser's stamp of the user's input and the moment a change was first seen,
which is never before it was made."""

import unittest

from selenium.webdriver.common.keys import Keys

from page_case import PageCase
from web_page import Recorder

DELAY_MS = 500


def firings(armings):
    """When a delay fires, given the times it is armed: an arming while it is
    armed changes nothing; it fires DELAY_MS after the arming that started it."""
    fired = []
    due = None
    for t in sorted(armings):
        if due is not None and t >= due:
            fired.append(due)
            due = None
        if due is None:
            due = t + DELAY_MS
    if due is not None:
        fired.append(due)
    return fired


class Timer1(PageCase):
    def test_g_half_a_second_after_calculation(self):
        page = self.page
        record = Recorder(page, ["Edit1", "Edit2"])
        page.click("Button1")
        page.wait_value("Edit2", self.local("5.8"))
        click = [e for e in record.inputs("click") if e["target"] == "Button1"]
        edit1, edit2 = record.changes("Edit1"), record.changes("Edit2")
        self.assertEqual(len(click), 1)
        self.assertEqual([e["value"] for e in edit1], [self.local("5.0")])
        self.assertEqual([e["value"] for e in edit2], [self.local("5.8")])
        self.assertGreaterEqual(edit2[0]["t"] - click[0]["t"], DELAY_MS)
        self.assertLess(edit1[0]["t"], edit2[0]["t"])

    def test_a_burst_of_angle_changes(self):
        # Three steps down the angle list in one go: g is recomputed once for
        # every firing of the delay the steps arm, with the cosine of the last
        # step made by then; it ends with g for the last angle.
        page = self.page
        page.replace_text("Edit1", "10")
        page.focus_with_all_selected("ComboBox6")
        record = Recorder(page, ["Edit2", "ComboBox6"])
        page.keys(Keys.DOWN, Keys.DOWN, Keys.DOWN)   # "30" -> 35, 40, 45
        page.wait_value("Edit2", self.local("14.1"))  # 10 / 0.707 = 14.144...
        keys = [e["t"] for e in record.inputs("keydown") if e["key"] == "ArrowDown"]
        self.assertEqual(len(keys), 3)
        expected = firings(keys)
        writes = record.changes("Edit2")
        # A firing within a few ms of a step may see that step or not.
        close_calls = any(abs(f - k) < 20 for f in expected for k in keys)
        if not close_calls:
            self.assertEqual(len(writes), len(expected), (keys, writes))
        for fired, write in zip(expected, writes):
            self.assertGreaterEqual(write["t"], fired - 1)
        self.assertEqual(writes[-1]["value"], self.local("14.1"))
        if keys[-1] - keys[0] < DELAY_MS - 20:
            self.assertEqual([w["value"] for w in writes], [self.local("14.1")])

    def test_angle_before_first_calculation(self):
        page = self.page
        record = Recorder(page, ["Edit2"])
        page.choose("ComboBox6", "45")
        page.wait_value("Edit2", self.local("0.0"))
        clicks = [e for e in record.inputs("click") if e["target"].startswith("ComboBox6-option")]
        self.assertEqual(len(clicks), 1)
        self.assertGreaterEqual(record.changes("Edit2")[0]["t"] - clicks[0]["t"], DELAY_MS)


class Timer2(PageCase):
    LANGUAGE = "ru-RU"

    def test_rewrite_half_a_second_after_a_choice(self):
        page = self.page
        record = Recorder(page, ["ComboBox4"])
        page.choose("ComboBox4", "1.3")
        page.wait_value("ComboBox4", "1,3")
        click = [e for e in record.inputs("click") if e["target"].startswith("ComboBox4-option")]
        texts = record.changes("ComboBox4")
        self.assertEqual([e["value"] for e in texts], ["1.3", "1,3"])
        self.assertGreaterEqual(texts[1]["t"] - click[0]["t"], DELAY_MS)

    def test_rewrite_comes_from_the_first_change_since_the_last(self):
        # "1" completes to "1.1" (position 0) and arms the delay; "2" makes
        # "12", no entry; the rewrite 500 ms after the "1" finds no position
        # and leaves the text as typed.
        page = self.page
        page.focus_with_all_selected("ComboBox4")
        record = Recorder(page, ["ComboBox4"])
        page.keys("1")
        self.assertEqual(page.value("ComboBox4"), "1.1")
        page.keys("2")
        self.assertEqual(page.value("ComboBox4"), "12")
        page.click("Button1")
        page.wait_value("Edit1", "54,9")  # 0.032 * 0.1 * 500 * 12 / 0.35 = 54.857...
        self.assertEqual(page.value("ComboBox4"), "12")
        self.assertEqual([e["value"] for e in record.changes("ComboBox4")], ["1.1", "12"])


class NestedInBoxes(PageCase):
    def test_g_recomputed_while_a_failure_box_is_up(self):
        # A bad entry, a change of the angle, and "Расчет" within half a
        # second: the box is up when the delay fires, and g is recomputed
        # from the g1 still shown.
        page = self.page
        page.replace_text("Edit1", "10")
        page.replace_text("ComboBox1", "abc")
        page.focus_with_all_selected("ComboBox6")
        record = Recorder(page, ["Edit2"])
        button = page.element("Button1")
        page.actions().send_keys(Keys.DOWN).move_to_element(button).click().perform()  # 35, then Расчет
        page.wait_value("Edit2", self.local("12.2"))  # 10 / 0.819
        key = [e["t"] for e in record.inputs("keydown") if e["key"] == "ArrowDown"][0]
        click = [e["t"] for e in record.inputs("click") if e["target"] == "Button1"][0]
        if click - key >= DELAY_MS - 20:
            self.skipTest("the press came %.0f ms after the change, too late to find the delay armed" % (click - key))
        boxes = record.changes("boxes")
        write = record.changes("Edit2")[0]["t"]
        self.assertTrue(boxes and boxes[0]["value"] == "1" and boxes[0]["t"] <= write, record.log())
        self.assertEqual(len(page.open_dialogs()), 1)
        self.assertEqual(page.value("Edit1"), "10")

    def test_g_recomputed_while_the_greeting_is_up(self):
        page = self.page
        record = Recorder(page, ["Edit2"])
        page.actions().move_to_element(page.element("Button1")).click() \
            .move_to_element(page.element("SpeedButton1")).click().perform()
        page.wait_value("Edit2", self.local("5.8"))
        clicks = {e["target"]: e["t"] for e in record.inputs("click")}
        if clicks["SpeedButton1"] - clicks["Button1"] >= DELAY_MS - 20:
            self.skipTest("the greeting came too late to be up when the delay fired")
        boxes = record.changes("boxes")
        self.assertTrue(boxes and boxes[0]["t"] <= record.changes("Edit2")[0]["t"], record.log())
        self.assertEqual([d["kind"] for d in page.open_dialogs()], ["greeting"])
        self.assertEqual(len(page.driver.window_handles), 1)  # the site only once it has closed


if __name__ == "__main__":
    unittest.main()
