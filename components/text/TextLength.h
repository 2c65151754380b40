// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Lengths and cuts in characters (Unicode code points): a character outside the Basic
// Multilingual Plane counts once and is never split in two by a cut.
int characterCount(const QString& text);
QString firstCharacters(const QString& text, int count);
