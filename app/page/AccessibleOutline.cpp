// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/page/AccessibleOutline.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// The order is binding: node() uses a kind's number as its index into kindNames, so a new kind
// needs its name at the same place there. Skipped stays last because it has no entry.
enum class Kind
{
    Window,
    Dialog,
    Alert,
    Container,
    Status,
    Text,
    Button,
    Value,
    Progress,
    Table,
    Skipped
};

// Sorts the toolkit's many roles into the few kinds the outline knows.
Kind kindOf(QAccessibleInterface* node)
{
    switch (node->role()) {
    case QAccessible::Window:
        return Kind::Window;
    case QAccessible::Dialog:
        return Kind::Dialog;
    case QAccessible::AlertMessage:
        return Kind::Alert;
    case QAccessible::Notification:
        return Kind::Status;
    case QAccessible::StaticText:
        return Kind::Text;
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
        return Kind::Button;
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
        return Kind::Value;
    case QAccessible::ProgressBar:
        return Kind::Progress;
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
        // A list or tree may lack a table interface; it then passes as a container and its
        // children are visited. So whatever is of kind Table has the interface that node() hands
        // to addTable() unchecked.
        return node->tableInterface() ? Kind::Table : Kind::Container;
    case QAccessible::ScrollBar:
    case QAccessible::Separator:
    case QAccessible::Grip:
    case QAccessible::TitleBar:
    case QAccessible::ToolTip:
        return Kind::Skipped;
    // A role not listed still counts as a container, so that the controls inside it are not lost.
    default:
        return Kind::Container;
    }
}

// The kinds' names in the outline, in the order of Kind (Skipped has none).
constexpr std::array kindNames{"window", "dialog", "alert", "group", "status", "text",
                               "button", "value", "progress", "table"};

// Declared ahead because node() and addChildren() call each other down the tree.
QJsonObject node(QAccessibleInterface* interface, Kind kind);

// The children a reader stops at, those of unnamed containers taken up in their place.
void addChildren(QAccessibleInterface* parent, QJsonArray& children)
{
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        // A hidden child is left out with everything below it, as is one of a skipped kind.
        if (!child || child->state().invisible)
            continue;
        const Kind kind = kindOf(child);
        if (kind == Kind::Skipped)
            continue;
        // The recursion appends to the same array, which keeps the reading order: a text, an
        // unnamed container with two buttons and a third button come out as four siblings in that
        // order. Only containers dissolve like this; an unnamed button or table still gets its own
        // node.
        if (kind == Kind::Container && child->text(QAccessible::Name).isEmpty())
            addChildren(child, children);
        else
            children.append(node(child, kind));
    }
}

// A grid without rows or columns gives empty arrays, not missing keys.
void addTable(QJsonObject& outline, QAccessibleTableInterface* grid)
{
    QJsonArray columns;
    for (int column = 0; column < grid->columnCount(); ++column)
        columns.append(grid->columnDescription(column));
    QJsonArray rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QJsonArray cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            // A missing cell becomes an empty string, so that the cells after it stay under their
            // own columns.
            cells.append(cell ? cell->text(QAccessible::Name) : QString());
        }
        rows.append(QJsonObject{{QStringLiteral("name"), grid->rowDescription(row)},
                                {QStringLiteral("cells"), cells}});
    }
    outline.insert(QStringLiteral("columns"), columns);
    outline.insert(QStringLiteral("rows"), rows);
}

// The caller chooses the kind, which must not be Skipped: kindNames ends before it.
QJsonObject node(QAccessibleInterface* interface, Kind kind)
{
    // JSON numbers are doubles, which hold every 32-bit id exactly; PageMirror's act() finds the
    // control again by this id.
    QJsonObject outline{{QStringLiteral("kind"), QLatin1String(kindNames[size_t(kind)])},
                        {QStringLiteral("id"), double(QAccessible::uniqueId(interface))}};
    // An empty text leaves its key out altogether.
    const auto add = [&outline](const char* key, const QString& text) {
        if (!text.isEmpty())
            outline.insert(QLatin1String(key), text);
    };
    const QRect place = interface->rect();
    outline.insert(QStringLiteral("rect"),
                   QJsonArray{place.x(), place.y(), place.width(), place.height()});
    add("name", interface->text(QAccessible::Name));
    add("description", interface->text(QAccessible::Description));
    // The focus of each window, also of one that is not active (yet): a box that has just
    // opened takes the keys once the window system makes it the active window.
    const auto* widget = qobject_cast<const QWidget*>(interface->object());
    // Interfaces that stand for no widget, such as parts of one, give null here and are not
    // marked.
    if (widget && widget->window()->focusWidget() == widget)
        outline.insert(QStringLiteral("focused"), true);
    if (interface->state().disabled)
        outline.insert(QStringLiteral("disabled"), true);
    switch (kind) {
    case Kind::Value:
        add("value", interface->text(QAccessible::Value));
        break;
    case Kind::Progress:
        // Progress is given as numbers with its range, unlike the text of Kind::Value.
        if (QAccessibleValueInterface* value = interface->valueInterface()) {
            outline.insert(QStringLiteral("value"), value->currentValue().toDouble());
            outline.insert(QStringLiteral("min"), value->minimumValue().toDouble());
            outline.insert(QStringLiteral("max"), value->maximumValue().toDouble());
        }
        break;
    case Kind::Table:
        addTable(outline, interface->tableInterface());
        break;
    case Kind::Window:
    case Kind::Dialog:
    case Kind::Alert:
    case Kind::Container: {
        QJsonArray children;
        addChildren(interface, children);
        outline.insert(QStringLiteral("children"), children);
        break;
    }
    // Texts, statuses and buttons end the descent: whatever they contain is not visited.
    default:
        break;
    }
    return outline;
}

} // namespace

namespace AccessibleOutline {

// The interface must not be null, nor have a role that kindOf() skips.
QJsonObject of(QAccessibleInterface* interface)
{
    return node(interface, kindOf(interface));
}

QJsonArray ofWindows()
{
    struct Shown
    {
        int rank;
        QAccessibleInterface* interface;
        bool modal;
    };
    QList<Shown> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Popups, such as an open menu, and tooltips are top-level widgets too, but not windows to
        // list.
        if (!window->isVisible() || type == Qt::Popup || type == Qt::ToolTip)
            continue;
        const bool modal = window->isModal();
        // Modality is tested before the parent, so a modal box with a parent gets 2, not 1; a
        // window without a parent that is not modal gets 0.
        const int rank = modal ? 2 : window->parentWidget() ? 1 : 0;
        windows.append({rank, QAccessible::queryAccessibleInterface(window), modal});
    }
    // Of windows of one rank, the one made first comes first, as its id is the smaller.
    std::sort(windows.begin(), windows.end(), [](const Shown& one, const Shown& other) {
        return std::pair(one.rank, QAccessible::uniqueId(one.interface)) <
               std::pair(other.rank, QAccessible::uniqueId(other.interface));
    });
    QJsonArray outline;
    for (const Shown& window : windows) {
        // A top-level widget whose role gives another kind, such as Container, is still shown as a
        // window, so kindNames is never asked for Skipped here.
        const Kind kind = kindOf(window.interface);
        QJsonObject shown =
            node(window.interface, kind == Kind::Dialog || kind == Kind::Alert ? kind : Kind::Window);
        // Added here because node() sees only the interface, not the widget's modality.
        if (window.modal)
            shown.insert(QStringLiteral("modal"), true);
        outline.append(shown);
    }
    return outline;
}

} // namespace AccessibleOutline
