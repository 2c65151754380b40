// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/BrindelApplication.h"
#include "demo/ProgramVariant.h"

#include <QApplication>
#include <QTest>

// Widget tests start the application as the programs do, so that they draw with the same fonts.
#define BRINDEL_WIDGET_TEST_MAIN(TestObject)                                                       \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication application(argc, argv);                                                      \
        prepareApplication();                                                                      \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// The program a test of the main window is running for; BRINDEL_PROGRAM_TEST_MAIN runs the
// whole test once for Brindel_w and once for Brindel_r.
inline const ProgramVariant* programUnderTest = nullptr;

// Valid only while BRINDEL_PROGRAM_TEST_MAIN runs a pass: the pointer is null until that loop sets
// it, and BRINDEL_WIDGET_TEST_MAIN leaves it null. The answer changes between the two passes, so a
// test must not keep it in a static.
inline const ProgramVariant& testedProgram()
{
    return *programUnderTest;
}

// Reads the flag from the variant of the current pass, so one test can expect different results
// for the two programs. It needs the pointer set, as testedProgram() does.
inline bool testedWithoutReplacement()
{
    return programUnderTest->winnersLeavePopulation;
}

// Both passes share the one QApplication, since Qt allows a single instance at a time. The pointer
// is set before TestObject is constructed, so its constructor and member initialisers may already
// call testedProgram(). Each pass gets a fresh object and the same arguments. The failure counts
// are added, so 2 and 1 exit with 3, and a failure in the first pass is not hidden by a clean
// second one.
#define BRINDEL_PROGRAM_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QApplication application(argc, argv);                                                      \
        prepareApplication();                                                                      \
        int failures = 0;                                                                          \
        for (const ProgramVariant* program : {&TournamentSelect_w(), &TournamentSelect_r()}) {     \
            programUnderTest = program;                                                            \
            TestObject test;                                                                       \
            failures += QTest::qExec(&test, argc, argv);                                           \
        }                                                                                          \
        return failures;                                                                           \
    }
