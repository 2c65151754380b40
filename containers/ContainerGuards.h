// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The two checks that every container makes before it touches its elements; each container
// gives its own words.

// On an empty container shows `message`, translated in the context "Containers" (mark it with
// QT_TRANSLATE_NOOP), the operation's name put in for %1, and answers true, so that the
// operation stops; otherwise shows nothing and answers false. Every read of an element passes
// here, so the message is translated only when it is shown.
bool refuseWhenEmpty(bool empty, const char* message, const QString& operationName);

// Replaces an index outside 1 … count by one the user gives, after saying which end it
// passed. `indexed` names what the index counts, as the messages and the prompt word it:
// "prvku vektoru", "řádku matice"; it is translated as `message` above, only when shown.
void askForIndexWithin(int& index, int count, const char* indexed);
