#pragma once

#include "catalogue/generator/Catalogue.h"

namespace kv::catalogue {

/// The descriptions that the parameter page is built from, and the table that carries values between siblings.
Files WritePages(const Catalogue& catalogue);

/// Hints, short names, menu captions, quick usage, the process grids, the page map and the examples.
Files WriteTables(const Catalogue& catalogue);

/// A reference page for each process, with its index and page map.
Files WriteReference(const Catalogue& catalogue);

/// How the generated files mark the lines of a process.
inline QString Tag(int processNo)
{
    return "[" + QString::number(processNo) + "]";
}

/// What a parameter accepts, in words: "0 to 1, or a breakpoint file".
QString DescribeValues(const Param& param);

} // namespace kv::catalogue
