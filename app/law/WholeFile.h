// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Writes `content` into the file `fileName`, whole or not at all, so that a file that exists
// holds a whole table or picture. Gives why it could not, or nothing.
QString writeWholeFile(const QString& fileName, const QByteArray& content);
