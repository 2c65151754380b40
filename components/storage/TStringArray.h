// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

// A list of texts numbered from 1, never shorter than one element. Reads outside the list
// give the empty text; writes outside are ignored.
class TStringArray
{
public:
    TStringArray();

    int count() const { return int(elements.size()); }
    // Keeps the first elements; new ones are empty. A size below 1 is refused.
    bool resize(int count);
    QString get(int index) const;
    void set(int index, const QString& text);
    void fill(const QString& text);
    void clearAll() { fill(QString()); }

private:
    bool contains(int index) const { return index >= 1 && index <= count(); }

    std::vector<QString> elements;
};
