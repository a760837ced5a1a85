#pragma once

#include "document/DiskPassReport.h"

#include <QString>

// One line for the status bar in the current language: each kind of change with the short
// names of its files, the first few of many; empty for a report without any.
[[nodiscard]] QString diskPassMessage(const DiskPassReport &report);
