# SPDX-FileCopyrightText: 2026 Brindel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -D PROGRAM=<executable> -D FOREIGN=<text> -P CheckOwnTexts.cmake: fails if the program
# holds the text, which only the other program may hold.
file(STRINGS "${PROGRAM}" found REGEX "${FOREIGN}")
if(found)
    list(LENGTH found count)
    message(FATAL_ERROR "${PROGRAM} holds ${count} text(s) of the other program, as: "
                        "${found}")
endif()
