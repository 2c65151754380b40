// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BrindelApplication.h"

#include "app/AccessibleWidgets.h"
#include "app/QtDialogBoxes.h"
#include "app/TfrmTable.h"
#include "components/fonts/FontSubstitutes.h"

#include <QApplication>
#include <QIcon>

void prepareApplication()
{
    installFontSubstitutes();
    preferSansSerifSystemFonts();
    installAccessibleWidgets();
    static QtDialogBoxes qtBoxes;
    installDialogBoxes(qtBoxes);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cz.brindel.Brindel.png")));
}

int runBrindel(int argc, char* argv[], const ProgramVariant& variant)
{
    QApplication application(argc, argv);
    prepareApplication();
    TfrmTable frmTable(variant);
    frmTable.show();
    return application.exec();
}
