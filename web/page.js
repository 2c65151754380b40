// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the program's canvas, for every screen a student may have:
// - The window fills the page. Where the page is narrower than the window's design, the program
//   draws the window smaller to show it whole (app/page/PageFit.cpp), and the window keeps the
//   design's proportions rather than stretching tall; where it would be too small to read, the
//   page says so under it, and how to make it larger.
// - On a touch screen, which has no Backspace, F1 or L, the page has buttons of its own for the
//   step back, the help and the law window, beside the window; each gives the program its key.
// - Two fingers enlarge the page, as on any page, for a student who needs it larger.
"use strict";

(() => {
  const stage = document.querySelector("#stage");
  const drawn = document.querySelector("#window");
  // The window's design size, in pixels (app/WindowDesign.h, written into the page).
  const design = { width: Number(drawn.dataset.designWidth),
                   height: Number(drawn.dataset.designHeight) };
  // Drawn smaller than this share of its design, the window's text is too small to read.
  const readable = 0.6;
  const canvas = document.querySelector("#qtcanvas");
  const controls = document.querySelector("#controls");
  const notice = document.querySelector("#notice");
  document.body.classList.toggle("touch", navigator.maxTouchPoints > 0);

  function layout() {
    const across = innerWidth > innerHeight;
    stage.classList.toggle("across", across);
    notice.classList.toggle("across", across);
    const beside = across ? controls.offsetWidth : controls.offsetHeight;
    const width = stage.clientWidth - (across ? beside : 0);
    const height = stage.clientHeight - (across ? 0 : beside);
    if (width <= 0 || height <= 0)
      return;
    const byWidth = width / design.width;
    const byHeight = height / design.height;
    drawn.style.width = `${width}px`;
    drawn.style.height = byWidth < Math.min(1, byHeight)
        ? `${Math.floor(width * design.height / design.width)}px` : `${height}px`;
    notice.hidden = Math.min(byWidth, byHeight) >= readable;
  }
  new ResizeObserver(layout).observe(stage);
  addEventListener("resize", layout);

  // The toolkit cancels the browser's own handling of every touch on its canvas, which would keep
  // two fingers from enlarging the page. Its cancelling is left out: one finger neither scrolls
  // nor zooms the canvas (its touch-action), so that its taps and drags stay the program's.
  for (const type of ["touchstart", "touchmove", "touchend"]) {
    canvas.addEventListener(type, (event) => { event.preventDefault = () => {}; },
                            { capture: true, passive: true });
  }

  for (const button of document.querySelectorAll("#controls button")) {
    button.addEventListener("click", () => {
      for (const type of ["keydown", "keyup"]) {
        canvas.dispatchEvent(new KeyboardEvent(type, {
          key: button.dataset.key, code: button.dataset.code, bubbles: true,
          cancelable: true}));
      }
    });
  }
})();
