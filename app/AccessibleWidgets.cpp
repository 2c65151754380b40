// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AccessibleWidgets.h"

#include "app/DescriptionLine.h"
#include "app/TfrmTable.h"
#include "chart/TfrmRChart.h"
#include "components/chart/TRChartAccessible.h"
#include "components/layout/TPanel.h"

#include <QAccessibleWidget>

namespace {

// Qt reads a plain widget as a filler and a frame as a window of its own; a screen reader then
// looks for the active window among the panels and misses the real one.
class ContainerAccessible : public QAccessibleWidget
{
public:
    explicit ContainerAccessible(QWidget* container)
        : QAccessibleWidget(container)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
    }
};

class DescriptionLineAccessible : public QAccessibleWidget
{
public:
    explicit DescriptionLineAccessible(DescriptionLine* line)
        : QAccessibleWidget(line, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(type);
    }
};

template <typename Widget> bool isA(const QString& className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface* brindelWidget(const QString& className, QObject* object)
{
    if (QAccessibleInterface* chart = TRChartAccessible::create(className, object))
        return chart;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (isA<TfrmTable>(className) || isA<TfrmRChart>(className) || isA<TPanel>(className))
        return new ContainerAccessible(widget);
    if (isA<DescriptionLine>(className))
        return new DescriptionLineAccessible(static_cast<DescriptionLine*>(widget));
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    static const bool installed = [] {
        QAccessible::installFactory(brindelWidget);
        return true;
    }();
    Q_UNUSED(installed);
}
