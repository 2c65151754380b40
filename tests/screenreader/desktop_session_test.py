#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A private desktop, once closed, leaves nothing it started running, also what its processes left
# behind, and ends nothing that was running before it opened: the web test's server, which the
# browsers of one desktop after another read.
import os
import subprocess
import tempfile
import unittest

from desktop_session import PrivateDesktop

LONG = ["sleep", "300"]


class PrivateDesktopTest(unittest.TestCase):
    def test_closing_ends_what_the_desktop_started_alone(self):
        before = subprocess.Popen(LONG)
        self.addCleanup(before.wait)
        self.addCleanup(before.kill)
        with tempfile.TemporaryDirectory() as work:
            with PrivateDesktop(work) as desktop:
                started = desktop.start("started", LONG)
                # A process that leaves a child behind, as the accessibility bus's launcher does.
                leaving = desktop.start("leaving", ["sh", "-c", "sleep 300 & echo $!"], pipes=True)
                left = int(leaving.stdout.readline())
                leaving.wait()
        self.assertIsNotNone(started.poll())
        self.assertFalse(os.path.exists(f"/proc/{left}"), "the left child still runs")
        self.assertIsNone(before.poll(), "the process started before the desktop was ended")


if __name__ == "__main__":
    unittest.main()
