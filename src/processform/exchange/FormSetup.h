#pragma once

#include "workspace/filetypes/FileType.h"

#include <QStringList>

namespace kv {

/// The figures of an analysis input, to which frequency and window ranges are fitted. A derived figure is 0 when its
/// divisor is unknown.
struct AnalysisFigures {
    QString Overlap = "0";
    int AnalysisPoints = 0;
    int Decimation = 0;
    int SampleRate = 0;
    int WindowCount = 0;

    int AnalysisChannels() const { return AnalysisPoints / 2; }
    /// In Hz.
    double ChannelBandwidth() const { return AnalysisPoints != 0 ? double(SampleRate) / AnalysisPoints : 0; }
    /// In windows per second.
    double AnalysisRate() const { return Decimation != 0 ? double(SampleRate) / Decimation : 0; }
    /// In milliseconds.
    double WindowSpacing() const { return AnalysisRate() != 0 ? 1000 / AnalysisRate() : 0; }
};

/// Everything that one showing of the parameter page depends on, apart from the folders. Times and lengths are
/// seconds as decimal text, empty when unknown.
struct FormSetup {
    int ProcessNo = 0;
    int Mode = 1; ///< 0 counts as 1.
    QString FunctionName;

    QString Infile;
    QString InfileLength;
    QString InputCellName;
    int InChannels = 0;
    AnalysisFigures Analysis;
    QString Infile2; ///< The further inputs, as they stand on the command line.
    QString Infile2Length;
    QString PlayerFile;
    QString PlayerFileLength;

    FileType InfileType = FileType::None;
    FileType Infile2Type = FileType::None;
    FileType OutfileType = FileType::None;

    QString DataSubfolder; ///< "~" and the output cell's name; receives copies of the parameter data files.
    int OutChannels = 0;   ///< 0, or minus the number of the parameter that holds the output channel count.
    int OutChannelKind = 0;
    bool OutputsToGrid = true;

    bool ReEditCell = false;  ///< The page starts from the working copy (snapshot slot 0).
    bool MultiParams = false; ///< The re-edited cell has per-channel sets, loaded into snapshot slots 1 to 8.

    bool UseLoopPoints = false; ///< Only the Selection, from LoopStart to LoopEnd, is processed.
    QString LoopStart;
    QString LoopEnd;
    QStringList Markers; ///< All the main window's markers; empty unless UseMarks is set.

    int FirstDevice = 0;
    int LastDevice = 0;

    bool OfferBalance = false;
    bool HideOptionalParams = false;
    bool UseMarks = false; ///< Loop points and markers become the starting values of time parameters.
    bool AutoScaleData = true;
    bool UseWebDocs = false;
    bool UseGlobalPresets = false;
    bool ResetOnExit = false;
    /// The CDP program that the process needs and that is not installed; empty when it is there.
    QString MissingProgram;
};

} // namespace kv
