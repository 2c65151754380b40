#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out along the edges of its rectangle, in the order they were added: each
// one on an edge takes a fixed extent (height at the top or bottom, width at the left or
// right) from what is left, and the one that fills takes the rest. A hidden widget takes
// nothing, and its neighbours keep their extents; only the filling one follows a resize.
class AlignLayout : public QLayout
{
    Q_OBJECT

public:
    enum class Edge
    {
        Top,
        Bottom,
        Left,
        Right,
        Fill
    };

    explicit AlignLayout(QWidget* parent = nullptr);
    ~AlignLayout() override;

    void addWidget(QWidget* widget, Edge edge, int extent = 0);
    int extent(const QWidget* widget) const;
    void setExtent(const QWidget* widget, int extent);
    Edge edgeOf(const QWidget* widget) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return int(entries.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry
    {
        QLayoutItem* item;
        Edge edge;
        int extent;
    };
    const Entry* entryOf(const QWidget* widget) const;
    QSize totalSize(bool minimum) const;

    QList<Entry> entries;
};
