// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class LawExperiment;
class QWidget;

// The files the law window saves.

// The count as a table in the user's regional form, under the window's own column titles, so
// that a double-click opens it in a spreadsheet column by column.
QByteArray spreadsheetTable(const LawExperiment& counted);

// What `widget` shows, as a PNG picture.
QByteArray picturePng(QWidget& widget);

// Writes `content` to the file; false when it could not, having said why in a box.
bool writeFileOrSay(const QString& fileName, const QByteArray& content);

// Asks where to write `content`, suggesting `suggested`; in the browser, hands it over as a
// download instead, placed where the browser puts them.
void offerFile(QWidget* parent, const QString& title, const QString& suggested,
               const QString& filter, const QByteArray& content);
