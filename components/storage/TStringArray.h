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

    int Count() const { return int(elements.size()); }
    // Keeps the first elements; new ones are empty. A size below 1 is refused.
    bool Resize(int count);
    QString Get(int index) const;
    void Set(int index, const QString& text);
    void Fill(const QString& text);
    void ClearAll() { Fill(QString()); }

private:
    bool contains(int index) const { return index >= 1 && index <= Count(); }

    std::vector<QString> elements;
};
