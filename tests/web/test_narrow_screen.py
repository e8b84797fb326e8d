"""A screen narrower than the window: the page scales the window to fit the
width, all of it seen without scrolling sideways, and it works by taps."""

import unittest

from page_case import PageCase


class NarrowScreen(PageCase):
    WINDOW_SIZE = (360, 740)

    def test_scaled_to_fit_the_width(self):
        page = self.page
        # width, height of the screen in CSS pixels
        rows = [(360, 740), (320, 568), (280, 653)]
        for width, height in rows:
            with self.subTest(screen="%dx%d" % (width, height)):
                page.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                         deviceScaleFactor=2, mobile=True)
                page.reload()
                box = page.js("""
                    const r = document.getElementById('Window').getBoundingClientRect();
                    const b = document.getElementById('Button1').getBoundingClientRect();
                    return {left: r.left, right: r.right, width: r.width,
                            viewport: document.documentElement.clientWidth,
                            scroll: document.documentElement.scrollWidth,
                            buttonRight: b.right};""")
                self.assertEqual(box["viewport"], width)
                self.assertGreaterEqual(box["left"], -0.5)
                self.assertLessEqual(box["right"], width + 0.5)
                self.assertLessEqual(box["scroll"], width)
                self.assertLessEqual(box["buttonRight"], width + 0.5)
                # Scaled to fit, not shrunk beyond it: the window takes most of the width.
                self.assertGreaterEqual(box["width"], 0.8 * width)
                page.click("Button1")
                page.wait_value("Edit2", "5.8")
                page.choose("ComboBox6", "45")
                page.wait_value("Edit2", "7.1")
        page.cdp("Emulation.clearDeviceMetricsOverride")


if __name__ == "__main__":
    unittest.main()
