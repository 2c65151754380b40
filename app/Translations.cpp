// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"

#include <QCoreApplication>

void Translations::use(const QString& language)
{
    for (QTranslator* translator : {&toolkit, &common, &program})
        QCoreApplication::removeTranslator(translator);
    spoken = language == English ? English : Czech;
    // Both translations are compiled into the program, so that it speaks them wherever it runs.
    if (spoken == Czech) {
        if (toolkit.load(QStringLiteral(":/i18n/qtbase_cs.qm")))
            QCoreApplication::installTranslator(&toolkit);
    } else {
        if (common.load(QStringLiteral(":/i18n/brindel_en.qm")))
            QCoreApplication::installTranslator(&common);
        // Each program carries its own texts alone.
        if (program.load(
                QStringLiteral(":/i18n/%1_en.qm").arg(QCoreApplication::applicationName())))
            QCoreApplication::installTranslator(&program);
    }
}
