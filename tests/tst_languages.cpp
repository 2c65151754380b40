// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpBox.h"
#include "app/law/LawWindow.h"
#include "app/QtDialogBoxes.h"
#include "app/Translations.h"
#include "components/chart/TRChart.h"
#include "tests/AppSnapshot.h"
#include "tests/support/AnsweringDialogBoxes.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/TestRandom.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

using Texts = QMap<QString, QString>;

void add(Texts& texts, const QString& place, const TableView& table)
{
    texts[place + " row titles"] = table.rowNames.join(QLatin1Char('|'));
    texts[place + " column titles"] = table.columnNames.join(QLatin1Char('|'));
}

void add(Texts& texts, const QString& place, const ChartView& chart)
{
    texts[place + " caption"] = chart.caption;
    texts[place + " axes"] = chart.xTitle + QLatin1Char('|') + chart.yTitle;
    add(texts, place + " table", chart.table);
}

void add(Texts& texts, const QString& place, const QTableView& table)
{
    const auto titles = [&table](Qt::Orientation orientation) {
        const int count = orientation == Qt::Horizontal ? table.model()->columnCount()
                                                        : table.model()->rowCount();
        QStringList names;
        for (int section = 0; section < count; ++section)
            names << table.model()->headerData(section, orientation).toString();
        return names.join(QLatin1Char('|'));
    };
    texts[place + " column titles"] = titles(Qt::Horizontal);
    texts[place + " row titles"] = titles(Qt::Vertical);
    texts[place + " accessible"] = table.accessibleName();
}

// The law window after a run: its title, every line and button, the tables' titles, the chart.
void addLawWindow(Texts& texts, const LawWindow& law)
{
    texts["law title"] = law.windowTitle();
    const QList<QLabel*> labels = law.findChildren<QLabel*>();
    for (qsizetype label = 0; label < labels.size(); ++label)
        texts[QStringLiteral("law line %1").arg(label)] = labels[label]->text();
    const QList<QPushButton*> buttons = law.findChildren<QPushButton*>();
    for (qsizetype button = 0; button < buttons.size(); ++button)
        texts[QStringLiteral("law button %1").arg(button)] = buttons[button]->text();
    add(texts, "law counts", *law.parts().countsTable);
    add(texts, "law figures", *law.parts().figuresTable);
    const auto* chart = law.findChild<TRChart*>();
    texts["law chart"] = chart->accessibleName();
    texts["law chart axes"] = chart->xTitle() + QLatin1Char('|') + chart->yTitle();
}

// Every text a user meets in one whole cycle, by where it is met: the window's title, each
// step's description line, button, table and chart titles and captions, the accessible names,
// each box, the law window, the help and the toolkit's own buttons.
Texts everyTextOfACycle(const QString& language)
{
    Translations translations;
    translations.use(language);
    Texts texts;
    TfrmTable form{testedProgram(), std::make_unique<SeededRandom>(3), nullptr, 11};
    AnsweringDialogBoxes boxes;
    ScopedDialogBoxes routed(boxes);
    texts["window title"] = form.windowTitle();
    texts["start"] = viewOf(form).description;
    for (int press = 1; press <= 7; ++press) {
        form.Button3Click();
        const WindowView shown = viewOf(form);
        const QString step = QStringLiteral("step %1").arg(press);
        texts[step + " description"] = shown.description;
        texts[step + " button"] = shown.caption;
        add(texts, step + " table 1", shown.table1View);
        add(texts, step + " table 2", shown.table2View);
        add(texts, step + " chart 1", shown.chart1View);
        add(texts, step + " chart 2", shown.chart2View);
    }
    for (qsizetype box = 0; box < boxes.shown.size(); ++box)
        texts[QStringLiteral("box %1").arg(box + 1)] = boxes.shown[box];
    for (const QWidget* named : form.findChildren<QWidget*>())
        if (!named->accessibleName().isEmpty())
            texts["accessible " + named->objectName()] +=
                named->accessibleName() + QLatin1Char('|');

    LawWindow law(testedProgram(), 11, &form);
    law.parts().cyclesBox->setValue(100);
    law.start();
    while (law.running())
        QCoreApplication::processEvents();
    addLawWindow(texts, law);

    HelpBox help(11, language, &form);
    texts["help"] = help.parts().text->text();
    texts["help title"] = help.windowTitle();
    QMessageBox question(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
    texts["toolkit yes"] = question.button(QMessageBox::Yes)->text();
    texts["toolkit no"] = question.button(QMessageBox::No)->text();
    QInputDialog input;
    input.show();
    texts["toolkit cancel"] =
        input.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
    translations.use(Translations::Czech);
    return texts;
}

// A text that reads the same in every language: numbers, signs, the variables' and the
// algorithm's names.
bool languageNeutral(const QString& text)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(?!X1\\b|X2\\b|XPop\\b|TournamentSelect_[wr]\\b|mMp\\b|F1\\b|F11\\b)"
                       "[[:alpha:]]{2,}"));
    return !words.match(text).hasMatch();
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextSpeaksTheChosenLanguage();
    void czechKeepsItsLetters();
};

void TestLanguages::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    QApplication::setApplicationName(QStringLiteral("Brindel_") + testedProgram().name);
}

// English has no Czech text left, and Czech none of English: each text met in a cycle reads
// differently in the two languages, but for those that read the same in any.
void TestLanguages::everyTextSpeaksTheChosenLanguage()
{
    const Texts czech = everyTextOfACycle(Translations::Czech);
    const Texts english = everyTextOfACycle(Translations::English);
    QCOMPARE(english.keys(), czech.keys());
    int compared = 0;
    for (auto text = czech.cbegin(); text != czech.cend(); ++text) {
        if (languageNeutral(text.value()))
            continue;
        ++compared;
        QVERIFY2(english[text.key()] != text.value(), qPrintable(text.key() + ": " + text.value()));
    }
    // The neutral texts are few; a cycle that met no text would compare none.
    QVERIFY(compared > 60);
    QCOMPARE(czech["toolkit cancel"], QString("Zrušit"));
    QCOMPARE(czech["toolkit yes"], QString("&Ano"));
    QCOMPARE(english["toolkit cancel"], QString("Cancel"));
    QCOMPARE(english["step 1 button"], QString("Next step"));
}

// The letters of Czech are there in Czech and gone in English.
void TestLanguages::czechKeepsItsLetters()
{
    static const QRegularExpression czechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    const Texts czech = everyTextOfACycle(Translations::Czech);
    const Texts english = everyTextOfACycle(Translations::English);
    QVERIFY(czech["step 2 description"].contains(czechLetter));
    for (auto text = english.cbegin(); text != english.cend(); ++text)
        QVERIFY2(!text.value().contains(czechLetter), qPrintable(text.key() + ": " + text.value()));
}

BRINDEL_PROGRAM_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
