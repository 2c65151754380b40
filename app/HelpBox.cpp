// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpBox.h"

#include "app/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString keysText()
{
#ifdef Q_OS_WASM
    // In the page these keys are the browser's: it zooms the page and makes it full screen, and
    // the window follows.
    const QString zoom = HelpBox::tr("prohlížeč stránku zvětší, zmenší, vrátí na 100 %");
    const QString fullScreen = HelpBox::tr("prohlížeč na celou obrazovku a zpět");
#else
    const QString zoom = HelpBox::tr("okno větší, menší, v původní velikosti");
    const QString fullScreen = HelpBox::tr("celá obrazovka a zpět");
#endif
    const QString row = QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>");
    return QStringLiteral("<table cellspacing=\"4\">") +
           row.arg(HelpBox::tr("Enter, mezerník"), HelpBox::tr("další krok")) +
           row.arg(HelpBox::tr("Backspace, Alt+šipka vlevo"),
                   HelpBox::tr("krok zpět, jak byl, se stejnými losy")) +
           row.arg(HelpBox::tr("Ctrl+plus, Ctrl+minus, Ctrl+0"), zoom) +
           row.arg(HelpBox::tr("F11"), fullScreen) +
           row.arg(HelpBox::tr("L"), HelpBox::tr("zákon turnajové selekce: tisíce cyklů "
                                                 "vedle přesného zákona")) +
           row.arg(HelpBox::tr("F1"), HelpBox::tr("tato nápověda")) + QStringLiteral("</table>");
}

// Where the source of this build lies, as the build for this system ships it.
QString sourcePlace()
{
    const QString archive = QStringLiteral("brindel-%1-source.tar.gz")
                                .arg(QCoreApplication::applicationVersion());
#if defined(Q_OS_WASM)
    return HelpBox::tr("odkaz %1 na úvodní stránce").arg(archive);
#elif defined(Q_OS_WIN)
    return HelpBox::tr("soubor %1 ve složce programu").arg(archive);
#else
    return HelpBox::tr("soubor %1 u dokumentace programu, v balíčku pro Debian ve složce "
                       "/usr/share/doc/brindel")
        .arg(archive);
#endif
}

// The project's addresses, where the build names any.
QString contactText()
{
    QStringList addresses;
    for (const char* address : {BRINDEL_CONTACT_EMAIL, BRINDEL_HOMEPAGE})
        if (*address)
            addresses << QString::fromUtf8(address).toHtmlEscaped();
    return addresses.isEmpty()
               ? QString()
               : HelpBox::tr("<p>Autoři: %1</p>").arg(addresses.join(QStringLiteral(", ")));
}

QString aboutText(std::uint64_t lesson)
{
#ifdef Q_OS_WASM
    // In the browser the lesson is part of the page's address.
    return HelpBox::tr("<p>Tato lekce má číslo <b>%1</b>: stránka <tt>%2.html?seed=%1</tt> ji "
                       "spustí znovu se stejnými losy ve všech cyklech.</p>")
#else
    return HelpBox::tr("<p>Tato lekce má číslo <b>%1</b>: <tt>%2 --seed %1</tt> ji spustí znovu "
                       "se stejnými losy ve všech cyklech.</p>")
#endif
               .arg(lesson)
               .arg(QCoreApplication::applicationName()) +
           HelpBox::tr("<p>%1 %2, © 2026 Brindel developers. Svobodný software pod licencí GNU "
                       "General Public License verze 3 nebo (podle vaší volby) kterékoli "
                       "pozdější verze, BEZ JAKÉKOLI ZÁRUKY. Zdrojový kód této verze je přiložen "
                       "ke každému sestavení programu: %3.</p>")
               .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                    sourcePlace()) +
           contactText();
}

} // namespace

HelpBox::HelpBox(std::uint64_t lesson, const QString& language, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(tr("Nápověda – %1").arg(QCoreApplication::applicationName()));
    auto* text = new QLabel(keysText() + aboutText(lesson), this);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    const auto languageButton = [&](const QString& name, const QString& code) {
        QPushButton* button = buttons->addButton(name, QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("language_") + code);
        button->setEnabled(code != language);
        // Enter closes the box; a language is chosen only by its own button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, code] {
            emit languageChosen(code);
            accept();
        });
    };
    // Each language is offered in its own words, so that a user who reads only one finds it.
    languageButton(QStringLiteral("Čeština"), Translations::Czech);
    languageButton(QStringLiteral("English"), Translations::English);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

#include "moc_HelpBox.cpp"
