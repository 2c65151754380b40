// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/QtDialogBoxes.h"

#include "app/ActivationReturn.h"
#include "app/BoxPlacement.h"
#include "app/KeptInSight.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {
// Message texts may hold Windows line breaks; Qt draws a lone CR as a glyph, so CR LF and a
// lone CR both become a plain line break before the text is shown.
QString withPlainLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// QMessageBox wraps any text wider than about 420 pixels, which would break a message written
// as separate lines into more lines than it has. The label is given room for its widest line,
// up to most of the screen's width.
void keepLinesWhole(QLabel& label, const QScreen* screen)
{
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (const QString& line : label.text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int limit = screen ? screen->availableGeometry().width() * 3 / 4 : 800;
    label.setMinimumWidth(std::min(widest + metrics.averageCharWidth(), limit));
}

// While a box sizes itself, QMessageBox measures its text unwrapped and wrapped, and a label
// whose text can be selected lays it out as a whole document for each measure: some forty
// layouts of one line, which in the browser took longer than drawing the box. So the label is
// measured and drawn as plain text, to the same size and pixels, and its text becomes
// selectable when the mouse first comes over it, before a click can select the text or give
// the label the focus.
class SelectableUnderMouse : public QObject
{
public:
    explicit SelectableUnderMouse(QLabel& label)
        : QObject(&label)
        , selectable(label.textInteractionFlags())
    {
        label.setTextInteractionFlags(Qt::NoTextInteraction);
        label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter) {
            auto* label = static_cast<QLabel*>(watched);
            label->removeEventFilter(this);
            label->setTextInteractionFlags(selectable);
            deleteLater();
        }
        return false;
    }

private:
    const Qt::TextInteractionFlags selectable;
};

// Text that can also be selected from the keyboard is left as Qt makes it.
void selectableUnderMouse(QLabel& label)
{
    const Qt::TextInteractionFlags flags = label.textInteractionFlags();
    if (flags.testFlag(Qt::TextSelectableByMouse) && !flags.testFlag(Qt::TextSelectableByKeyboard))
        new SelectableUnderMouse(label);
}

// The box's text as plain text, its lines kept whole. The format is set first: a text given
// before it would be laid out twice, once as possible rich text and again as plain text.
void setPlainText(QMessageBox& box, const QString& text)
{
    box.setTextFormat(Qt::PlainText);
    QLabel* label = QtDialogBoxes::textLabel(box);
    if (label)
        selectableUnderMouse(*label);
    box.setText(withPlainLineBreaks(text));
    if (label)
        keepLinesWhole(*label, box.screen());
}

// A box's frame before it shows: the window system gives it only once the box is on the
// screen, so the frame of the window it belongs to, which has the same, stands in.
QMargins frameOf(const QWidget& box)
{
    if (const QWindow* shown = box.windowHandle(); shown && !shown->frameMargins().isNull())
        return shown->frameMargins();
    const QWidget* owner = box.parentWidget()->window();
    const QRect inside = owner->geometry();
    const QRect framed = owner->frameGeometry();
    return {inside.left() - framed.left(), inside.top() - framed.top(),
            framed.right() - inside.right(), framed.bottom() - inside.bottom()};
}

// A message box that leaves in sight the part of its window that its text speaks of, where the
// window names one. It is placed once it has its size, before it is on the screen.
class PlacedMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const auto* window = dynamic_cast<const KeptInSight*>(parentWidget());
        const QRect kept = window ? window->keptInSight() : QRect();
        if (kept.isEmpty() || !screen())
            return;
        const QSize framed = size().grownBy(frameOf(*this));
        if (const auto place = placeLeavingInSight(parentWidget()->window()->frameGeometry(),
                                                   kept, framed, screen()->availableGeometry()))
            move(*place);
    }
};

// The window a box belongs to: it stays on top of it, and closing that window does not leave
// the box behind. Right after a box has closed no window may be active yet (the window system
// hands the activation back later), so the program's visible window stands in.
QWidget* ownerWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto visible = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowType() == Qt::Window;
    });
    return visible != windows.end() ? *visible : nullptr;
}
} // namespace

void QtDialogBoxes::showMessage(const QString& text)
{
    PlacedMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(),
                    QMessageBox::Ok, ownerWindow());
    setPlainText(box, text);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    returnActivationTo(box.parentWidget());
}

void QtDialogBoxes::drawOneAhead()
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(),
                    QMessageBox::Ok);
    // A Czech sentence of nearly every letter the boxes use, and the digits.
    setPlainText(box, QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy: 0123456789."));
    QImage drawn(box.sizeHint(), QImage::Format_ARGB32_Premultiplied);
    box.render(&drawn);
}

QLabel* QtDialogBoxes::textLabel(const QMessageBox& box)
{
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

bool QtDialogBoxes::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), QString(),
                    QMessageBox::Yes | QMessageBox::No, ownerWindow());
    setPlainText(box, text);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    returnActivationTo(box.parentWidget());
    return yes;
}

QString QtDialogBoxes::askText(const QString& title, const QString& prompt,
                               const QString& initialText)
{
    bool confirmed = false;
    QWidget* owner = ownerWindow();
    const QString typed =
        QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, initialText, &confirmed);
    returnActivationTo(owner);
    return confirmed ? typed : initialText;
}
