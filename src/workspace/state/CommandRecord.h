#pragma once

#include <QString>

#include <array>

namespace kv {

/// A run has one parameter set, or one for each of up to eight channels.
inline constexpr int kMaxParamSets = 8;

/// The command of one run. Program, Params, Flags and Infile2 are plain words, with double quotes around one that
/// holds blanks; the batch writer escapes them.
struct CDPStrRec {
    /// The input cell; the output goes to the cell after it.
    QString CellName;
    int ProgId = 0;
    /// 0 means that the parameter window was cancelled.
    int Mode = 0;
    QString ScriptName;
    int CommandCount = 0;
    QString Program;
    QString Params;
    /// Placed before the input's name.
    QString Flags;
    QString Infile2;
    int InChannels = 0;
    /// A count, or a negative code that the process gives its meaning.
    int OutChannels = 0;
    /// Empty when the output is named after its cell.
    QString OutFile;
    QString InFile;
    /// "B" when the output's loudness is balanced against the input.
    QString Balance;
    QString SpareFile;
};

using ExtraCommandRecords = std::array<CDPStrRec, kMaxParamSets - 1>;

} // namespace kv
