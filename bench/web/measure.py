#!/usr/bin/python3
"""The page's figures (docs/performance.md): its transfer size, every file
of the folder as it ships compressed with gzip and with brotli, and its time
to the first usable window in headless Chromium beside a plain page with the
same eighteen controls and no logic (plain.html), measured in the same run,
taking turns, as a ratio.

  bench/web/measure.py <page folder> [runs]

A start is one first visit: the origin's data (service worker, caches) and
the browser's cache cleared, the page opened, and the time from the start
of the navigation to the moment the page marks itself ready (body
data-ready="1": the module loaded, the window built, the focus in its first
box), as the page's own clock tells it.
"""

import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import web_page  # noqa: E402

# Set before any script of the page runs: the moment body gets data-ready.
READY_WATCH = """
new MutationObserver((changes, observer) => {
    if (document.body && document.body.dataset.ready === '1') {
        window.bwReadyAt = performance.now();
        observer.disconnect();
    }
}).observe(document, {attributes: true, subtree: true, childList: true});
"""


def sizes(folder):
    rows = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        data = open(path, "rb").read()
        compressed_gzip = len(gzip.compress(data, compresslevel=9, mtime=0))
        compressed_brotli = None
        if shutil.which("brotli"):
            compressed_brotli = len(subprocess.run(["brotli", "-c", "-q", "11", path],
                                                   check=True, capture_output=True).stdout)
        rows.append((name, len(data), compressed_gzip, compressed_brotli))
    return rows


def start_time(browser, url):
    browser.driver.get("about:blank")
    origin = url.rstrip("/")
    browser.cdp("Storage.clearDataForOrigin", origin=origin, storageTypes="all")
    browser.cdp("Network.clearBrowserCache")
    browser.open(url)
    browser.wait_for(lambda: browser.js("return window.bwReadyAt !== undefined"), "the ready time")
    return browser.js("""
        const nav = performance.getEntriesByType('navigation')[0];
        const wasm = performance.getEntriesByType('resource').find(r => r.name.endsWith('.wasm'));
        return {ready: window.bwReadyAt, parsed: nav.domContentLoadedEventEnd,
                wasm: wasm ? wasm.responseEnd : null};""")


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    rows = sizes(folder)
    total = [sum(r[i] or 0 for r in rows) for i in (1, 2, 3)]
    print("Transfer size of %s:" % os.path.basename(os.path.normpath(folder)))
    print("  %-22s %9s %9s %9s" % ("file", "bytes", "gzip -9", "brotli 11"))
    for name, raw, gz, br in rows:
        print("  %-22s %9d %9d %9s" % (name, raw, gz, br if br is not None else "-"))
    print("  %-22s %9d %9d %9s" % ("all files", total[0], total[1],
                                   total[2] if rows[0][3] is not None else "-"))

    plain = tempfile.mkdtemp(prefix="bw-plain-")
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "plain.html"),
                os.path.join(plain, "index.html"))
    times = {"page": [], "plain": []}
    try:
        with web_page.PageServer(folder) as page_server, web_page.PageServer(plain) as plain_server:
            browser = web_page.Browser("ru-RU")
            try:
                browser.cdp("Network.enable")
                browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=READY_WATCH)
                # One start of each not counted: the browser's own first-run work.
                start_time(browser, page_server.url)
                start_time(browser, plain_server.url)
                for _ in range(runs):
                    times["page"].append(start_time(browser, page_server.url))
                    times["plain"].append(start_time(browser, plain_server.url))
            finally:
                browser.quit()
    finally:
        shutil.rmtree(plain, ignore_errors=True)
    ready = {k: [t["ready"] for t in v] for k, v in times.items()}
    page, base = statistics.median(ready["page"]), statistics.median(ready["plain"])
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    print("Time to the first usable window, headless Chromium, first visit, median of %d "
          "(%d cores, load average %.1f):" % (runs, cores, os.getloadavg()[0]))
    print("  the page   %7.1f ms  (min %.1f, max %.1f)" % (page, min(ready["page"]), max(ready["page"])))
    print("  plain page %7.1f ms  (min %.1f, max %.1f)" % (base, min(ready["plain"]), max(ready["plain"])))
    print("  ratio      %7.2f" % (page / base))
    print("Where the page's time goes (medians): parsed (DOMContentLoaded) %.1f ms, module file received "
          "%.1f ms, ready %.1f ms" % (statistics.median(t["parsed"] for t in times["page"]),
                                       statistics.median(t["wasm"] or 0 for t in times["page"]), page))


if __name__ == "__main__":
    main()
