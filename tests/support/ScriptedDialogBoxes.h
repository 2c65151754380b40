// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "containers/DialogBoxes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

// A stand-in for the modal boxes in tests. The test scripts every box it expects, in order,
// with the answer to give; the double records every box shown, checks each against the
// script, and fails the running test (when it goes out of scope) on a box nobody expected,
// a text that differs, or a scripted box that never came.
//
//     ScriptedDialogBoxes boxes;
//     boxes.expectMessage("Index je vetší než index posledního prvku vektoru.")
//          .expectInput("Index prvku vektoru", prompt, "1", "3");
//     ScopedDialogBoxes routed(boxes);
//
// A `whileOpen` callback runs while its box is "open", to look at the window behind it.
class ScriptedDialogBoxes : public DialogBoxes
{
public:
    enum class Kind
    {
        Message,
        Question,
        Input
    };
    struct Box
    {
        Kind kind;
        QString title; // input boxes only
        QString text;  // the message, the question or the input prompt
        QString initialText;
    };

    ScriptedDialogBoxes() = default;
    ~ScriptedDialogBoxes() override;
    ScriptedDialogBoxes(const ScriptedDialogBoxes&) = delete;
    ScriptedDialogBoxes& operator=(const ScriptedDialogBoxes&) = delete;

    ScriptedDialogBoxes& expectMessage(const QString& text, std::function<void()> whileOpen = {});
    ScriptedDialogBoxes& expectQuestion(const QString& text, bool answer,
                                        std::function<void()> whileOpen = {});
    // `typed` is what the user confirms; std::nullopt cancels the box.
    ScriptedDialogBoxes& expectInput(const QString& title, const QString& prompt,
                                     const QString& initialText, std::optional<QString> typed,
                                     std::function<void()> whileOpen = {});

    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString askText(const QString& title, const QString& prompt,
                    const QString& initialText) override;

    // Every box shown so far, in order.
    const QList<Box>& shown() const { return shownBoxes; }
    QStringList shownTexts() const;
    // True when every scripted box came, as scripted, and no other box did.
    bool allAsScripted() const { return problems.isEmpty() && script.empty(); }
    // What went wrong, one line per fault, for QVERIFY2.
    QString report() const;
    // Forgets the script, the boxes shown and the faults found, for a test that scripts and
    // checks its boxes in rounds: one round per operation of a long random sequence.
    void restart();

private:
    struct Expected
    {
        Box box;
        bool yes = false;
        std::optional<QString> typed;
        std::function<void()> whileOpen;
    };

    // Checks the box against the next scripted one and takes that one off the script.
    std::optional<Expected> take(const Box& box);

    std::deque<Expected> script;
    QList<Box> shownBoxes;
    QStringList problems;
};

// Fails the current test function unless the boxes went exactly as scripted.
#define QVERIFY_BOXES_AS_SCRIPTED(boxes)                                                           \
    QVERIFY2((boxes).allAsScripted(), qPrintable((boxes).report()))
