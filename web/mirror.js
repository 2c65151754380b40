// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows as a screen reader reads them, mirrored into unseen elements of the page:
// the toolkit draws everything into one canvas, of which a browser can tell its reader nothing.
// The program sends the outline of its windows after every change (app/page/PageMirror.cpp); here
// it becomes a region for the main window, a dialog for each box (an alert dialog for a message),
// headings, paragraphs, tables, progress bars, a live status line that is read at every step,
// and buttons whose press presses the program's. Each element lies over the canvas where the
// program draws what it stands for, so that a screen reader that reads what is under a finger
// finds it there; the mirror is transparent and lets every click through to the canvas. A box
// takes the focus while it is up and gives it back once it closes. The focus on a mirrored
// button is the program's focus too, and every key given to the mirror but Tab, which walks it,
// goes on to the program: Enter on a button does what it does in the window (in a window with a
// default button, presses that one).
"use strict";

globalThis.brindelMirror = (() => {
  const root = document.querySelector("#mirror");
  const canvas = document.querySelector("#qtcanvas");
  // The element of each node the program sent, by the node's id, and what it was made from.
  const elements = new Map();
  const madeFrom = new WeakMap();
  let act = () => {};
  let announcements = 0;
  // The status lines given a text, and those whose text is to come.
  const announced = new WeakSet();
  const coming = new WeakSet();
  let shownFocus = null;
  let boxesUp = false;
  let focusBeforeBoxes = null;

  function start(actOn) {
    act = actOn;
    for (const type of ["keydown", "keyup"])
      root.addEventListener(type, passKey);
    // The character of a key, which the browser gives after the key, presses a focused button:
    // the key has gone to the program, and the focus may have come to the button since.
    root.addEventListener("keypress", (event) => event.preventDefault());
    root.addEventListener("focusin", (event) => {
      if (event.target.tagName === "BUTTON")
        act(Number(event.target.dataset.id), false);
    });
  }

  function passKey(event) {
    if (event.key === "Tab")
      return;
    event.preventDefault();
    event.stopPropagation();
    canvas.dispatchEvent(new KeyboardEvent(event.type, {
      key: event.key, code: event.code, location: event.location, repeat: event.repeat,
      altKey: event.altKey, ctrlKey: event.ctrlKey, shiftKey: event.shiftKey,
      metaKey: event.metaKey, bubbles: true, cancelable: true}));
  }

  function show(json) {
    const outline = JSON.parse(json);
    const focusWasInMirror = root.contains(document.activeElement);
    document.documentElement.lang = outline.language;
    const seen = new Set();
    const scale = canvas.clientWidth / outline.screen[2];
    const screen = { rect: outline.screen, scale };
    place(root, outline.windows.map((window) => made(window, seen, screen)));
    for (const id of [...elements.keys()])
      if (!seen.has(id))
        elements.delete(id);
    announce(outline.announcements);
    describeCanvas(outline.windows[0]);
    followFocus(outline.windows, focusWasInMirror);
    document.dispatchEvent(new Event("brindel-mirrored"));
  }

  // The element of `node`, the one made before when its kind is the same, made up to date, over
  // the canvas where the program draws the node within `parent`.
  function made(node, seen, parent) {
    seen.add(node.id);
    const placed = { rect: node.rect, scale: parent.scale };
    const children = (node.children || []).map((child) => made(child, seen, placed));
    let element = elements.get(node.id);
    const { children: _, focused: __, ...own } = node;
    const signature = JSON.stringify([own, parent.rect, parent.scale]);
    if (!element || madeFrom.get(element).kind !== node.kind) {
      element = makeElement(node);
      elements.set(node.id, element);
    } else if (madeFrom.get(element).signature === signature) {
      if (node.children)
        place(container(element), children);
      return element;
    }
    madeFrom.set(element, { kind: node.kind, signature });
    fill(element, node);
    if (node.children)
      place(container(element), children);
    const [x, y, width, height] = node.rect;
    Object.assign(element.style, {
      left: `${(x - parent.rect[0]) * parent.scale}px`, top: `${(y - parent.rect[1]) * parent.scale}px`,
      width: `${width * parent.scale}px`, height: `${height * parent.scale}px`});
    if (node.kind === "dialog" || node.kind === "alert")
      setAttribute(element, "aria-describedby", children.filter((child) => child.tagName === "P")
                                                        .map((child) => child.id).join(" "));
    return element;
  }

  const tags = { window: "section", dialog: "div", alert: "div", group: "section",
                 status: "div", text: "p", button: "button", value: "p", progress: "div",
                 table: "div" };

  function makeElement(node) {
    const element = document.createElement(tags[node.kind]);
    element.id = `mirror-${node.id}`;
    element.dataset.kind = node.kind;
    element.dataset.id = node.id;
    if (node.kind === "button") {
      element.type = "button";
      element.addEventListener("click", () => {
        if (element.getAttribute("aria-disabled") !== "true")
          act(node.id, true);
      });
    } else if (node.kind === "dialog" || node.kind === "alert") {
      element.setAttribute("role", node.kind === "alert" ? "alertdialog" : "dialog");
      element.tabIndex = -1;
      element.append(document.createElement("div"));
    } else if (node.kind === "status") {
      element.setAttribute("role", "status");
    } else if (node.kind === "group") {
      element.setAttribute("role", "group");
    } else if (node.kind === "progress") {
      element.setAttribute("role", "progressbar");
    } else if (node.kind === "table") {
      // The table in a box of its place, which it would outgrow; named a table, as one laid out
      // unseen would otherwise be guessed to be one for layout only.
      const table = document.createElement("table");
      table.setAttribute("role", "table");
      element.append(table);
    }
    if (node.kind === "window" || node.kind === "group") {
      const heading = document.createElement(node.kind === "window" ? "h1" : "h2");
      element.append(heading, document.createElement("div"));
    }
    return element;
  }

  // Where a container's children go: after its heading or other parts of its own.
  function container(element) {
    return element.lastElementChild;
  }

  function fill(element, node) {
    const name = node.name || "";
    setAttribute(node.kind === "table" ? element.firstElementChild : element, "aria-description",
                 node.description);
    switch (node.kind) {
      case "window":
      case "group":
        element.firstElementChild.textContent = name;
        setAttribute(element, "aria-label", name || null);
        break;
      case "dialog":
      case "alert":
        setAttribute(element, "aria-label", name);
        setAttribute(element, "aria-modal", node.modal ? "true" : null);
        break;
      case "button":
        element.textContent = name;
        setAttribute(element, "aria-disabled", node.disabled ? "true" : null);
        break;
      case "value":
        element.textContent = `${name} ${node.value || ""}`.trim();
        break;
      case "progress":
        setAttribute(element, "aria-label", name);
        for (const key of ["value", "min", "max"])
          setAttribute(element, `aria-value${key === "value" ? "now" : key}`, String(node[key]));
        break;
      case "table":
        fillTable(element.firstElementChild, node);
        break;
      case "status":
        // Filled by announce(), so that a new text is read even where it reads as the last.
        element.dataset.text = name;
        break;
      default:
        element.textContent = name;
    }
  }

  function fillTable(table, node) {
    const named = node.rows.some((row) => row.name);
    const row = (cells) => {
      const line = document.createElement("tr");
      line.append(...cells);
      return line;
    };
    const cell = (tag, text, scope) => {
      const made = document.createElement(tag);
      made.textContent = text;
      if (scope)
        made.scope = scope;
      return made;
    };
    const caption = cell("caption", node.name || "");
    const head = document.createElement("thead");
    head.append(row([...(named ? [cell("td", "")] : []),
                     ...node.columns.map((column) => cell("th", column, "col"))]));
    const body = document.createElement("tbody");
    body.append(...node.rows.map((line) => row([
        ...(named ? [cell("th", line.name, "row")] : []),
        ...line.cells.map((text) => cell("td", text))])));
    table.replaceChildren(caption, head, body);
  }

  function setAttribute(element, name, value) {
    if (value === undefined || value === null || value === "")
      element.removeAttribute(name);
    else if (element.getAttribute(name) !== value)
      element.setAttribute(name, value);
  }

  // Makes `children` the children of `parent`, in this order, moving only those out of place.
  function place(parent, children) {
    children.forEach((child, index) => {
      if (parent.children[index] !== child)
        parent.insertBefore(child, parent.children[index] || null);
    });
    while (parent.children.length > children.length)
      parent.lastElementChild.remove();
  }

  // The status line is read whenever the program announces it. A screen reader reads a live
  // region's text as it changes: not the text a region comes with, nor a text as the one before.
  // So a new region gets its text, and a text as before comes back after being taken out, only
  // once the browser has told the reader of the change before; newer texts wait for that. The
  // first line is thus read once the program is up, however the reader took the canvas's focus
  // while the page loaded.
  function announce(count) {
    for (const status of root.querySelectorAll("[role=status]")) {
      const text = status.dataset.text;
      const fresh = !announced.has(status);
      if (coming.has(status) || (!fresh && status.textContent === text && count === announcements))
        continue;
      announced.add(status);
      if (fresh || status.textContent === text) {
        status.textContent = "";
        coming.add(status);
        afterTold(() => {
          coming.delete(status);
          status.textContent = status.dataset.text;
        });
      } else {
        status.textContent = text;
      }
    }
    announcements = count;
  }

  // Runs `then` once the browser has told a screen reader of what changed before: it does so as
  // it draws the page and when it is idle after, which may be long after the change while the
  // program keeps it busy. (A browser that cannot call back when idle waits a tenth of a second.)
  function afterTold(then) {
    const idle = globalThis.requestIdleCallback ?? ((call) => setTimeout(call, 100));
    requestAnimationFrame(() => requestAnimationFrame(() => idle(then)));
  }

  // The canvas reads as the main window. Once the focus has left it, it is also described by the
  // status line, so that coming back to it (a box closing) tells where the program stands; not
  // before, as the first line is read from the status line itself, and is to be heard once.
  function describeCanvas(window) {
    if (!window)
      return;
    setAttribute(canvas, "aria-label", window.name);
    const status = elements.get(window.id)?.querySelector("[role=status]");
    if (status)
      status.id = "mirror-status";
  }
  canvas.addEventListener("blur", () => setAttribute(canvas, "aria-describedby", "mirror-status"),
                          { once: true });

  // A box that opens takes the focus, on the button the program's focus is on; the focus goes
  // back where it was once the last box has closed. Within the mirror the focus follows the
  // program's.
  function followFocus(windows, focusWasInMirror) {
    const boxes = windows.filter((window) => window.kind !== "window");
    const focused = focusedNode(windows[windows.length - 1]);
    const target = focused && elements.get(focused.id);
    if (boxes.length && !boxesUp)
      focusBeforeBoxes = focusWasInMirror ? null : document.activeElement;
    if (boxes.length) {
      const box = elements.get(boxes[boxes.length - 1].id);
      if (!box.contains(document.activeElement) || focused?.id !== shownFocus)
        (target && box.contains(target) ? target : box).focus();
    } else if (boxesUp) {
      const back = focusBeforeBoxes?.isConnected ? focusBeforeBoxes : target;
      if (back && (focusWasInMirror || document.activeElement === document.body))
        back.focus();
      focusBeforeBoxes = null;
    } else if (focusWasInMirror && focused?.id !== shownFocus && target?.tagName === "BUTTON") {
      target.focus();
    }
    boxesUp = boxes.length > 0;
    shownFocus = focused?.id ?? null;
  }

  function focusedNode(node) {
    if (!node)
      return null;
    if (node.focused)
      return node;
    for (const child of node.children || []) {
      const found = focusedNode(child);
      if (found)
        return found;
    }
    return null;
  }

  return { start, show };
})();
