// SPDX-FileCopyrightText: 2026 Brindel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The bytes of this process's memory that are in RAM now, as the system counts them; 0 where
// the system does not tell.
qint64 residentBytes();
