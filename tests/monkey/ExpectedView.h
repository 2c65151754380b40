// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <utility>

// What the main window must show after the user's last completed press, and while the boxes of
// the tournaments are open, written from the program's own texts, independent of its code.
struct ExpectedView
{
    ExpectedView(QString description, QString buttonCaption, bool tableArea = false,
                 bool table2 = false, bool chartArea = false, bool chart2 = false,
                 QString chart1Caption = {}, QString chart2CaptionPrefix = {})
        : description(std::move(description))
        , buttonCaption(std::move(buttonCaption))
        , tableArea(tableArea)
        , table2(table2)
        , chartArea(chartArea)
        , chart2(chart2)
        , chart1Caption(std::move(chart1Caption))
        , chart2CaptionPrefix(std::move(chart2CaptionPrefix))
    {
    }

    QString description;
    QString buttonCaption;
    bool tableArea = false, table2 = false, chartArea = false, chart2 = false;
    QString chart1Caption; // empty where the upper chart is out of sight
    QString chart2CaptionPrefix;
};

// After the press that completed `step` (0 before the first press, 7 for the reset) of the
// program TournamentSelect_`program` ("w" or "r").
ExpectedView expectedAfterStep(int step, const QString& program);

// While the tournaments' box number `box` (from 1) is open.
ExpectedView expectedDuringTournaments(int box);

// The text of the tournaments' box number `box` as a pattern for QRegularExpression: the
// numbers in it are drawn at random.
QString expectedBoxPattern(int box, const QString& program);
// How many boxes the tournaments show.
int tournamentBoxCount(const QString& program);

// A real as the program writes it: plain digits, general format with 15 significant digits,
// the regional settings' decimal separator.
QString realAsWritten(double value);
