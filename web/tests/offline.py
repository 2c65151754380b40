# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A student without a network: the page visited once with one, then opened with the network gone
# (the web server stopped, and Chromium told it is offline). The service worker must have kept
# the page and both programs in a cache named by the version, Chromium must offer to install the
# page as an app, and the program must start and answer its first key, from the cache alone.
import time

from playing import LESSON, START_TIMEOUT, settle, transcript_only, wait_for_lines, wait_until

KEPT = """navigator.serviceWorker.ready
    .then(() => caches.keys())
    .then((names) => Promise.all(names.map((name) => caches.open(name)
        .then((cache) => cache.keys())
        .then((requests) => [name, requests.map((request) => request.url)]))))"""
PROGRAM_FILES = ("Brindel_w.html", "Brindel_w.wasm", "Brindel_r.html", "Brindel_r.wasm")


async def offline_start(browser, base, server, version):
    """(failures, seconds from opening the program's page offline to its first window)."""
    where = f"{browser.name} without a network"
    await browser.open(f"{base}/index.html")

    async def kept():
        caches = await browser.evaluate(KEPT) or []
        return caches if any(all(any(url.endswith("/" + file) for url in urls)
                                 for file in PROGRAM_FILES) for _, urls in caches) else None

    await wait_until(kept, "the service worker to keep the page and both programs",
                     START_TIMEOUT, poll=0.5)
    failures = []
    names = [name for name, _ in await kept()]
    if len(names) != 1 or not names[0].startswith(f"brindel-{version}-"):
        failures.append(f"{where}: the page is kept in {names}, not in one cache named by the "
                        f"version {version}")
    errors = await browser.installability_errors()
    if errors:
        failures.append(f"{where}: Chromium would not install the page as an app: {errors}")

    server.terminate()
    server.wait()
    await browser.go_offline()
    logged = lambda: transcript_only(browser.logged())
    browser.lines.clear()
    opened = time.monotonic()
    await browser.open(f"{base}/Brindel_w.html?seed={LESSON}&transcript")
    shown = await wait_for_lines(logged, 0, "Brindel_w to start without a network", START_TIMEOUT)
    await settle(logged)
    before = len(logged())
    await browser.press("Enter")
    await wait_for_lines(logged, before, "Brindel_w's first step without a network")
    if "cycle 1, step 1" not in logged():
        failures.append(f"{where}: the first step did not show: {logged()}")
    if browser.errors:
        failures.append(f"{where}: the console holds errors: {browser.errors}")
    return failures, shown - opened
