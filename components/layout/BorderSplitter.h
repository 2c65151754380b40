// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A thin bar between two areas of a box layout. Dragging it moves their border by changing the
// fixed extent of the area before it, while the area after it stretches. A QSplitter cannot
// stand in: it hands a hidden pane's space to its neighbours, and these areas keep theirs.
class BorderSplitter : public QWidget
{
    Q_OBJECT

public:
    static constexpr int thickness = 3;
    static constexpr int minimumExtent = 30;

    // `orientation` is the direction in which the areas follow each other, as for QSplitter;
    // `resized` is the area before the bar, fixed at `extent` until the bar is dragged.
    BorderSplitter(const QString& objectName, Qt::Orientation orientation, QWidget* resized,
                   int extent, QWidget* parent);

    Qt::Orientation orientation() const { return areasFollow; }
    // The extent of the area before the bar: as designed, and as dragged to.
    int designExtent() const { return designedExtent; }
    int extent() const;

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Beside a hidden area there is no border to move.
    bool active() const;
    int along(QPointF globalPosition) const;
    void setExtent(int extent);
    int largestExtent() const;

    Qt::Orientation areasFollow;
    QWidget* resized;
    const int designedExtent;
    int pressPosition = 0;
    int pressExtent = 0;
    bool dragging = false;
};
