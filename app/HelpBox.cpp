// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpBox.h"

#include "app/Translations.h"
#include "app/WindowKeys.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where the source of this build lies, as the build for this system ships it.
QString sourcePlace()
{
    // The name is built from the running program's own version, so the box points to the source
    // that matches this build. The archive shipped beside the program has to bear the same name
    // for the user to find it.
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
    // Either address may be left blank by the build and is then passed over. The text goes into a
    // rich-text label, so characters such as & and < are escaped.
    for (const char* address : {BRINDEL_CONTACT_EMAIL, BRINDEL_HOMEPAGE})
        if (*address)
            addresses << QString::fromUtf8(address).toHtmlEscaped();
    return addresses.isEmpty()
               ? QString()
               : HelpBox::tr("<p>Autoři: %1</p>").arg(addresses.join(QStringLiteral(", ")));
}

// The first arg fills both places marked %1, so lesson 7 shows in the sentence and again in the
// command as --seed 7; the second arg then fills %2 with the program's name.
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

QString HelpBox::keysText(RunsIn place)
{
    const QString row = QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>");
    QString rows;
    for (const KeyLine& line : windowKeys()) {
        // A key without a text of its own for the page keeps its desktop text there.
        const char* use = place == RunsIn::Browser && line.useInPage ? line.useInPage : line.use;
        // Both texts go in with one call, so a percent sign in the first is not taken for a place
        // to fill.
        rows += row.arg(tr(line.keys), tr(use));
    }
    return QStringLiteral("<table cellspacing=\"4\">") + rows + QStringLiteral("</table>");
}

HelpBox::HelpBox(std::uint64_t lesson, const QString& language, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(tr("Nápověda – %1").arg(QCoreApplication::applicationName()));
#ifdef Q_OS_WASM
    const RunsIn place = RunsIn::Browser;
#else
    const RunsIn place = RunsIn::Desktop;
#endif
    controls.text = new QLabel(keysText(place) + aboutText(lesson), this);
    controls.text->setObjectName(QStringLiteral("HelpText"));
    controls.text->setTextFormat(Qt::RichText);
    controls.text->setWordWrap(true);
    // Selectable by mouse and keyboard, so that the lesson's number or the command can be copied.
    controls.text->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    const auto languageButton = [&](const QString& name, const QString& code) {
        // A button with the action role does not close the box by itself; the handler below calls
        // accept.
        QPushButton* button = buttons->addButton(name, QDialogButtonBox::ActionRole);
        button->setObjectName(QStringLiteral("language_") + code);
        // The language in use cannot be chosen again, so languageChosen always brings a different
        // one.
        button->setEnabled(code != language);
        // Enter closes the box; a language is chosen only by its own button.
        button->setAutoDefault(false);
        // The choice is announced while the box is still open, and only then is the box closed.
        connect(button, &QPushButton::clicked, this, [this, code] {
            emit languageChosen(code);
            accept();
        });
        return button;
    };
    // Each language is offered in its own words, so that a user who reads only one finds it.
    controls.czech = languageButton(QStringLiteral("Čeština"), Translations::Czech);
    controls.english = languageButton(QStringLiteral("English"), Translations::English);
    // The standard Close button has the reject role, so pressing it arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);
    close->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(controls.text);
    layout->addWidget(buttons);
    setMinimumWidth(480);
}

#include "moc_HelpBox.cpp"
