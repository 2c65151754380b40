#include "QtDialogBoxes.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Message texts may hold Windows line breaks; Qt draws a lone CR as a glyph, so CR LF and a
// lone CR both become a plain line break before the text is shown.
QString withPlainLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

void QtDialogBoxes::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                    withPlainLineBreaks(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool QtDialogBoxes::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    withPlainLineBreaks(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogBoxes::askText(const QString& title, const QString& prompt,
                               const QString& initialText)
{
    bool confirmed = false;
    const QString typed = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                QLineEdit::Normal, initialText, &confirmed);
    return confirmed ? typed : initialText;
}
