/*
 * Tells file types by extension and answers which files a process input or a drop will take. Two
 * tables carry the rules: kTypes links types with names and extensions, and kInputs links input
 * codes with the extensions they accept. Both are searched from the top, and IsListed does the
 * matching for them and for the drop lists. The contents of a file are not looked at.
 */
#include "workspace/filetypes/FileType.h"

#include "platform/files/Paths.h"

#include <QStringList>

#include <algorithm>

namespace kv {
namespace {

struct TypeRow {
    FileType Type;
    const char* Name;
    const char* Extensions; // the first is the one that outputs get
};

// The order decides which type an extension gets, as the first match wins. The last three rows
// must stay below Breakpoint and Mix, so that .pch is read as Breakpoint and .mmx as Mix.
constexpr TypeRow kTypes[] = {
    {FileType::None, "NULL File", ""},
    {FileType::Sound, "Sound File (.wav)", ".wav .aif .aiff .afc .aifc .aic"},
    {FileType::Analysis, "Spectral Analysis File (.ana)", ".ana .an"},
    {FileType::Pitch, "Pitch File (.frq)", ".frq"},
    {FileType::Transposition, "Transposition File (.trn)", ".trn"},
    {FileType::Formant, "Formant File (.for)", ".for .fmt"},
    {FileType::Envelope, "Envelope File (.evl)", ".evl"},
    {FileType::Breakpoint, "Breakpoint File (.brk)", ".brk .pch .env"},
    {FileType::Text, "Text File (.txt)", ".txt .tun .col .seq .bnd .spl .flt"},
    {FileType::Mix, "Mix File (.mix)", ".mix .mmx"},
    {FileType::MultichannelMix, "", ".mmx"},
    {FileType::PitchBreakpoint, "", ".pch"},
    {FileType::EnvelopeBreakpoint, "", ".env"},
};

struct InputRow {
    int Code;
    const char* Extensions;
};

constexpr InputRow kInputs[] = {
    {0, ""},
    {1, ".wav .ana"},
    {2, ".ana .wav"},
    {3, ".frq .wav .ana"},
    {4, ".trn"},
    {5, ".for .wav .ana"},
    {6, ".evl .wav"},
    {7, ".brk .env .pch .wav"},
    {8, ".txt"},
    {9, ".mix"},
    {12, ".wav .aif .ana"},
    {13, ".wav .aif .ana .frq"},
    {14, ".wav .aif .ana .frq .trn"},
    {15, ".wav .aif .ana .frq .trn .for .evl"},
    {16, ".wav .aif .ana .frq .trn .for .evl"},
    {17, ".wav .aif .ana .frq .trn .for .evl .brk"},
    {18, ".wav .aif .ana .frq .trn .for .evl .brk .txt"},
    {19, ".wav .aif .ana .frq .trn .for .evl .brk .txt .mix"},
    {79, ".brk .txt .mix .tun .col .pan"},
};

constexpr int kProcessTakingAnyEnvelope = 98;

bool IsListed(const QString& extension, const char* extensions)
{
    // Compares whole entries, so .an does not match .ana.
    return QString(extensions).split(' ').contains(extension, Qt::CaseInsensitive);
}

const TypeRow* RowOf(FileType type)
{
    const auto* row = std::ranges::find(kTypes, type, &TypeRow::Type);
    // Null stands for a number that has no row, and both callers turn it into an empty string.
    return row == std::end(kTypes) ? nullptr : row;
}

} // namespace

FileType FileTypeOfExt(const QString& extension)
{
    const auto* row =
        std::ranges::find_if(kTypes, [&](const TypeRow& type) { return IsListed(extension, type.Extensions); });
    return row == std::end(kTypes) ? FileType::None : row->Type;
}

FileType FileTypeOf(const QString& file)
{
    return FileTypeOfExt(ExtensionOf(file));
}

QString FileTypeName(FileType type)
{
    const TypeRow* row = RowOf(type);
    return row ? row->Name : "";
}

QString ExtensionOfFileType(FileType type)
{
    const TypeRow* row = RowOf(type);
    // Not the reverse of FileTypeOfExt: PitchBreakpoint gives .pch, but .pch gives Breakpoint.
    return row ? QString(row->Extensions).section(' ', 0, 0) : QString();
}

bool AcceptsInputType(const QString& file, int inputCode, int processNo)
{
    // This process takes an envelope file whatever the input code says.
    if (processNo == kProcessTakingAnyEnvelope && FileTypeOf(file) == FileType::Envelope)
        return true;
    const auto* row = std::ranges::find(kInputs, inputCode, &InputRow::Code);
    // A code without a row accepts nothing. A file named a.aif passes for code 12 but not for code
    // 1, which lists only .wav and .ana.
    return row != std::end(kInputs) && IsListed(ExtensionOf(file), row->Extensions);
}

bool IsTextDropType(const QString& file)
{
    return IsListed(ExtensionOf(file),
                    ".txt .brk .env .pch .col .bat .bnd .spl .flt .tun .mix .mmx .seq .ptr .lst .hst");
}

bool IsSoundDropType(const QString& file)
{
    // Shares .brk, .pch and .env with the text list, so a caller that tests both decides by its
    // order.
    return IsListed(ExtensionOf(file), ".wav .aif .aiff .aifc .afc .amb .ana .frq .trn .for .evl .env .pch .brk");
}

} // namespace kv
