// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

// The programs speak Czech, their own texts' language; English comes from their translation. The
// toolkit's own texts (the boxes' buttons, a text field's context menu) speak the same language:
// Czech from Qt's own translation, English as Qt writes them.
class Translations
{
public:
    static inline const QString Czech = QStringLiteral("cs");
    static inline const QString English = QStringLiteral("en");

    // Speaks `language` from now on; texts made after this read in it. The texts that only one
    // program has are those of the program the application is named after.
    void use(const QString& language);
    QString language() const { return spoken; }

private:
    QTranslator toolkit;
    QTranslator common;
    QTranslator program;
    QString spoken;
};
