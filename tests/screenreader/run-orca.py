#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# run-orca.py ARGUMENT...: starts Orca with these arguments, as /usr/bin/orca does, with two
# differences a test needs:
# - Orca refuses to start while another Orca of the same user runs anywhere; here each test has
#   its own desktop and bus, so two tests can run side by side, and beside the user's own Orca.
# - The debug file is written line by line, so that each utterance can be read from it as soon
#   as Orca speaks it, not when a buffer fills.
import functools
import runpy
import sys

ORCA = "/usr/bin/orca"

orca_globals = runpy.run_path(ORCA, run_name="orca_launcher")["main"].__globals__
orca_globals["otherOrcas"] = lambda: []
orca_globals["open"] = functools.partial(open, buffering=1)
sys.argv[0] = ORCA
sys.exit(orca_globals["main"]())
