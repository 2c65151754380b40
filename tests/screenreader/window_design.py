# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The main window's design size, (width, height) in pixels at 100 %, as the programs have it.
import os
import subprocess

_PRINTED = subprocess.run([os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                        "tools", "window-design.sh")],
                          capture_output=True, text=True, check=True).stdout
DESIGN = tuple(int(pixels) for pixels in _PRINTED.split())
