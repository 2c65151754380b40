// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of the main window: what they ask of the program, how the help box lists them in
// both languages, on the desktop and in the browser's page, and that the manual page and the
// README name the keys the window takes.
#include "app/HelpBox.h"
#include "app/TfrmTable.h"
#include "app/Translations.h"
#include "app/WindowKeys.h"
#include "tests/support/BrindelTestMain.h"
#include "tests/support/Controls.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using KeyTexts = QList<QStringList>; // the keys and what they do, line by line

// The table the help box begins with, as it is written for a rich-text label.
QString helpTable(const KeyTexts& lines)
{
    QString table = QStringLiteral("<table cellspacing=\"4\">");
    for (const QStringList& line : lines)
        table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(line[0], line[1]);
    return table + QStringLiteral("</table>");
}

QString sourceFile(const char* path)
{
    QFile file(QStringLiteral(BRINDEL_SOURCE_DIR "/") + QLatin1String(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    return QString::fromUtf8(file.readAll());
}

// The keys each entry of the manual page's KEYS section names, as the page shows them: the
// line after .TP, its arguments run together (".BR Enter \", \" Space" reads "Enter, Space").
QStringList manualEntries(const QString& page)
{
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    const QStringList lines = page.section(QStringLiteral("\n.SH KEYS\n"), 1)
                                  .section(QStringLiteral("\n.SH "), 0, 0)
                                  .split(QLatin1Char('\n'));
    QStringList entries;
    for (qsizetype line = 1; line < lines.size(); ++line) {
        if (lines[line - 1] != QLatin1String(".TP"))
            continue;
        QString shown;
        for (const QRegularExpressionMatch& match :
             argument.globalMatch(lines[line].section(QLatin1Char(' '), 1)))
            shown += match.captured(1) + match.captured(2);
        entries << shown;
    }
    return entries;
}

// The first cells of the README's table of keys.
QStringList readmeEntries(const QString& readme)
{
    const QStringList rows =
        readme.section(QStringLiteral("| Key | What it does |\n| --- | --- |\n"), 1)
            .split(QLatin1Char('\n'));
    QStringList entries;
    for (const QString& row : rows) {
        if (!row.startsWith(QLatin1Char('|')))
            break;
        entries << row.section(QLatin1Char('|'), 1, 1).trimmed();
    }
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(HelpBox::RunsIn)

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysAskTheProgram_data();
    void keysAskTheProgram();
    void helpListsTheKeys_data();
    void helpListsTheKeys();
    void documentsNameTheWindowsKeys_data();
    void documentsNameTheWindowsKeys();

private:
    Translations translations;
};

void TestWindowKeys::initTestCase()
{
    QApplication::setApplicationName(QStringLiteral("Brindel_") + testedProgram().name);
}

void TestWindowKeys::keysAskTheProgram_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QList<int>>("zooms"); // the direction of each zoom asked for
    QTest::addColumn<int>("fullScreens");

    QTest::newRow("Ctrl+plus") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << QList{+1} << 0;
    QTest::newRow("Ctrl+= as Ctrl+plus")
        << QKeySequence(Qt::CTRL | Qt::Key_Equal) << QList{+1} << 0;
    QTest::newRow("Ctrl+minus") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << QList{-1} << 0;
    QTest::newRow("Ctrl+0") << QKeySequence(Qt::CTRL | Qt::Key_0) << QList{0} << 0;
    QTest::newRow("F11") << QKeySequence(Qt::Key_F11) << QList<int>{} << 1;
}

// The zoom and full screen are the program's, around the window: the window asks for them.
void TestWindowKeys::keysAskTheProgram()
{
    QFETCH(QKeySequence, key);
    QFETCH(QList<int>, zooms);
    QFETCH(int, fullScreens);

    TfrmTable window(testedProgram());
    QSignalSpy zoomed(&window, &TfrmTable::zoomRequested);
    QSignalSpy filled(&window, &TfrmTable::fullScreenRequested);
    showActive(window);
    pressKeys(window, key);
    QList<int> directions;
    for (const QList<QVariant>& asked : std::as_const(zoomed))
        directions << asked.first().toInt();
    QCOMPARE(directions, zooms);
    QCOMPARE(filled.size(), fullScreens);
}

void TestWindowKeys::helpListsTheKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<HelpBox::RunsIn>("place");
    QTest::addColumn<KeyTexts>("lines");

    const KeyTexts czech{
        {"Enter, mezerník", "další krok"},
        {"Backspace, Alt+šipka vlevo", "krok zpět, jak byl, se stejnými losy"},
        {"Ctrl+plus, Ctrl+minus, Ctrl+0", "okno větší, menší, v původní velikosti"},
        {"F11", "celá obrazovka a zpět"},
        {"L", "zákon turnajové selekce: tisíce cyklů vedle přesného zákona"},
        {"F1", "tato nápověda"}};
    const KeyTexts english{
        {"Enter, Space", "next step"},
        {"Backspace, Alt+Left", "one step back, as it was, with the same draws"},
        {"Ctrl+plus, Ctrl+minus, Ctrl+0", "the window larger, smaller, at its original size"},
        {"F11", "full screen and back"},
        {"L", "the law of tournament selection: thousands of cycles beside the exact law"},
        {"F1", "this help"}};
    // In the page the browser zooms the page and makes it full screen.
    KeyTexts czechPage = czech;
    czechPage[2][1] = "prohlížeč stránku zvětší, zmenší, vrátí na 100 %";
    czechPage[3][1] = "prohlížeč na celou obrazovku a zpět";
    KeyTexts englishPage = english;
    englishPage[2][1] = "the browser enlarges the page, shrinks it, brings it back to 100 %";
    englishPage[3][1] = "the browser full screen and back";

    using enum HelpBox::RunsIn;
    QTest::newRow("Czech") << Translations::Czech << Desktop << czech;
    QTest::newRow("English") << Translations::English << Desktop << english;
    QTest::newRow("Czech in the page") << Translations::Czech << Browser << czechPage;
    QTest::newRow("English in the page") << Translations::English << Browser << englishPage;
}

// The help box begins with the table of keys, in the language spoken.
void TestWindowKeys::helpListsTheKeys()
{
    QFETCH(QString, language);
    QFETCH(HelpBox::RunsIn, place);
    QFETCH(KeyTexts, lines);

    translations.use(language);
    QCOMPARE(HelpBox::keysText(place), helpTable(lines));
    if (place == HelpBox::RunsIn::Desktop) {
        TfrmTable window(testedProgram());
        const HelpBox help(1, language, &window);
        QVERIFY(help.parts().text->text().startsWith(helpTable(lines)));
    }
    translations.use(Translations::Czech);
}

void TestWindowKeys::documentsNameTheWindowsKeys_data()
{
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("manual page") << manualEntries(sourceFile("packaging/man/Brindel.1.in"));
    QTest::newRow("README") << readmeEntries(sourceFile("README.md"));
}

// Each line of the help has its entry in the document, as the English help names its keys, and
// the document names no key the window does not take.
void TestWindowKeys::documentsNameTheWindowsKeys()
{
    QFETCH(QStringList, entries);

    translations.use(Translations::English);
    QStringList keys;
    for (const KeyLine& line : windowKeys()) {
        const QString named = QCoreApplication::translate("HelpBox", line.keys);
        QVERIFY2(entries.contains(named), qPrintable(named));
        keys << named.split(QStringLiteral(", "));
    }
    translations.use(Translations::Czech);
    for (const QString& entry : entries)
        for (const QString& key : entry.split(QStringLiteral(", ")))
            QVERIFY2(keys.contains(key), qPrintable(entry));
}

BRINDEL_PROGRAM_TEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
