// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the main window and of its chart windows keep the names they were designed
// with, which a user's tool finds them by; each name is the control the window hands out under
// it. Everywhere else the windows' controls are reached through the windows' parts.
#include "app/TfrmTable.h"
#include "chart/TfrmRChart.h"
#include "components/chart/TRChart.h"
#include "components/layout/BorderSplitter.h"
#include "components/layout/TPanel.h"
#include "components/table/TNTabEd.h"
#include "tests/support/BrindelTestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <memory>

class TestControlNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void designNamesAreThere_data();
    void designNamesAreThere();

private:
    // With every control made: the tables and the charts' controls are made when first needed.
    std::unique_ptr<TfrmTable> form;
};

void TestControlNames::initTestCase()
{
    form = std::make_unique<TfrmTable>(testedProgram());
    form->makeControlsAhead();
}

void TestControlNames::designNamesAreThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QObject*>("window");
    QTest::addColumn<QObject*>("control");

    const TfrmTable::Parts main = form->parts();
    QString where = QStringLiteral("main window");
    const auto row = [&where](const char* name, QObject* window, QObject* control) {
        QTest::addRow("%s in the %s", name, qPrintable(where))
            << QString::fromLatin1(name) << window << control;
    };
    row("frmTable", form.get(), form.get());
    row("pnlPopisLabel", form.get(), main.pnlPopisLabel);
    row("lblPopis", form.get(), main.lblPopis);
    row("pnlTabulkaNTabEd", form.get(), main.pnlTabulkaNTabEd);
    row("pnlTabulka1NTabEd", form.get(), main.pnlTabulka1NTabEd);
    row("NTabEdTabulka1", form.get(), main.NTabEdTabulka1);
    row("spltrTabulka", form.get(), main.spltrTabulka);
    row("pnlTabulka2NTabEd", form.get(), main.pnlTabulka2NTabEd);
    row("NTabEdTabulka2", form.get(), main.NTabEdTabulka2);
    row("Splitter3", form.get(), main.Splitter3);
    row("pnlGrafChart", form.get(), main.pnlGrafChart);
    row("pnlChart1", form.get(), main.pnlChart1);
    row("Chart1", form.get(), main.Chart1);
    row("Splitter2", form.get(), main.Splitter2);
    row("pnlChart2", form.get(), main.pnlChart2);
    row("Chart2", form.get(), main.Chart2);
    row("Panel4", form.get(), main.Panel4);
    row("Button3", form.get(), main.Button3);
    // Each chart window's controls are found within that window.
    for (const int number : {1, 2}) {
        TfrmRChart* window = form->chartWindow(number);
        const TfrmRChart::Parts chart = window->parts();
        where = QStringLiteral("chart window %1").arg(number);
        row("frmRChart", window, window);
        row("pnlLabel", window, chart.pnlLabel);
        row("Label1", window, chart.Label1);
        row("Panel5", window, chart.Panel5);
        row("Splitter1", window, chart.Splitter1);
        row("Panel2", window, chart.Panel2);
        row("ExportChart", window, chart.ExportChart);
        row("Panel3", window, chart.Panel3);
        row("NTabEd1", window, chart.NTabEd1);
    }
}

void TestControlNames::designNamesAreThere()
{
    QFETCH(QString, name);
    QFETCH(QObject*, window);
    QFETCH(QObject*, control);

    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // A window holds one control of each name: the one a tool finds by it.
    if (control != window)
        QCOMPARE(window->findChildren<QObject*>(name), QList<QObject*>{control});
}

BRINDEL_PROGRAM_TEST_MAIN(TestControlNames)
#include "tst_controlnames.moc"
