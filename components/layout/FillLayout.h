// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVBoxLayout>

// Fills a host with one child, inside the host's bevel. A plain box layout would hold the host,
// and every panel around it, at the child's minimum size; here the host may become smaller, and
// a child with a minimum size keeps it and is clipped.
class FillLayout : public QVBoxLayout
{
    Q_OBJECT

public:
    FillLayout(QWidget* host, QWidget* child);

    QSize minimumSize() const override;
    // The host's height comes from the layouts around it, never from the child's height at a
    // width: a word-wrapped label would otherwise have every layout above it wrap its text
    // again at each width it tries.
    bool hasHeightForWidth() const override;
};
