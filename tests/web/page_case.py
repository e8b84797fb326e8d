"""A browser suite's frame: one page server and one browser for each class,
the page opened afresh for every test, as a user who has just started it.

  class Suite(PageCase):          LANGUAGE = "ru-RU" for a decimal comma,
      def test_x(self): ...       WINDOW_SIZE = (360, 740) for a phone
"""

import unittest

import web_page


class PageCase(unittest.TestCase):
    LANGUAGE = "en-US"
    WINDOW_SIZE = (800, 600)

    @classmethod
    def setUpClass(cls):
        cls.server = web_page.PageServer()
        try:
            cls.browser = web_page.Browser(cls.LANGUAGE, *cls.WINDOW_SIZE)
        except Exception:
            cls.server.close()
            raise
        cls.mark = web_page.mark_of(cls.LANGUAGE)

    @classmethod
    def tearDownClass(cls):
        try:
            cls.browser.quit()
        finally:
            cls.server.close()

    def setUp(self):
        self.page = self.browser
        self.page.open(self.server.url)

    def local(self, text):
        """text, written with ".", as the page writes it in this class's locale."""
        return web_page.local(text, self.mark)
