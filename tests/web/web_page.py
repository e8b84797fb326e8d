"""The page in a real browser for the browser suites: Debian's Chromium,
headless, driven through chromedriver with Debian's python3-selenium.

  PageServer(folder)        -> the folder served over http on a free port of
                               127.0.0.1 (a secure context, as service
                               workers need), from a thread; stop() cuts it
  Browser(language="ru-RU") -> a new Chromium with a new empty profile whose
                               language (navigator.languages) is that one
  browser.open(server)      -> the page loaded and ready for input
  browser.value("ComboBox4") / browser.list_position("ComboBox6") /
  browser.selection("ComboBox4") -> what the page shows, read from the DOM
  browser.click(...), browser.type(...), browser.keys(...) -> real clicks and
                               key presses, sent through the browser's input

The page's elements are found as web/README.md tells: every control by its
component's name as id, a combo box's list position in its data-item-index,
its button and list as <name>-button and <name>-list, the boxes as open
<dialog> elements with their .caption, .text and buttons.

Settings, from the environment (tests/web/CMakeLists.txt sets them):
  BW_WEB_PAGE       the page's folder, as scripts/package.sh --web ships it
  BW_SITE_ADDRESS   the site address the page was built with
  BW_CHROMIUM       the browser; chromium on PATH when unset
  BW_CHROMEDRIVER   its driver; chromedriver on PATH, else /usr/bin/chromedriver
"""

import functools
import http.server
import os
import shutil
import socket
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# A guard against a hang only: twenty times what the slowest wait of the
# suites takes on a quiet machine (a first visit of the page, its module
# compiled and its service worker installed: up to three seconds).
HANG_GUARD_S = 60

APPLICATION_TITLE = "Вес обрешетки"


def page_folder():
    folder = os.environ.get("BW_WEB_PAGE")
    if not folder or not os.path.isfile(os.path.join(folder, "index.html")):
        raise RuntimeError("BW_WEB_PAGE must name the page's folder (with index.html), not %r" % folder)
    return folder


def site_address():
    return os.environ.get("BW_SITE_ADDRESS", "https://www.example.org/")


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".json": "application/json",
        ".svg": "image/svg+xml",
    }

    def log_message(self, format, *args):
        pass

    def handle(self):
        if not self.server.cut_off:
            super().handle()

    def end_headers(self):
        # Every visit asks the server again; what works without it is only
        # what the page's service worker has kept.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class _Server(http.server.ThreadingHTTPServer):
    """Keeps the connections it has taken, so that cutting the network can
    end them too: the browser opens connections ahead of its requests, and
    one taken before the cut would otherwise still be answered after it."""

    daemon_threads = True

    def __init__(self, *args):
        super().__init__(*args)
        self.cut_off = False
        self._connections = set()
        self._lock = threading.Lock()

    def process_request(self, request, client_address):
        with self._lock:
            if self.cut_off:
                self.shutdown_request(request)
                return
            self._connections.add(request)
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self._lock:
            self._connections.discard(request)
        super().shutdown_request(request)

    def cut(self):
        with self._lock:
            self.cut_off = True
            connections = list(self._connections)
        for connection in connections:
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class PageServer:
    """A static http server of one folder, as any host would serve it."""

    def __init__(self, folder=None):
        handler = functools.partial(_QuietHandler, directory=folder or page_folder())
        self._server = _Server(("127.0.0.1", 0), handler)
        self._hold = None
        self.port = self._server.server_address[1]
        self.url = "http://127.0.0.1:%d/" % self.port
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        """Cuts the network: the port refuses every connection from now on.
        It stays bound, listening to nothing, so that no other server (of a
        suite beside this one) can be given it and answer in its place."""
        if self._server is not None:
            self._server.cut()
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()
            self._server = None
            self._hold = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            self._hold.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            self._hold.bind(("127.0.0.1", self.port))

    def close(self):
        self.stop()
        if self._hold is not None:
            self._hold.close()
            self._hold = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def _which(name, fallback):
    return shutil.which(name) or fallback


class Browser:
    """A headless Chromium of its own, with a new empty profile."""

    def __init__(self, language="en-US", width=800, height=600):
        self.profile = tempfile.mkdtemp(prefix="bw-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = os.environ.get("BW_CHROMIUM") or _which("chromium", "/usr/bin/chromium")
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", "--password-store=basic",
                     "--user-data-dir=" + self.profile, "--lang=" + language,
                     "--window-size=%d,%d" % (width, height)):
            options.add_argument(flag)
        # Chromium will not start as root without it, and it turns off the
        # browser's protection: only for root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        primary = language.split("-")[0]
        options.add_experimental_option("prefs", {"intl.accept_languages": "%s,%s" % (language, primary)})
        service = Service(os.environ.get("BW_CHROMEDRIVER") or _which("chromedriver", "/usr/bin/chromedriver"))
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.driver.set_page_load_timeout(HANG_GUARD_S)
        self.driver.set_script_timeout(HANG_GUARD_S)
        self.main_handle = self.driver.current_window_handle

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    # --- the page ---------------------------------------------------------

    def open(self, url):
        self.driver.get(url)
        self.wait_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_ready()

    def wait_ready(self):
        # The page marks itself ready once its module has loaded and the
        # window is built (web/README.md, "Ready").
        self.wait_for(lambda: self.js("return document.body && document.body.dataset.ready === '1'"),
                      "the page to be ready")

    def wait_for(self, condition, what, timeout=HANG_GUARD_S):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda _: condition(), "waiting for " + what)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def value(self, name):
        return self.element(name).get_property("value")

    def focused(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def selection(self, name):
        """The selected part of a field's text, as [start, end)."""
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return [e.selectionStart, e.selectionEnd];", name)

    def list_options(self, name):
        return self.js("""
            const list = document.getElementById(
                document.getElementById(arguments[0]).getAttribute('aria-controls'));
            return [...list.querySelectorAll('[role=option]')].map(o => o.textContent.trim());
        """, name)

    def list_position(self, name):
        """The combo box's list position, -1 while none is selected."""
        return int(self.element(name).get_attribute("data-item-index"))

    def list_open(self, name):
        return self.element(name).get_attribute("aria-expanded") == "true"

    def list_button(self, name):
        return self.element(name + "-button")

    def option(self, name, text):
        options = self.list_options(name)
        if text not in options:
            raise AssertionError("%s has no entry %r" % (name, text))
        return self.element("%s-option-%d" % (name, options.index(text)))

    # --- input, as a user gives it ----------------------------------------

    def actions(self):
        return ActionChains(self.driver, duration=0)

    def click(self, name_or_element):
        element = self.element(name_or_element) if isinstance(name_or_element, str) else name_or_element
        self.actions().move_to_element(element).click().perform()

    def keys(self, *keys):
        """Key presses to whatever has the focus."""
        self.actions().send_keys(*keys).perform()

    def ctrl(self, key):
        self.actions().key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()

    def focus_with_all_selected(self, name):
        """Clicks into a field and selects its whole text with Ctrl+A."""
        self.click(name)
        self.ctrl("a")

    def replace_text(self, name, text):
        """The field's whole text replaced by typing: Ctrl+A, then the characters."""
        self.focus_with_all_selected(name)
        if text:
            self.keys(text)
        else:
            self.keys(Keys.DELETE)

    def choose(self, name, text):
        """Opens the box's list with its button and clicks the entry."""
        self.click(self.list_button(name))
        self.wait_for(lambda: self.list_open(name), name + "'s list to open")
        self.click(self.option(name, text))

    def wait_value(self, name, expected):
        try:
            self.wait_for(lambda: self.value(name) == expected, "%s to show %r" % (name, expected))
        except Exception:
            raise AssertionError("%s shows %r, not %r" % (name, self.value(name), expected))

    # --- the boxes --------------------------------------------------------

    def open_dialogs(self):
        """The boxes that are up, bottom first: their kind, role, caption,
        text, whether they show the error sign, and their buttons' captions."""
        return self.js("""
            const text = (d, selector) => {
                const e = d.querySelector(selector);
                if (!e) return null;
                return [...e.childNodes].filter(n => n.nodeName !== 'BUTTON')
                                        .map(n => n.textContent).join('').trim();
            };
            return [...document.querySelectorAll('dialog[open]')].map(d => ({
                kind: d.id === 'Greeting' ? 'greeting' : d.classList.contains('failure-box') ? 'failure' : d.id,
                role: d.getAttribute('role'),
                modal: d.matches(':modal'),
                caption: text(d, '.caption'),
                text: text(d, '.text'),
                sign: d.querySelector('.error-sign') !== null,
                buttons: [...d.querySelectorAll('button')].filter(b => !b.closest('.caption'))
                                                         .map(b => b.textContent.trim()),
            }));
        """)

    def wait_dialogs(self, count):
        self.wait_for(lambda: len(self.open_dialogs()) == count, "%d box(es) to be up" % count)
        return self.open_dialogs()

    def dialog_button(self, text="OK"):
        """A button of the top box: "OK", or "close" for its close box."""
        dialogs = self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]")
        if text == "close":
            return dialogs[-1].find_element(By.CSS_SELECTOR, ".caption button")
        for button in dialogs[-1].find_elements(By.TAG_NAME, "button"):
            if button.text.strip() == text:
                return button
        raise AssertionError("the top box has no button %r" % text)

    # --- what the browser itself knows ------------------------------------

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def clipboard_text(self):
        origin = self.js("return location.origin")
        self.cdp("Browser.grantPermissions", origin=origin,
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, e => done('clipboard: ' + e));")

    def page_targets(self):
        return [t for t in self.cdp("Target.getTargets")["targetInfos"] if t["type"] == "page"]


def mark_of(language):
    """The decimal mark that language writes, "." or ","."""
    return {"en-US": ".", "ru-RU": ","}[language]


def local(text, mark):
    """A number text written with "." as it reads where the mark is mark."""
    return text.replace(".", mark)


class Recorder:
    """What the page shows over time, read in the page itself: the user's
    input events as the browser stamped them (keydown, click), and every
    change of the named fields' texts and of the number of boxes up, with the
    time it was first seen. Times are the page's performance.now(), in ms; a
    change is seen at most a few milliseconds after it is made, never
    before."""

    def __init__(self, browser, names):
        self.browser = browser
        browser.js("""
            const names = arguments[0];
            const log = [];
            window.bwRecorder = log;
            const read = () => Object.fromEntries(names.map(n => [n, document.getElementById(n).value])
                .concat([['boxes', String(document.querySelectorAll('dialog[open]').length)]]));
            let last = read();
            for (const type of ['keydown', 'click']) {
                document.addEventListener(type, e => log.push(
                    {t: e.timeStamp, what: type, target: e.target.id || '', key: e.key || ''}), true);
            }
            (function poll() {
                const now = read();
                for (const n in now) {
                    if (now[n] !== last[n]) log.push({t: performance.now(), what: n, value: now[n]});
                }
                last = now;
                setTimeout(poll, 1);
            })();
        """, list(names))

    def log(self):
        return self.browser.js("return window.bwRecorder")

    def changes(self, what):
        return [entry for entry in self.log() if entry["what"] == what]

    def inputs(self, what):
        return [entry for entry in self.log() if entry["what"] == what]
