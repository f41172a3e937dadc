#pragma once

#include <QString>

namespace kv {

/// The kinds of file that a process reads and writes, as the quick help states them; empty when it does not.
QString ProcessIoTypesText(int process);

} // namespace kv
