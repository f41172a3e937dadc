#pragma once

#include "workspace/processes/ProcessSet.h"

// The rule tables list modes and parameters in the same way as processes: "1, 3-5".
namespace kv {

using ModeSet = ProcessSet;
using ParamSet = ProcessSet;

inline constexpr ModeSet kAnyMode{"1-20"};
inline constexpr ParamSet kEveryParam{"1-28"};

} // namespace kv
