// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/text/TextLength.h"

// Walks UTF-16 text, stepping over a surrogate pair as one character; an unpaired surrogate also
// counts as one.
int characterCount(const QString& text)
{
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++characters) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return characters;
}

QString firstCharacters(const QString& text, int count)
{
    qsizetype end = 0;
    for (int characters = 0; characters < count && end < text.size(); ++characters) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        // For "a", an emoji stored as a pair, and "b", a count of 2 moves end from 1 to 3.
        end += pair ? 2 : 1;
    }
    return text.first(end);
}
