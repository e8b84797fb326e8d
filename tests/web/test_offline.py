"""Offline start: after one visit the page's service worker keeps its files,
and with the network gone (the page's server stopped) the page opens again,
on a reload and in a new visit, and works."""

import unittest

from page_case import PageCase


class Offline(PageCase):
    def test_opens_and_works_with_the_network_gone(self):
        page = self.page
        page.wait_for(lambda: page.js("return navigator.serviceWorker.controller !== null"),
                      "the service worker to take over the page")
        self.server.stop()
        # The network is gone: what is not kept cannot be had.
        failed = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch('not-a-file-of-the-page.txt').then(r => done('answered ' + r.status), () => done('failed'));""")
        self.assertEqual(failed, "failed")
        for visit in ["reload", "new visit"]:
            with self.subTest(visit=visit):
                if visit == "reload":
                    page.reload()
                else:
                    page.driver.get("about:blank")
                    page.open(self.server.url)
                self.assertEqual(page.driver.title, "Вес обрешетки")
                page.click("Button1")
                page.wait_value("Edit1", "5.0")
                page.wait_value("Edit2", "5.8")
                page.choose("ComboBox6", "45")
                page.wait_value("Edit2", "7.1")

    def test_installable(self):
        page = self.page
        manifest = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const link = document.querySelector('link[rel=manifest]');
            fetch(link.href).then(r => r.json()).then(done, e => done(String(e)));""")
        self.assertEqual(manifest["name"], "Вес обрешетки")
        self.assertEqual(manifest["start_url"], "./")
        self.assertEqual(manifest["display"], "standalone")
        self.assertTrue(manifest["icons"])
        errors = page.cdp("Page.getAppManifest").get("errors", [])
        self.assertEqual(errors, [])


if __name__ == "__main__":
    unittest.main()
