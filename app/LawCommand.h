// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ProgramVariant;
struct StartOptions;

// `--law N --csv FILE`: counts N cycles of the program's tournaments against the exact law with
// no window, writes the table to FILE and says in one line what it found. Gives the program's
// exit status: 0, or 1 when the file cannot be written.
int runLawCommand(const ProgramVariant& variant, const StartOptions& options);
