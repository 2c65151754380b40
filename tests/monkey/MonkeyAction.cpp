// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/MonkeyAction.h"

#include <QStringList>

// Turns monkey actions into text and back, so that a walk printed by one run can be replayed by
// another. A script is its actions' lines joined by "; ", and parseScript cuts at the semicolons
// and hands each piece to MonkeyAction::parse. The verbs and separators written here must match
// those parse compares with, so a new kind needs a branch in both.
QString MonkeyAction::toString() const
{
    switch (kind) {
    case Kind::ClickButton:
        return QStringLiteral("click");
    case Kind::Key:
        return QStringLiteral("key ") + name;
    case Kind::ConfirmBox:
        return QStringLiteral("ok");
    case Kind::CloseBox:
        return QStringLiteral("closebox");
    case Kind::Resize:
        return QStringLiteral("resize %1x%2").arg(amount.x()).arg(amount.y());
    case Kind::DragSplitter:
        return QStringLiteral("drag %1 %2").arg(name, towardsMaximum ? "max" : "min");
    case Kind::Pan:
        return QStringLiteral("pan %1 %2,%3").arg(name).arg(amount.x()).arg(amount.y());
    case Kind::Locale:
        return QStringLiteral("locale ") + name;
    case Kind::CloseWindow:
        return QStringLiteral("close");
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {};
}

std::optional<MonkeyAction> MonkeyAction::parse(const QString& text)
{
    // simplified() drops the space that follows each ";" in a joined script. Splitting empty text
    // still gives one empty word, so first() is valid and the text ends as nullopt.
    const QStringList words = text.simplified().split(QLatin1Char(' '));
    const QString& verb = words.first();
    const QString argument = words.value(1);
    // Missing or unreadable numbers become 0 instead of failing the parse: "640x480" gives (640,
    // 480), "640" gives (640, 0).
    const auto pair = [](const QString& text, QChar separator) {
        const QStringList parts = text.split(separator);
        return QPoint(parts.value(0).toInt(), parts.value(1).toInt());
    };
    using K = Kind;
    if (verb == QLatin1String("click"))
        return MonkeyAction{K::ClickButton};
    if (verb == QLatin1String("key"))
        return MonkeyAction{K::Key, argument};
    if (verb == QLatin1String("ok"))
        return MonkeyAction{K::ConfirmBox};
    if (verb == QLatin1String("closebox"))
        return MonkeyAction{K::CloseBox};
    if (verb == QLatin1String("resize"))
        return MonkeyAction{K::Resize, {}, pair(argument, QLatin1Char('x'))};
    // Any third word other than "max", or none, means towards the minimum.
    if (verb == QLatin1String("drag"))
        return MonkeyAction{K::DragSplitter, argument, {}, words.value(2) == QLatin1String("max")};
    if (verb == QLatin1String("pan"))
        return MonkeyAction{K::Pan, argument, pair(words.value(2), QLatin1Char(','))};
    if (verb == QLatin1String("locale"))
        return MonkeyAction{K::Locale, argument};
    if (verb == QLatin1String("close"))
        return MonkeyAction{K::CloseWindow};
    return std::nullopt;
}

QString toString(const MonkeyScript& script)
{
    QStringList lines;
    for (const MonkeyAction& action : script)
        lines.append(action.toString());
    return lines.join(QStringLiteral("; "));
}

std::optional<MonkeyScript> parseScript(const QString& text)
{
    MonkeyScript script;
    // "click;" reads as one action, but "click; " leaves a blank piece that rejects the whole
    // script. Empty text gives an empty script, not nullopt.
    for (const QString& line : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto action = MonkeyAction::parse(line);
        if (!action)
            return std::nullopt;
        script.append(*action);
    }
    return script;
}
