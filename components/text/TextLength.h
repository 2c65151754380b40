// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Lengths and cuts in characters (Unicode code points): a character outside the Basic
// Multilingual Plane counts once and is never split in two by a cut.
int CharacterCount(const QString& text);
QString FirstCharacters(const QString& text, int count);
