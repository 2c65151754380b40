// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page, both programs and what they show, kept for visits without a network. Everything is
// fetched once, when the worker is installed, into a cache named after this version of the page
// and its files; a new version is a new worker, which fills a cache of its own at the next visit
// with a network, takes over and drops the old cache. A request is answered from the cache where
// it holds the file (a program's page whatever its address asks of the lesson), else from the
// network.
"use strict";

const cacheName = "@CACHE@";
const files = @FILES@;

self.addEventListener("install", (event) => {
  // Fetched anew, not taken from the browser's own cache, which may hold an older version.
  event.waitUntil(caches.open(cacheName)
      .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(caches.open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request)));
});
