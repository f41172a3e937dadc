#pragma once

#include <QString>

namespace kv {

/// What a file holds, judged by its extension. The numbers appear in the process tables and in stored files.
enum class FileType {
    None = 0,
    Sound = 1,
    Analysis = 2,
    Pitch = 3,
    Transposition = 4,
    Formant = 5,
    Envelope = 6,
    Breakpoint = 7,
    Text = 8,
    Mix = 9,
    // No file is recognised as one of these; they only choose the extension of an output.
    MultichannelMix = 10,
    PitchBreakpoint = 73,
    EnvelopeBreakpoint = 76,
};

/// The type of an extension such as ".wav", in any case.
FileType FileTypeOfExt(const QString& extension);
FileType FileTypeOf(const QString& file);

QString FileTypeName(FileType type);
QString ExtensionOfFileType(FileType type);

/// Sounds and the binary data derived from them: the files whose header CDP can report on.
constexpr bool IsBinaryType(FileType type)
{
    return type >= FileType::Sound && type <= FileType::Envelope;
}

/// The input family of the text data files that the data editor works on.
inline constexpr int kTextDataInput = 79;

/// Whether `file` may serve as an input of the given code: a file type, or one of the families 12 to 19 and 79.
bool AcceptsInputType(const QString& file, int inputCode, int processNo);

bool IsTextDropType(const QString& file);
bool IsSoundDropType(const QString& file);

} // namespace kv
