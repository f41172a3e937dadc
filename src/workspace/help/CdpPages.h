#pragma once

#include <QString>

namespace kv {

/// The page of CDP's installed documents that describes a process; empty when none does.
QString LocalCdpPage(int process);

} // namespace kv
