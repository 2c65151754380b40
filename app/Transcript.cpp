// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Transcript.h"

#include "app/ConsoleOutput.h"
#include "app/law/LawWindow.h"
#include "app/TfrmTable.h"
#include "chart/TfrmRChart.h"
#include "components/chart/TRChart.h"
#include "components/layout/TPanel.h"
#include "components/table/TNTabEd.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdio>

namespace {

// A box's line breaks, whether written CR LF, CR or LF, read as "\n".
QString oneLine(QString text)
{
    // The CR LF pair stands first in the pattern, so it turns into one mark and not two: "a", CR,
    // LF, "b" reads as a\nb, with a backslash and an n. That keeps a text of several lines on a
    // single line of the transcript.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.replace(lineBreak, QStringLiteral("\\n"));
}

// Writes one line of column titles, then one line for each row, led by the row's name. Columns and
// rows count from 1. A table not made yet is null and adds nothing.
void addTable(QStringList& lines, const QString& name, const TNTabEd* table)
{
    if (!table)
        return;
    QStringList titles;
    for (int column = 1; column <= table->NrOfColumns(); ++column)
        titles << table->colName(column);
    lines << QStringLiteral("%1 columns: %2").arg(name, titles.join(QLatin1String(" | ")));
    for (int row = 1; row <= table->NrOfRows(); ++row) {
        QStringList cells;
        for (int column = 1; column <= table->NrOfColumns(); ++column)
            cells << table->cellText(column, row);
        lines << QStringLiteral("%1 %2: %3")
                     .arg(name, table->rowName(row), cells.join(QLatin1String(" | ")));
    }
}

// isHidden() asks only about the chart window's own flag; whether the panels around it show is for
// linesOf() to check before calling.
void addChart(QStringList& lines, const QString& name, const TfrmRChart* window)
{
    if (!window || window->isHidden())
        return;
    const TfrmRChart::Parts chart = window->parts();
    lines << QStringLiteral("%1: %2").arg(name, chart.Label1->text());
    QStringList heights;
    for (const TRChartBarItem& bar : chart.ExportChart->items())
        heights << QString::number(bar.y2);
    lines << QStringLiteral("%1 bars: %2").arg(name, heights.join(QLatin1Char(' ')));
}
} // namespace

// The order of the members matters: `shown` takes hold of the boxes in use before `transcribed`
// puts this object in their place. The other way round, `shown` would be this transcript, and
// showMessage() would call itself without end. Nothing is written here, so the window's starting
// state appears only if writeWindow() is called.
Transcript::Transcript(TfrmTable& window, std::FILE* output)
    : window(window)
    , output(output)
    , shown(dialogBoxes())
    , transcribed(*this)
{
    connect(&window, &TfrmTable::shownAnew, this, &Transcript::writeWindow);
    connect(&window, &TfrmTable::lawCounted, this, &Transcript::writeLaw);
}

Transcript::~Transcript() = default;

void Transcript::write(const QString& line)
{
    // Each line whole and at once, also when the output is a pipe read while the program runs.
    printForTheUser(output, line + QLatin1Char('\n'));
}

QStringList Transcript::linesOf(const TfrmTable& window)
{
    const TfrmTable::Parts shown = window.parts();
    // isVisibleTo() leaves aside whether the window itself is on the screen, so the lines come out
    // the same before it is first shown.
    const auto visible = [&window](const TPanel* panel) {
        return panel->isVisibleTo(&window);
    };
    const TfrmTable::Place place = window.place();
    QStringList lines{QStringLiteral("cycle %1, step %2").arg(place.cycle).arg(place.lastStep),
                      QStringLiteral("description: ") + oneLine(shown.lblPopis->text()),
                      QStringLiteral("button: ") + shown.Button3->text()};
    if (visible(shown.pnlTabulkaNTabEd)) {
        addTable(lines, QStringLiteral("table 1"), shown.NTabEdTabulka1);
        if (visible(shown.pnlTabulka2NTabEd))
            addTable(lines, QStringLiteral("table 2"), shown.NTabEdTabulka2);
    }
    if (visible(shown.pnlGrafChart)) {
        addChart(lines, QStringLiteral("chart 1"), shown.ChartWin1);
        if (visible(shown.pnlChart2))
            addChart(lines, QStringLiteral("chart 2"), shown.ChartWin2);
    }
    return lines;
}

void Transcript::writeWindow()
{
    for (const QString& line : linesOf(window))
        write(line);
}

void Transcript::writeLaw(const LawWindow& law)
{
    QStringList copies;
    for (const long long count : law.experiment().observedCopies())
        copies << QString::number(count);
    // Three ranks with 5, 2 and 1 copies after 1000 cycles read "law: 1000 cycles, copies by rank
    // 5 2 1".
    write(QStringLiteral("law: %1 cycles, copies by rank %2")
              .arg(law.experiment().cycles())
              .arg(copies.join(QLatin1Char(' '))));
    write(QStringLiteral("law: ") + law.parts().fitLine->text());
}

void Transcript::showMessage(const QString& text)
{
    // Written before the box opens, so that the line is there while the user still reads the box.
    write(QStringLiteral("box: ") + oneLine(text));
    shown.showMessage(text);
}

bool Transcript::askYesNo(const QString& text)
{
    const bool yes = shown.askYesNo(text);
    // Written only after the answer, which the line includes. Both texts go into one arg() call,
    // so a "%2" within the question is not taken for a place to fill.
    write(QStringLiteral("question: %1 -> %2").arg(oneLine(text), yes ? "yes" : "no"));
    return yes;
}

QString Transcript::askText(const QString& title, const QString& prompt, const QString& initialText)
{
    const QString typed = shown.askText(title, prompt, initialText);
    // The answer goes back to the caller as typed; only the prompt has its line breaks replaced.
    write(QStringLiteral("input: %1: %2 -> %3").arg(title, oneLine(prompt), typed));
    return typed;
}

#include "moc_Transcript.cpp"
