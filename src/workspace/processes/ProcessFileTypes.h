#pragma once

#include "workspace/filetypes/FileType.h"

#include <QString>

namespace kv {

/// The input and output type of a number that is not a known process: no rule applies.
inline constexpr auto kUnknownFileType = FileType(-1);

/// How the channel count of a process's output comes about.
enum class ChannelKind {
    Mixed = -3,
    MixedToStereo = -2,
    Unknown = -1,
    NoSound = 0,
    Mono = 1,
    Stereo = 2,
    AsInput = 3,
    Multichannel = 4,
    ByParameter = 5,
};

/// An input code tells what a process takes beyond its first input: 0 nothing, a file type for exactly one more
/// file, that type plus 10 for any number of them. It is negative when the files are optional.
FileType InputTypeCode(int inputCode);
bool TakesSingleInput(int inputCode);

struct ProcessFileTypes {
    FileType InType = kUnknownFileType;
    int In2Code = -1;
    FileType OutType = kUnknownFileType;
    ChannelKind Channels = ChannelKind::Unknown;

    FileType In2Type() const { return InputTypeCode(In2Code); }
};

ProcessFileTypes GetProcessFileTypes(int process, int mode = 1);

/// The input code of the files that the user has to choose. Pitch extraction makes its second file itself.
int ChosenInputsCode(int process, int mode = 1);

/// With its dot. Breakpoint data is ".pch", ".env" or ".brk" according to the process that writes it.
QString FileTypeExtension(FileType type, int process);

/// Whether a file of the given type is, or can be turned into, an input of the required type.
bool InputTypeFits(FileType input, FileType required);

} // namespace kv
