// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBoxLayout>

class BorderSplitter;

// A band of two areas and the bar between them: the first area keeps the extent the bar gives
// it, the second takes the rest, and a hidden area keeps its place empty. The band asks for no
// more room than with the first area at its designed extent, so a dragged bar never makes the
// window refuse to shrink: what no longer fits is clipped.
class SplitBand : public QBoxLayout
{
    Q_OBJECT

public:
    SplitBand(QWidget* first, BorderSplitter* bar, QWidget* second);

    QSize minimumSize() const override;

private:
    BorderSplitter* const bar;
};
