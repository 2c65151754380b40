// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QStringList>

// How a table is written as comma-separated values. The default is the form scripts read: ","
// between fields, "." the decimal point, in every locale. A spreadsheet opened by a double-click
// expects the user's regional form instead.
struct CsvFormat
{
    QChar separator = u',';
    QChar decimalPoint = u'.';
    // A UTF-8 byte-order mark first: without it Excel reads the letters in the system's
    // legacy code page.
    bool byteOrderMark = false;

    // The form Excel and LibreOffice take by a double-click under `locale`: where its decimal
    // separator is a comma, ";" separates the fields.
    static CsvFormat forSpreadsheet(const QLocale& locale);

    // The start of a file: the byte-order mark where there is one.
    QByteArray start() const;
    // One line of fields and its end; a field holding the separator or a quote is quoted.
    QByteArray line(const QStringList& fields) const;
    // A number written with "." as its decimal point, in this form's decimal point.
    QString number(QString text) const;
};
