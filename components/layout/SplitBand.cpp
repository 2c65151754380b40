// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "components/layout/SplitBand.h"

#include "components/layout/BorderSplitter.h"

SplitBand::SplitBand(QWidget* first, BorderSplitter* bar, QWidget* second)
    : QBoxLayout(bar->orientation() == Qt::Vertical ? TopToBottom : LeftToRight)
    , bar(bar)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    for (QWidget* area : {first, second}) {
        QSizePolicy policy = area->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        area->setSizePolicy(policy);
    }
    addWidget(first);
    addWidget(bar);
    // Only the second area stretches; the first has a fixed extent along the band.
    addWidget(second, 1);
}

QSize SplitBand::minimumSize() const
{
    QSize minimum = QBoxLayout::minimumSize();
    // Dragged from a designed 200 to 260, the first area adds 60 to the box layout's minimum,
    // which is taken off again; dragged to 150, the difference is -50 and 50 is added back.
    const int dragged = bar->extent() - bar->designExtent();
    if (bar->orientation() == Qt::Vertical)
        minimum.rheight() -= dragged;
    else
        minimum.rwidth() -= dragged;
    return minimum;
}

#include "moc_SplitBand.cpp"
