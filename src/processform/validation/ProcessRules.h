#pragma once

namespace kv {

class Page;

/// The constraints between the parameters of particular processes, which no range can express. True when they hold.
bool CheckProcessRules(Page& page);

} // namespace kv
