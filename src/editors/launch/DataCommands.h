#pragma once

#include "editors/column/page/DataEditor.h"
#include "runengine/conversions/Conversions.h"
#include "workspace/files/FileLoader.h"
#include "workspace/history/History.h"
#include "workspace/markers/MarkerList.h"
#include "workspace/report/Report.h"

namespace kv {

/// The data processes, which make text files and need no cell batch.
class DataCommands {
public:
    struct Needs {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        DataEditor& Editor;
        Conversions& Convert;
        FileLoader& Loader;
        kv::History& History;
        kv::Report& Report;
        const MarkerList& Markers;
    };

    explicit DataCommands(const Needs& needs) : m_use(needs) {}

    /// Opens the DATA EDITOR on the group `process`; its result becomes the spare file.
    void RunDataEditorProcess(int process, int mode, const QString& inputFile);
    /// The current cell's values as ratios of the first one, in the next cell.
    void Brk2Ratio1Click();
    /// The same for its pitch, as "ratio.brk" in the user's data folder.
    void TranspBrk1Click();
    /// First opens the report window for pitches to be typed, then makes filter data from them and the markers.
    void VFilts1Click();

private:
    bool CurrentFileExists(const QString& heading);
    /// The current cell's pitch or envelope as a breakpoint file; empty when that cannot be made.
    QString ConvertedInput(int process);
    /// Writes the ratios of a breakpoint file beside it, with "R" added to its name; empty when none were written.
    QString WriteRatioFile(const QString& input);
    void TellStatus(const QString& spoken, const QString& shown);
    void SaveVaribank(const QStringList& lines);

    Needs m_use;
};

} // namespace kv
