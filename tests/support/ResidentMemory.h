#pragma once

#include <QtGlobal>

// The bytes of this process's memory that are in RAM now, as the system counts them; 0 where
// the system does not tell.
qint64 ResidentBytes();
