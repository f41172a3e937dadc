#pragma once

#include "processform/exchange/FormResult.h"

#include <QList>

namespace kv {

class Page;

/// The command of the page as it stands, with the items of `mode`.
ComStrRec BuildCommand(const Page& page, int mode);

struct CommandSets {
    /// One; or one for each channel with "Multi-Params"; or one for each mode of a mode set. At most eight.
    QList<ComStrRec> Commands;
    int SnapshotSetCount = 0;
};

/// With "Multi-Params" this puts each channel's snapshot on the page in turn, and leaves the last one there.
CommandSets BuildCommandSets(Page& page);

} // namespace kv
