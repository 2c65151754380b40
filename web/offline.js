// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page for visits without a network (service-worker.js), where the browser allows a
// service worker: a page served over https, or from the machine itself.
"use strict";

if ("serviceWorker" in navigator && isSecureContext)
  navigator.serviceWorker.register("service-worker.js").catch(() => {});
