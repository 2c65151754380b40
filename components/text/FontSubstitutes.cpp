#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics; it is also close to Tahoma's and MS Sans Serif's
    // widths, unlike the wider DejaVu Sans that would be chosen otherwise.
    const QStringList narrowSans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("DejaVu Sans")};
    for (const char* family : {"Tahoma", "Arial", "MS Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(family), narrowSans);
}
