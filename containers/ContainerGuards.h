// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The two checks that every container makes before it touches its elements; each container
// gives its own words.

// On an empty container shows `message`, the operation's name put in for %1, and answers
// true, so that the operation stops; otherwise shows nothing and answers false.
bool refuseWhenEmpty(bool empty, const QString& message, const QString& operationName);

// Replaces an index outside 1 … count by one the user gives, after saying which end it
// passed. `indexed` names what the index counts, as the messages and the prompt word it:
// "prvku vektoru", "řádku matice".
void askForIndexWithin(int& index, int count, const QString& indexed);
