// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "components/fonts/FontSubstitutes.h"

#include <QApplication>
#include <QTest>

// Tests of a component or of the chart window draw with the fonts the windows are designed for
// (or their stand-ins, installed or carried), as the programs do; they need nothing of the
// programs.
#define BRINDEL_COMPONENT_TEST_MAIN(TestObject)                                                    \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication application(argc, argv);                                                      \
        installBundledFonts();                                                                     \
        installFontSubstitutes();                                                                  \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
