#pragma once

#include <QWidget>

class AlignLayout;

// A thin bar beside a widget placed on an edge of an AlignLayout; dragging it moves that
// widget's border, changing its extent, while the filling widget takes up the difference.
class AlignSplitter : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MinimumExtent = 30;

    // `resized` is the edge widget whose border this bar moves; `layout` holds both.
    AlignSplitter(const QString& objectName, AlignLayout* layout, QWidget* resized,
                  QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool horizontalBorder() const;
    int along(QPointF globalPosition) const;
    int largestExtent() const;

    AlignLayout* layout;
    QWidget* resized;
    int pressPosition = 0;
    int pressExtent = 0;
    bool dragging = false;
};
