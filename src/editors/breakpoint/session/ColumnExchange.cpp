/*
 * Writes columns of the graph to files, hands them to the data editor, and merges a returned
 * column into the graph. ReturnFile links the two directions: a result from the data editor or a
 * file picked by the user is stored there, and MergeColumn reads it. ColumnNo decides which column
 * is exported or replaced. A merge works on a copy of the graph, which is assigned only after the
 * values and their number have been accepted.
 */
#include "editors/breakpoint/session/ColumnExchange.h"

#include "editors/column/page/DataEditor.h"
#include "editors/datatext/DataTable.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <algorithm>

namespace kv {
namespace {

/// The entry for one-column files in the dialogs' list of kinds.
constexpr int kColumnFilter = 4;

QString Within(const QString& value, double low, double high)
{
    // A value inside the range keeps its text as it was read; only a value that had to be moved is
    // written anew.
    const double clamped = std::clamp(value.toDouble(), low, high);
    return clamped == value.toDouble() ? value : PlainNumber(clamped);
}

} // namespace

void ColumnExchange::ExportColumn()
{
    FileRequest request = m_file.DialogRequest();
    request.Title = QString("Save Column %1 to File:").arg(ColumnNo());
    request.FilterIndex = kColumnFilter;
    request.FileName = NameWithoutExt(m_file.EditFile()) + ".col";
    if (const QString file = m_dialogs.SaveFile(request); !file.isEmpty())
        m_dialogs.Check(WriteLines(file, BuildBrkLines(m_graph.Points(), Column())));
}

void ColumnExchange::SendToDataEditor(Columns columns)
{
    // So that "To Column" brings the result back where it came from, not into the other column.
    if (columns != Columns::Both)
        ColumnNo = columns == Columns::XOnly ? 1 : 2;
    // The exchange file goes beside the edited file, or into the user's folder while the edited
    // file does not exist on disk.
    const QString folder = FileExists(m_file.EditFile()) ? FolderOf(m_file.EditFile()) : m_folders.UserDir;
    const QString file = folder + (columns == Columns::Both ? "CDP.brk" : "CDP.col");
    if (!m_dialogs.Check(WriteLines(file, BuildBrkLines(m_graph.Points(), columns))))
        return;
    const DataEditorResult result =
        m_dataEditor.OpenDataEditor({.InFile = file, .OutDir = m_folders.UserDir, .BaseName = "CDP", .Operation = 0});
    // Without a result, an earlier ReturnFile stays in place and can still be merged.
    if (result.ResultFile)
        ReturnFile = *result.ResultFile;
}

void ColumnExchange::ReturnBothColumns()
{
    if (FileExists(ReturnFile()))
        m_file.Open(ReturnFile());
}

void ColumnExchange::ChooseAndMergeColumn()
{
    FileRequest request = m_file.DialogRequest();
    request.FilterIndex = kColumnFilter;
    if (const QString file = m_dialogs.OpenFile(request); !file.isEmpty()) {
        ReturnFile = file;
        MergeColumn();
    }
}

bool ColumnExchange::AgreesToLength(qsizetype length)
{
    if (length == m_graph.Count())
        return true;
    const QString lengths = QString("New column length: %1 Present: %2\n").arg(length).arg(m_graph.Count());
    const bool longer = length > m_graph.Count();
    // With fewer X values the leftover points would keep their old times, which might lie before
    // the new ones and break the order of X. Leftover Y values do no such harm, so there the user
    // is asked.
    if (!longer && Column() == Columns::XOnly) {
        m_dialogs.Error(lengths + "Cannot merge new X data. Try loading column instead.");
        return false;
    }
    return m_dialogs.Ask(BoxKind::Warning, lengths + (longer ? "Add extra points?" : "Keep extra Y data?"),
                         Buttons::OkCancel) == Answer::Ok;
}

QString ColumnExchange::FaultOf(const QStringList& values) const
{
    if (values.size() > kMaxGraphPoints)
        return QString("Maximum %1 points!").arg(kMaxGraphPoints);
    // Starting from 0 makes a negative first X a fault. Equal neighbours pass, but 0, 5, 3 fails
    // at 3.
    double previous = 0;
    for (const QString& text : values) {
        const std::optional<double> value = ToReal(text);
        // Tested before the number itself, so that a line with two values is reported as a second
        // column and not as a bad number.
        if (Words(text).size() > 1)
            return "File may have more than 1 column - cannot import. Try loading file instead.";
        if (!value)
            return "Error reading new data: value not a number. Aborting.";
        if (Column() == Columns::XOnly && *value < previous)
            return "Data Error: X-Val < previous X-val. Aborting.";
        previous = *value;
    }
    return {};
}

void ColumnExchange::MergeColumn()
{
    if (!FileExists(ReturnFile()))
        return;
    const QStringList values = FilledLines(LinesOf(ReturnFile()));
    if (const QString fault = FaultOf(values); !fault.isEmpty())
        return m_dialogs.Note(fault);
    if (!AgreesToLength(values.size()))
        return;

    GraphData graph = m_graph.Data();
    const GraphScale& scale = graph.Scale;
    GraphPoints& points = graph.Points;
    // Added points start at the right edge, which keeps X in order when only Y values are merged.
    // Their Y is 0, or the nearest limit if 0 is off the axis.
    while (points.size() < values.size())
        points << GraphPoint{PlainNumber(scale.XHigh), Within("0", scale.YLow, scale.YHigh)};
    for (int i = 0; i < values.size(); ++i) {
        if (Column() == Columns::XOnly)
            points[i].XText = Within(values[i], scale.XLow, scale.XHigh);
        else
            points[i].YText = Within(values[i], scale.YLow, scale.YHigh);
    }
    // The curve must still run from edge to edge, so the ends are fixed again: the column 0, 3, 8
    // on an axis from 0 to 10 becomes 0, 3, 10.
    if (Column() == Columns::XOnly) {
        points.first().XText = PlainNumber(scale.XLow);
        points.last().XText = PlainNumber(scale.XHigh);
    }
    m_graph.Assign(graph);
    // Reached only after a merge; a faulty or declined column stays in ReturnFile for another try.
    ReturnFile = QString();
}

} // namespace kv
