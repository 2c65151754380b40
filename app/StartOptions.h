// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct ProgramVariant;

// What the command line asks for. Without an option the program starts as it always has: a
// lesson nobody chose, at the zoom and in the language the user chose last.
struct StartOptions
{
    std::optional<std::uint64_t> lesson{}; // --seed
    std::optional<double> scale{};         // --scale
    std::optional<QString> language{};     // --language: "cs" or "en"
    bool transcript = false;               // --transcript
    // --law N --csv FILE: N cycles counted against the exact law into FILE, with no window,
    // of tournaments of --tournament-size K for a pool of --pool M where given.
    std::optional<long long> lawCycles{};
    std::optional<int> tournamentSize{};
    std::optional<int> poolSize{};
    // --pressure --csv FILE: the selection pressure of every tournament size into FILE.
    bool pressure = false;
    std::optional<QString> csvFile{};
};

// The cycles the law is counted over, in the window and on the command line.
inline constexpr long long fewestLawCycles = 100;
inline constexpr long long mostLawCycles = 1000000;

// Reads the command line of the program `variant`. On --help or --version it prints what was
// asked for and gives no options; on a bad argument it prints why and gives none either, with
// `exitCode` set to what the program ends with.
std::optional<StartOptions> readStartOptions(const QStringList& arguments,
                                             const ProgramVariant& variant, int& exitCode);
