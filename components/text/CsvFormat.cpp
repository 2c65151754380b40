// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/text/CsvFormat.h"

CsvFormat CsvFormat::forSpreadsheet(const QLocale& locale)
{
    // A separator of several characters, or another than these two, no spreadsheet takes
    // from a CSV file.
    const QString localDecimalPoint = locale.decimalPoint();
    const QChar decimalPoint = localDecimalPoint == QLatin1String(",") ? u',' : u'.';
    return CsvFormat{decimalPoint == u',' ? u';' : u',', decimalPoint, true};
}

QByteArray CsvFormat::start() const
{
    return byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
}

QByteArray CsvFormat::line(const QStringList& fields) const
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) {
        if (field.contains(separator) || field.contains(u'"') || field.contains(u'\n'))
            written << u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            written << field;
    }
    return written.join(separator).toUtf8() + '\n';
}

QString CsvFormat::number(QString text) const
{
    return text.replace(u'.', decimalPoint);
}
