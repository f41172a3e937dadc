/*
 * Looks up the colours of a file type for grid cells, channel indicators and file name fields. The
 * first two read one table through RowOf, while the fields take the cell's background but choose
 * their own text colour.
 */
#include "workspace/filetypes/FileColours.h"

namespace kv {
namespace {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kSilver = 0xC0C0C0;

struct ColourRow {
    FileType Type;
    FileColours Cell;
    FileColours ChannelIndicator;
};

constexpr ColourRow kUnknown{FileType::None, {kSilver, kBlack}, {kBlack, kWhite}};

constexpr ColourRow kColours[] = {
    {FileType::Sound, {kWhite, kBlack}, {kBlack, kWhite}},
    {FileType::Analysis, {0x70FFFF, kBlack}, {kBlack, 0x00FFFF}},
    {FileType::Pitch, {0xFF80FF, kBlack}, {kBlack, 0xFF00FF}},
    {FileType::Transposition, {0xC8C8FF, kBlack}, {0xC8C8FF, kBlack}},
    {FileType::Formant, {0xA4FFA4, kBlack}, {kBlack, 0x00FF00}},
    {FileType::Envelope, {0xFF6464, kBlack}, {kBlack, 0xFF0000}},
    {FileType::Breakpoint, {0xFFFFC0, kBlack}, {kBlack, kYellow}},
    {FileType::Text, {0x92530E, kYellow}, {0x804000, kYellow}},
    {FileType::Mix, {0xC80064, kWhite}, {kBlack, kYellow}},
};

const ColourRow& RowOf(FileType type)
{
    for (const ColourRow& row : kColours) {
        if (row.Type == type)
            return row;
    }
    // A type without a row, such as None or PitchBreakpoint, gets black on silver in its cell, so
    // callers need no check.
    return kUnknown;
}

} // namespace

FileColours CellColours(FileType type)
{
    return RowOf(type).Cell;
}

FileColours FileTypeEditColour(FileType type)
{
    // Black on black would hide the name of a file that no process takes.
    if (type == FileType::None)
        return {kBlack, kSilver};
    // A mix cell has white letters, but a mix field gets black ones on the same background.
    return {CellColours(type).Background, type == FileType::Text ? kYellow : kBlack};
}

FileColours ChannelIndicatorColours(FileType type)
{
    return RowOf(type).ChannelIndicator;
}

} // namespace kv
