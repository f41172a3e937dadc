#pragma once

#include "workspace/processes/ProcessFileTypes.h"

#include <QString>

namespace kv {

/// Where the parameters of a process come from.
enum class EditorKind { Direct = 0, ShortForm = 3, LongForm = 4, DataEditor = 5, BandEditor = 7, MixEditor = 8 };

/// Where the result of a run goes.
enum class OutputKind { SeveralOffGrid = -2, OffGrid = -1, None = 0, NextCell = 1, SeveralOnGrid = 2 };

/// The CDP program that serves the process, without ".exe"; empty when there is none.
QString ProgramOfProcess(int process);

/// Some edits need no page when the Selection supplies their times.
EditorKind EditorKindOfProcess(int process, bool onSelection = false);

constexpr bool IsParameterForm(EditorKind kind)
{
    return kind == EditorKind::ShortForm || kind == EditorKind::LongForm;
}

OutputKind OutputKindOfProcess(int process, FileType outType, bool outputsToGrid = true);

/// The process has several outputs, and the user decides whether they go onto the grid.
bool OffersOutputPlacing(int process);

/// The process has too many outputs for the grid.
bool KeepsOutputsOffGrid(int process);

/// A negative result is minus the number of the parameter that decides the count.
int OutputChannelsOfProcess(int process, int mode, int inChannels, ChannelKind kind);

bool IsRepeatableProcess(int process);

/// The process makes a file from nothing, which becomes the source of its row.
bool WritesRowSource(int process);

/// The process reports on, or plays, the selected cell instead of continuing the row.
bool WorksOnSelectedCell(int process);

/// The output is a picture of data in the form of a sound file, meant for the viewer.
bool WritesViewerFile(int process);

bool SpareFileAllowed(int process);

/// True for the parameters whose data file is a column of times, one to a line.
bool HoldsTimeList(int process, int param);

/// The kinds of cell that hold a source, a copy or a further output, and so have no command of their own.
bool IsCellWithoutProcess(int progId);
/// The kinds of cell that hold a further output of the run of a cell before them: a channel of its own, or another.
bool IsFurtherOutputKind(int progId);

} // namespace kv
