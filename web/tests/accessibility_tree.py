# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The page as a screen reader gets it from Chromium: its accessibility tree, read through the
# DevTools protocol into the lines the program's transcript writes of its window (the description
# line, the button, the tables and the charts) and the text of a box that is up, so that what a
# blind student hears can be compared with what the window shows after every action.
import re

# The names a table and a chart have in the page, by the names the transcript gives them.
TABLES = {"Tabulka 1": "table 1", "Tabulka 2": "table 2"}
CHARTS = {"Graf 1": "chart 1", "Graf 2": "chart 2"}


def words(text):
    """A text as a reader speaks it: each run of blanks or line breaks one space (a page folds
    them, the transcript writes a box's line break as \\n)."""
    return " ".join(text.replace("\\n", " ").split())


def number(text):
    """A number as a chart's table reads it (decimal comma) or the transcript writes it."""
    return f"{float(text.replace(',', '.')):g}"


class Tree:
    """The nodes Chromium exposes, and what they say."""

    def __init__(self, nodes):
        self.nodes = {node["nodeId"]: node for node in nodes}
        self.root = next(node for node in nodes if "parentId" not in node)

    def role(self, node):
        return node.get("role", {}).get("value", "")

    def name(self, node):
        return node.get("name", {}).get("value", "")

    def prop(self, node, name):
        return next((p["value"].get("value") for p in node.get("properties", [])
                     if p["name"] == name), None)

    def children(self, node):
        return [self.nodes[child] for child in node.get("childIds", []) if child in self.nodes]

    def below(self, node):
        """Every node below `node`, depth first."""
        for child in self.children(node):
            yield child
            yield from self.below(child)

    def find(self, role, name=None, within=None):
        return [node for node in self.below(within or self.root)
                if self.role(node) == role and (name is None or self.name(node) == name)]

    def text(self, node):
        """The text a reader reads of a node: its name, or that of the text below it."""
        if self.role(node) in ("StaticText", "InlineTextBox"):
            return self.name(node)
        return " ".join(filter(None, (self.text(child) for child in self.children(node)
                                      if self.role(child) != "InlineTextBox")))

    def table(self, node):
        """(column names, [(row name, cells)]) of a table."""
        columns, rows = [], []
        for row in self.find("row", within=node):
            cells = self.children(row)
            headers = [self.text(cell) for cell in cells if self.role(cell) == "columnheader"]
            if headers:
                columns = headers
                continue
            names = [self.text(cell) for cell in cells if self.role(cell) == "rowheader"]
            rows.append((names[0] if names else "",
                         [self.text(cell) for cell in cells if self.role(cell) in
                          ("cell", "gridcell")]))
        return columns, rows

    def focused(self):
        return next((node for node in self.below(self.root) if self.prop(node, "focused")), None)


class PageReading:
    """What the page's mirror gives a screen reader of the program's windows."""

    def __init__(self, nodes):
        self.tree = Tree(nodes)
        regions = self.tree.find("region")
        self.window = regions[0] if regions else None

    def window_lines(self):
        """The main window's lines, in the transcript's words."""
        tree, window = self.tree, self.window
        if window is None:
            return ["no main window in the page's accessibility tree"]
        status = tree.find("status", within=window)
        buttons = tree.find("button", within=window)
        lines = [f"description: {words(tree.text(status[0])) if status else '(none)'}",
                 f"button: {tree.name(buttons[0]) if buttons else '(none)'}"]
        charts = {tree.name(group): group for group in tree.find("group", within=window)}
        for table in tree.find("table", within=window):
            named = TABLES.get(tree.name(table))
            if named is None:
                continue
            columns, rows = tree.table(table)
            lines.append(f"{named} columns: {' | '.join(columns)}")
            lines += [f"{named} {row}: {' | '.join(cells)}" for row, cells in rows]
        for name, named in CHARTS.items():
            if name not in charts:
                continue
            captions = tree.find("paragraph", within=charts[name])
            caption = words(tree.text(captions[0])) if captions else ""
            lines.append(f"{named}: {caption}")
            bars = tree.find("table", caption, within=charts[name])
            heights = [number(cells[1]) for _, cells in tree.table(bars[0])[1]] if bars else []
            lines.append(f"{named} bars: {' '.join(heights)}")
        return lines

    def box(self):
        """The text of the box that is up (an alert dialog), or None."""
        boxes = self.tree.find("alertdialog")
        if not boxes:
            return None
        return words(" ".join(self.tree.text(paragraph)
                              for paragraph in self.tree.find("paragraph", within=boxes[-1])))

    def focus_in_box(self):
        focused = self.tree.focused()
        while focused is not None:
            if self.tree.role(focused) == "alertdialog":
                return True
            focused = self.tree.nodes.get(focused.get("parentId"))
        return False


def expected_lines(block):
    """The window's lines of a transcript block, in the words a reader hears them."""
    kept = re.compile(r"(description|button|table \d|chart \d)\b")
    lines = []
    for line in block:
        if not kept.match(line):
            continue
        if re.match(r"chart \d bars: ", line):
            head, heights = line.split(": ", 1)
            line = f"{head}: {' '.join(number(height) for height in heights.split())}"
        lines.append(words(line))
    return lines


def compare_with_transcript(reading, block, where):
    """Failures where what the page gives a screen reader differs from the transcript's block
    of the window after the same action."""
    box = reading.box()
    if block[-1].startswith("box: "):
        # The window is still in the middle of its step: the box is what there is to read.
        shown = words(block[-1][len("box: "):])
        if box != shown:
            return [f"{where}: the box reads {box!r} in the accessibility tree, where the "
                    f"program shows {shown!r}"]
        if not reading.focus_in_box():
            return [f"{where}: the box is up and the focus is not in it"]
        return []
    if box is not None:
        return [f"{where}: a box reads {box!r} in the accessibility tree, where none is up"]
    expected = expected_lines(block)
    read = [words(line) for line in reading.window_lines()]
    if read != expected:
        return [f"{where}: the accessibility tree reads\n  " + "\n  ".join(read) +
                "\nwhere the window shows\n  " + "\n  ".join(expected)]
    return []


def law_against_transcript(reading, lines, where):
    """The law window's table of counts, as a reader reads it, holds the copies its last count
    told the transcript."""
    told = [line for line in lines if "copies by rank" in line]
    copies = told[-1].split("copies by rank")[-1].split() if told else []
    tree = reading.tree
    tables = [table for dialog in tree.find("dialog")
              for table in tree.find("table", "Počty podle pořadí", within=dialog)]
    if not tables:
        return [f"{where}: no table of the law window's counts in the accessibility tree"]
    columns, rows = tree.table(tables[0])
    observed = columns.index("Pozorováno") if "Pozorováno" in columns else None
    read = ["".join(filter(str.isdigit, cells[observed])) for _, cells in rows] \
        if observed is not None else []
    if read != copies:
        return [f"{where}: the law window's counts read {read} in the accessibility tree, where "
                f"the count told {copies}"]
    return []


def help_in_page(reading, where):
    """The help box is a dialog with the focus in it, telling what the page's own keys do."""
    tree = reading.tree
    dialogs = [dialog for dialog in tree.find("dialog")
               if any("Backspace" in tree.text(text) for text in tree.find("paragraph", within=dialog))]
    if not dialogs:
        return [f"{where}: no help box in the accessibility tree"]
    text = " ".join(tree.text(paragraph) for paragraph in tree.find("paragraph", within=dialogs[0]))
    failures = []
    if "prohlížeč" not in text:
        failures.append(f"{where}: the help box does not tell what the browser's keys do in the "
                        f"page: {text!r}")
    focused = tree.focused()
    while focused is not None and focused is not dialogs[0]:
        focused = tree.nodes.get(focused.get("parentId"))
    if focused is None:
        failures.append(f"{where}: the help box is up and the focus is not in it")
    return failures
