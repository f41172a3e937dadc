#pragma once

namespace kv {

class Page;

/// Checks the parameters that come as a lower and an upper limit, with a box for each pair that is out of order.
bool CheckOrderedPairs(Page& page);

} // namespace kv
