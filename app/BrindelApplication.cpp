// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrindelApplication.h"

#include "AccessibleWidgets.h"
#include "FontSubstitutes.h"
#include "TfrmTable.h"

#include <QApplication>
#include <QIcon>

void PrepareApplication()
{
    InstallFontSubstitutes();
    InstallAccessibleWidgets();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cz.brindel.Brindel.png")));
}

int RunBrindel(int argc, char* argv[], const ProgramVariant& variant)
{
    QApplication application(argc, argv);
    PrepareApplication();
    TfrmTable frmTable(variant);
    frmTable.show();
    return application.exec();
}
