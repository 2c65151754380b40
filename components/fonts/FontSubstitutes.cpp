// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/fonts/FontSubstitutes.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStringList>

namespace {
// Set once the program's own faces are installed: the designed ones are then drawn with them.
bool facesCarried = false;

// Liberation Sans has Arial's metrics; it is also close to Tahoma's and MS Sans Serif's widths,
// unlike the wider DejaVu Sans that would be chosen otherwise.
const QStringList narrowSans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                             QStringLiteral("DejaVu Sans")};
} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), narrowSans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), narrowSans);
    // Where MS Sans Serif is missing, Arial is its nearest stand-in. Substitutes are not looked
    // up again in turn, so Arial's own stand-ins follow it.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               QStringList{QStringLiteral("Arial")} + narrowSans);
}

void preferSansSerifSystemFonts()
{
    // The widget classes whose fonts a system's theme sets (Windows does), and with "QWidget" the
    // default of all the others.
    // A face the system names but draws with another one is an alias whose face is missing:
    // Wine without Windows' fonts names "MS Shell Dlg" and draws a serif face for it. The
    // windows' own Tahoma, with its sans-serif stand-ins, takes its place. Asked once a family:
    // the classes mostly share one, and each question asks the system's font configuration.
    QHash<QString, bool> missingFace;
    for (const char* widgetClass : {"QWidget", "QMessageBox", "QAbstractItemView", "QMenu"}) {
        QFont font = QApplication::font(widgetClass);
        font.setStyleHint(QFont::SansSerif);
        const QString family = font.family();
        if (!missingFace.contains(family))
            missingFace.insert(family, QFontDatabase::hasFamily(family) &&
                                           QFontInfo(font).family() != family);
        if (missingFace.value(family))
            font.setFamily(QStringLiteral("Tahoma"));
        QApplication::setFont(font, widgetClass);
    }
}

void installBundledFonts()
{
    for (QDirIterator font(QStringLiteral(":/bundled-fonts")); font.hasNext();)
        facesCarried |= QFontDatabase::addApplicationFont(font.next()) >= 0;
    if (facesCarried)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

QString drawnFamily(const QString& designed)
{
    // Asked for by name, a face the system has is drawn even where the program carries its own.
    static const QStringList designedFaces{QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                                           QStringLiteral("MS Sans Serif")};
    return facesCarried && designedFaces.contains(designed) ? narrowSans.front() : designed;
}
