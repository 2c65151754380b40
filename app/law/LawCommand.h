// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

struct ProgramVariant;
struct StartOptions;

// What the command line asks to be written without a window, written: `--law N --csv FILE`
// counts N cycles of the program's tournaments (or of those --tournament-size and --pool name)
// against the exact law; `--pressure --csv FILE` writes the exact selection pressure of every
// tournament size. Each says in one line what it wrote. Gives the program's exit status (0, or
// 1 when the file cannot be written), or nothing where the command line asks for neither.
std::optional<int> runCommandWithoutWindow(const ProgramVariant& variant,
                                           const StartOptions& options);
