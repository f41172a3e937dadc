#pragma once

#include "workspace/filetypes/FileType.h"

#include <cstdint>

namespace kv {

/// 0xRRGGBB, which QColor takes as it is.
using Rgb = std::uint32_t;

/// A composer tells the kinds of file apart by these colours, so they are the same under every skin.
struct FileColours {
    Rgb Background;
    Rgb Text;
};

inline constexpr FileColours kGridHeaderColours{0xB1C0D1, 0x000000};
/// A cell whose last run failed, whatever its file.
inline constexpr FileColours kFailedCellColours{0xB3261E, 0xFFFFFF};

FileColours CellColours(FileType type);

/// For fields that show a file name: the background of a cell, in black letters but for text files; black for an
/// unknown type.
FileColours FileTypeEditColour(FileType type);

FileColours ChannelIndicatorColours(FileType type);

} // namespace kv
