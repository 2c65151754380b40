// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>

// One thing the monkey does to a running program, written as a short line of text so that a
// failing walk can be printed and replayed: "click", "key Enter", "ok", "closebox",
// "resize 640x480", "drag Splitter3 max", "pan 1 30,-20", "locale ar_EG", "close".
struct MonkeyAction
{
    enum class Kind
    {
        ClickButton,  // a left click on Button3
        Key,          // a key press in the window that has the keyboard (a box if one is open):
                      // Enter, Space, Escape, Backspace or Alt+Left
        ConfirmBox,   // a left click on the open box's default button
        CloseBox,     // the box's close button in its title bar
        Resize,       // the user resizes the main window
        DragSplitter, // a splitter dragged as far as the mouse goes, up or left (min), down or
                      // right (max)
        Pan,          // a left-button drag inside a chart
        Locale,       // the regional settings change
        CloseWindow,  // the main window's close button
    };

    MonkeyAction() = default;
    MonkeyAction(Kind kind, QString name = {}, QPoint amount = {}, bool towardsMaximum = false)
        : kind(kind)
        , name(std::move(name))
        , amount(amount)
        , towardsMaximum(towardsMaximum)
    {
    }

    Kind kind = Kind::ClickButton;
    QString name;  // key, splitter, locale
    QPoint amount; // window size, pan distance, chart number in x for Pan
    bool towardsMaximum = false;

    QString toString() const;
    // Reads what toString wrote; an unknown line gives nothing.
    static std::optional<MonkeyAction> parse(const QString& text);
};

using MonkeyScript = QList<MonkeyAction>;

// "a; b; c" of actions, and back; a line that is no action gives nothing.
QString toString(const MonkeyScript& script);
std::optional<MonkeyScript> parseScript(const QString& text);
