// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/ScriptedDialogBoxes.h"

#include <QTest>
#include <QtGlobal>

namespace {
// A code path that keeps asking after its script has run out would otherwise spin forever.
constexpr int unexpectedBoxLimit = 1000;

// Gives a box the same wording in the problems that take records and in the lines that report
// adds.
QString describe(const ScriptedDialogBoxes::Box& box)
{
    switch (box.kind) {
    case ScriptedDialogBoxes::Kind::Message:
        return QStringLiteral("message \"%1\"").arg(box.text);
    case ScriptedDialogBoxes::Kind::Question:
        return QStringLiteral("question \"%1\"").arg(box.text);
    case ScriptedDialogBoxes::Kind::Input:
        return QStringLiteral("input box \"%1\" / \"%2\" / initial \"%3\"")
            .arg(box.title, box.text, box.initialText);
    }
    return {};
}

// Messages and questions leave title and initialText empty on both sides, so only kind and text
// decide for them.
bool sameBox(const ScriptedDialogBoxes::Box& a, const ScriptedDialogBoxes::Box& b)
{
    return a.kind == b.kind && a.title == b.title && a.text == b.text &&
           a.initialText == b.initialText;
}
} // namespace

ScriptedDialogBoxes::~ScriptedDialogBoxes()
{
    // qFail records the failure without throwing, so it can be called from a destructor.
    if (!allAsScripted())
        QTest::qFail(qPrintable(report()), __FILE__, __LINE__);
}

ScriptedDialogBoxes& ScriptedDialogBoxes::expectMessage(const QString& text,
                                                        std::function<void()> whileOpen)
{
    script.push_back({{Kind::Message, {}, text, {}}, false, std::nullopt, std::move(whileOpen)});
    return *this;
}

ScriptedDialogBoxes& ScriptedDialogBoxes::expectQuestion(const QString& text, bool answer,
                                                         std::function<void()> whileOpen)
{
    script.push_back({{Kind::Question, {}, text, {}}, answer, std::nullopt, std::move(whileOpen)});
    return *this;
}

ScriptedDialogBoxes& ScriptedDialogBoxes::expectInput(const QString& title, const QString& prompt,
                                                      const QString& initialText,
                                                      std::optional<QString> typed,
                                                      std::function<void()> whileOpen)
{
    script.push_back(
        {{Kind::Input, title, prompt, initialText}, false, std::move(typed), std::move(whileOpen)});
    return *this;
}

std::optional<ScriptedDialogBoxes::Expected> ScriptedDialogBoxes::take(const Box& box)
{
    // Recorded before any check, so shown() includes unexpected boxes and size() is already this
    // box's number, counted from 1, in the mismatch text below.
    shownBoxes.append(box);
    if (script.empty()) {
        problems.append(QStringLiteral("unexpected %1").arg(describe(box)));
        // Starting from no problems, 1000 unexpected boxes are tolerated and the next one ends the
        // process.
        if (problems.size() > unexpectedBoxLimit)
            qFatal("ScriptedDialogBoxes: more than %d unexpected boxes; the code under test "
                   "keeps asking",
                   unexpectedBoxLimit);
        return std::nullopt;
    }
    // The entry leaves the script before its callback runs, so a box opened from within the
    // callback is checked against the following entry.
    Expected expected = std::move(script.front());
    script.pop_front();
    // A box that differs still uses up its entry: after a wrong second box, the third is compared
    // with the third entry, not with the second again.
    if (!sameBox(expected.box, box))
        problems.append(QStringLiteral("box %1: expected %2\n    but got %3")
                            .arg(shownBoxes.size())
                            .arg(describe(expected.box), describe(box)));
    // Runs even when the box differed, and before the caller gets its answer.
    if (expected.whileOpen)
        expected.whileOpen();
    return expected;
}

void ScriptedDialogBoxes::showMessage(const QString& text)
{
    take({Kind::Message, {}, text, {}});
}

bool ScriptedDialogBoxes::askYesNo(const QString& text)
{
    const auto expected = take({Kind::Question, {}, text, {}});
    // A question that meets an empty script or an entry of another kind is answered with no.
    return expected && expected->box.kind == Kind::Question && expected->yes;
}

QString ScriptedDialogBoxes::askText(const QString& title, const QString& prompt,
                                     const QString& initialText)
{
    const auto expected = take({Kind::Input, title, prompt, initialText});
    // Only a scripted input box with a typed text changes the value. A cancelled box, an
    // unexpected one or an entry of another kind gives back the initial text.
    if (expected && expected->box.kind == Kind::Input && expected->typed)
        return *expected->typed;
    return initialText;
}

QStringList ScriptedDialogBoxes::shownTexts() const
{
    QStringList texts;
    for (const Box& box : shownBoxes)
        texts.append(box.text);
    return texts;
}

QString ScriptedDialogBoxes::report() const
{
    // Faults come first in the order found, then the entries still waiting. The result is empty
    // when everything went as scripted.
    QStringList lines = problems;
    for (const Expected& expected : script)
        lines.append(QStringLiteral("never shown: %1").arg(describe(expected.box)));
    return lines.join(QLatin1Char('\n'));
}

void ScriptedDialogBoxes::restart()
{
    script.clear();
    // Box numbers in later problems start from 1 again.
    shownBoxes.clear();
    problems.clear();
}
