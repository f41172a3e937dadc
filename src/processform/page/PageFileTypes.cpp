/*
 * Works out the file types of a process in one mode, and the labels that name them. The types of
 * the set-up come first; one table can then replace all three, and a second only the output.
 * Labels are found by using the file type's number as an index, so the label rows must keep the
 * order of the enumeration.
 */
#include "processform/page/PageFileTypes.h"

#include "processform/description/NumberSets.h"
#include "workspace/processes/ProcessNumbers.h"

#include <iterator>

namespace kv {

namespace {

using enum FileType;

struct ModeTypes {
    ProcessSet Processes;
    ModeSet Modes;
    PageFileTypes Types;
};

// A matching row replaces the set-up's types completely, None included. The rows of one process
// cover separate modes, so no two match at once; if they did, the later would win.
constexpr ModeTypes kModeTypes[] = {
    {"174", "1", {Mix, None, None}},
    {"174", "2-20", {Mix, None, Text}},
    {"199", "7", {Sound, Sound, Sound}},
    {"215, 2152", kAnyMode, {Sound, None, None}},
    {"2153", kAnyMode, {Sound, Sound, Sound}},
    {"2154-2157", kAnyMode, {Sound, None, Sound}},
    {"420, 424-426, 428, 429", "1", {Pitch, None, Pitch}},
    {"420, 424-426, 428, 429", "2", {Pitch, None, Transposition}},
    {"422", "1, 3, 5", {Pitch, None, Pitch}},
    {"422", "2, 4, 6", {Pitch, None, Transposition}},
};

struct ModeOutput {
    ProcessSet Processes;
    ModeSet Modes;
    FileType Type;
};

// These rows leave the inputs as the set-up gives them: process 150 in mode 2 changes only its
// output, to Envelope.
constexpr ModeOutput kModeOutputs[] = {
    {"150", "2", Envelope},
    {"1501", "2", Breakpoint},
    {"2480, 2481", "1, 2", Sound},
    {"2480, 2481", "3-20", Text},
};

struct Labels {
    const char* Infile;
    const char* Infile2; ///< Null where the second input's length is shown instead.
    const char* Outfile;
};

/// In the order of the file types.
constexpr Labels kLabels[] = {
    {"NONE", "[none]", "[none]"},
    {"Soundfile", nullptr, "Soundfile"},
    {"Freq.Analysis file", nullptr, "Spectral"},
    {"Pitch data File", nullptr, "Pitch Data"},
    {"Transposition File", "Transposition", "Transposition"},
    {"Formant File", nullptr, "Formant"},
    {"Envelope File", nullptr, "Envelope"},
    {"Breakpoint File", "Breakpoint", "Breakpoint"},
    {"Text File", "Text", "Text"},
    {"Mix File", "Mixfile", "Mixfile"},
};

const Labels& LabelsOf(FileType type)
{
    // A type beyond the table is reduced to a basic one through its file extension. That result is
    // used as an index, so it must itself have a row.
    const FileType basic = std::size_t(type) < std::size(kLabels) ? type : FileTypeOfExt(ExtensionOfFileType(type));
    return kLabels[std::size_t(basic)];
}

} // namespace

PageFileTypes ModeFileTypes(const FormSetup& setup, int mode)
{
    // Serves both tables, which is why their row types must both name these members Processes and
    // Modes.
    const auto applies = [&](const auto& row) {
        return row.Processes.Contains(setup.ProcessNo) && row.Modes.Contains(mode);
    };
    // Process 174 in mode 5 ends as Mix, None, Text whatever the set-up says; a process with no
    // row keeps all three types.
    PageFileTypes types{setup.InfileType, setup.Infile2Type, setup.OutfileType};
    for (const ModeTypes& row : kModeTypes) {
        if (applies(row))
            types = row.Types;
    }
    // Runs second, so a row here has the last word on the output.
    for (const ModeOutput& row : kModeOutputs) {
        if (applies(row))
            types.OutfileType = row.Type;
    }
    return types;
}

QString InfileLabel(FileType type)
{
    return QString("Infile: ") + LabelsOf(type).Infile;
}

QString Infile2Label(FileType type, const FormSetup& setup)
{
    // The second file of pitch extraction is an output.
    if (type == Analysis && setup.ProcessNo == process::GetPitch)
        return "OUTFILE 2: Pitch";
    // Both pitch cases must be tested before the table, which would call the file an input.
    if (type == Analysis && setup.ProcessNo == process::GetPitchBreakpoints)
        return "OUTFILE 2: Breakpoint";
    // Types with a label of their own show it. The others show the length, so a second sound of
    // length 3.2 reads "Infile 2: 3.2", and an empty length reads "unknown".
    if (const char* label = LabelsOf(type).Infile2)
        return QString("Infile 2: ") + label;
    return "Infile 2: " + (setup.Infile2Length.isEmpty() ? "unknown" : setup.Infile2Length);
}

QString OutfileLabel(FileType type)
{
    return QString("Out: ") + LabelsOf(type).Outfile;
}

} // namespace kv
