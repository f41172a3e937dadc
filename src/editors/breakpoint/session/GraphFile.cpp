/*
 * Loads breakpoint files into the shared graph and writes the graph back, asking the user where
 * points or an existing file could be lost. Begin keeps a copy of the request, which later decides
 * how a one-column file is read and where saving on exit goes. A load runs from lines through
 * parsing, thinning and fitting to the scale, and takes over the file's name only once the graph
 * is assigned. Every save ends in Write, which sets Saved.
 */
#include "editors/breakpoint/session/GraphFile.h"

#include "editors/breakpoint/model/GraphPresets.h"
#include "editors/datatext/DerivedData.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

namespace kv {
namespace {

constexpr BoxPlace kFilePlace{250, 480};
constexpr BoxPlace kRatioPlace{270, 465};
constexpr BoxPlace kNudgePlace{550, 200};

const QString kUnsupported = QStringLiteral("GraphEdit does not support this file type.");

// Names the processes whose parameter number Param takes a single column, and the axis that this
// column goes to.
struct ListParams {
    ProcessSet Processes;
    int Param;
    Columns Holds;
};

// ListColumn takes the first row that matches both numbers. Process 24 with parameter 3 matches
// the last row; with parameter 1 it matches none and the scale decides.
constexpr ListParams kListParams[] = {
    {"13, 15, 36, 59, 142, 143, 425, 432, 460, 2374, 2391, 4251", 1, Columns::YOnly},
    {"13, 172, 1969, 1973, 2391", 2, Columns::YOnly},
    {"24", 3, Columns::YOnly},
};

/// The name that a new file gets; an existing one keeps its blanks.
QString WithoutBlanks(const QString& file)
{
    // Blanks in the folder part stay, since that folder has to be found as it is. A new "/my
    // data/new env.brk" becomes "/my data/new_env.brk".
    return FileExists(file) ? file : FolderOf(file) + FileNameOnly(file).replace(' ', '_');
}

} // namespace

bool IsGraphFileType(const QString& file)
{
    // Only dropped files are tested against this list. The open dialog goes straight to Open, so
    // its "Any files" choice can bring in other extensions.
    return QStringList{".brk", ".env", ".pch", ".txt", ".col", ".flt", ".tun", ".ptr"}.contains(LowerExtensionOf(file));
}

GraphFile::Loaded GraphFile::Begin(const GraphRequest& request)
{
    m_request = request;
    // The new graph comes before the load, because LoadBrkFile fits the file to the scale that the
    // graph already has.
    m_graph.Assign(NewGraph(request.Scale));
    // The name is taken even if no such file exists yet, so that SaveOnExit can create it.
    Adopt(request.EditFile);
    // Has to be set before the load, as ListColumn reads it during parsing.
    ListsLoadToY = true;
    Saved = false;
    if (request.Load == LoadMode::NewGraph || !FileExists(request.EditFile))
        return Loaded::Yes;
    return LoadBrkFile(request.EditFile, {request.Load, request.Scale.Sign != YSign::Plain, request.DataDecidesSign});
}

void GraphFile::Adopt(const QString& file)
{
    EditFile = file;
    // From here on Save may write to this name without asking, provided the file exists.
    m_nameIsProposed = false;
}

void GraphFile::ProposeName(const QString& name)
{
    // Folder and name are joined as they are, so UserDir has to end in a separator.
    EditFile = m_folders.UserDir + name;
    m_nameIsProposed = true;
}

Columns GraphFile::ListColumn() const
{
    // This test comes before the table, so switching ListsLoadToY off sends even a listed
    // process's column to X.
    if (!ListsLoadToY() || HoldsTimeList(m_request.ProcessNo, m_request.ParamNo))
        return Columns::XOnly;
    for (const ListParams& list : kListParams) {
        if (list.Param == m_request.ParamNo && list.Processes.Contains(m_request.ProcessNo))
            return list.Holds;
    }
    return m_request.Scale.HasX() ? Columns::XOnly : Columns::YOnly;
}

GraphFile::Loaded GraphFile::LoadBrkFile(const QString& file, LoadOptions options)
{
    const std::optional<QStringList> lines = ReadLines(file);
    // A file that cannot be read and one that the parser rejects both leave content empty, and so
    // end in the same message.
    std::optional<BreakpointFile> content = lines ? ParseBrkLines(*lines, ListColumn()) : std::nullopt;
    if (!content) {
        m_dialogs.Error("1st X-value must be the lowest.\nPress CANCEL, check datafile and try again.", kFilePlace);
        return Loaded::Faulty;
    }
    // A file with exactly kMaxGraphPoints points loads unasked. Declining returns before anything
    // is assigned, so the present graph and its name stay.
    if (content->Points.size() > kMaxGraphPoints) {
        const QString question("This file has %1 points; the graph holds %2.\nReduce it to the %2 points that shape it "
                               "most?\nThe others are lost if the graph is saved over the file.");
        if (!m_dialogs.Confirm(question.arg(content->Points.size()).arg(kMaxGraphPoints)))
            return Loaded::Declined;
        content->Points = Thinned(content->Points, kMaxGraphPoints);
    }
    options.KeepXScale = KeepXScale();
    // The least decimals come from the request, not from the graph's present scale, which may have
    // changed since the editor opened.
    options.LeastXDecimals = m_request.Scale.XDecimals;
    options.LeastYDecimals = m_request.Scale.YDecimals;
    m_graph.Assign(FitLoadedFile(std::move(*content), m_graph.Scale(), options));
    Adopt(file);
    return Loaded::Yes;
}

void GraphFile::Open(const QString& file, LoadMode mode)
{
    // Declined returns here too, because the old graph is still whole. Only Faulty goes on to
    // replace it and drop the name.
    if (LoadBrkFile(file, {mode, Signed()}) != Loaded::Faulty)
        return;
    m_dialogs.Note(kUnsupported);
    m_graph.Assign(NewGraph(m_graph.Scale()));
    Adopt({});
    Saved = false;
}

FileRequest GraphFile::DialogRequest() const
{
    return {.Folder = m_folders.UserDir,
            .Filter = "Breakpt files (*.brk)|*.brk|Pitch files (*.pch)|*.pch|Envelope files (*.env)|*.env|"
                      "1-Column files (*.col)|*.col|Tune files (*.tun)|*.tun|Text files (*.txt)|*.txt|"
                      "Any files (*.*)|*.*",
            .DefaultExt = ".txt"};
}

void GraphFile::ChooseAndOpen(LoadMode mode)
{
    FileRequest request = DialogRequest();
    if (FileExists(EditFile()))
        request.FileName = EditFile();
    // An empty name, or one that is not on disk, opens nothing and leaves the graph alone.
    if (const QString file = m_dialogs.OpenFile(request); FileExists(file))
        Open(file, mode);
}

void GraphFile::FileDropped(const QString& file)
{
    if (IsGraphFileType(file))
        Open(file);
    else
        m_dialogs.Note(kUnsupported);
}

// The points come as a copy, so an end point dropped here is missing from the file but stays in
// the graph.
bool GraphFile::Write(const QString& file, GraphPoints points)
{
    const auto& [scale, all, addedAtStart, addedAtEnd] = m_graph.Data();
    // An axis whose bounds are zero has no column. XHigh 10 with YLow and YHigh 0 writes X only;
    // XHigh 0 with YHigh 1 writes Y only. SaveListsAsPairs forces both.
    const bool withX = SaveListsAsPairs() || scale.XHigh != 0;
    const bool withY = SaveListsAsPairs() || scale.YHigh != 0 || scale.YLow != 0;
    if (!withX && !withY)
        points.clear();
    if (!points.isEmpty() && addedAtStart && !m_dialogs.Confirm("Keep Point added at start?"))
        points.removeFirst();
    // Emptiness is tested again, since the step before may have removed the only point.
    if (!points.isEmpty() && addedAtEnd && !m_dialogs.Confirm("Keep Point added at end?"))
        points.removeLast();
    const Columns columns = withX && withY ? Columns::Both : withX ? Columns::XOnly : Columns::YOnly;
    // A failed write also clears a Saved left over from an earlier success.
    Saved = m_dialogs.Check(WriteLines(file, BuildBrkLines(points, columns)));
    return Saved;
}

// Asks nothing about overwriting, so a caller whose target may be another file has to call
// MayOverwrite first.
bool GraphFile::SaveBrkFile(const QString& file, const GraphPoints& points)
{
    if (!FolderExists(FolderOf(file))) {
        m_dialogs.Note("Cannot save file: filename has unknown folder.");
        return false;
    }
    if (ExtensionOf(file).isEmpty() &&
        m_dialogs.Ask(BoxKind::Warning, "Filename has no extension. Save without one? or Cancel?", Buttons::OkCancel,
                      kFilePlace) == Answer::Cancel)
        return false;
    return Write(file, points);
}

void GraphFile::Save()
{
    // A proposed name goes through the dialog even when a file already has it.
    if (FileExists(EditFile()) && !m_nameIsProposed)
        SaveBrkFile(EditFile(), m_graph.Points());
    else
        SaveAs();
}

void GraphFile::SaveAs()
{
    // This refers into the stored request, so the assignment at the end also moves the target that
    // SaveOnExit uses.
    QString& saveFile = m_request.SaveFile;
    const QString proposed = saveFile.isEmpty() ? EditFile() : saveFile;
    FileRequest request = DialogRequest();
    request.Title = "Save Breakpoint List to File:";
    request.FileName = FileNameOnly(proposed);
    if (FolderExists(FolderOf(proposed)))
        request.Folder = FolderOf(proposed);

    // SaveOnExit returns Saved after calling this method, so a cancelled dialog must not report an
    // earlier save.
    Saved = false;
    QString file = m_dialogs.SaveFileName(request);
    if (file.isEmpty())
        return;
    // The extension goes on first, so that WithoutBlanks tests the name that will be written: "my
    // env" becomes "my env.txt", then "my_env.txt" if that file is new.
    file = WithoutBlanks(ExtensionOf(file).isEmpty() ? file + request.DefaultExt : file);
    // Saving into SaveFile's own folder keeps the '~' prefix and makes SaveFile follow. With
    // SaveFile "/tmp/~a.txt", choosing "b.txt" there gives "/tmp/~b.txt".
    const bool scratch = !saveFile.isEmpty() && FolderOf(file) == FolderOf(saveFile);
    if (scratch && !FileNameOnly(file).startsWith('~'))
        file = FolderOf(file) + '~' + FileNameOnly(file);
    // The question comes this late because the extension, the blanks or the '~' may have changed
    // the chosen name.
    if (!m_dialogs.MayOverwrite(file) || !Write(file, m_graph.Points()))
        return;
    Adopt(file);
    if (scratch)
        saveFile = file;
}

void GraphFile::CheckXIncrease()
{
    constexpr double kNudge = 0.001;
    GraphData graph = m_graph.Data();
    GraphPoints& points = graph.Points;
    // Only inner points are visited, so the first and last keep their X. The scan ends at the
    // first inner X of 0.
    for (int i = 1; i < points.size() - 1 && points[i].X() != 0; ++i) {
        if (points[i].X() > points[i - 1].X())
            continue;
        const QString question("X/Time value should increase at line %1. \nNudge value forward?   = YES\n"
                               "Keep value?                     = NO");
        // With X values 0, 1.5, 1.2, 4 the third point becomes 1.501 on YES and 1.5 on NO. If the
        // last X were 1.501, YES would give 1.5 as well, since a nudged value must stay below the
        // end.
        const QString nudged = Fixed(points[i - 1].X() + kNudge, 3);
        const bool nudge =
            m_dialogs.Ask(BoxKind::Warning, question.arg(i + 1), Buttons::YesNo, kNudgePlace) == Answer::Yes;
        // A point that is not nudged must still not fall behind one that was.
        points[i].XText = nudge && nudged.toDouble() < points.last().X() ? nudged : points[i - 1].XText;
    }
    // The work is done on a copy, so a graph that needed no correction is not assigned again.
    if (points != m_graph.Points())
        m_graph.Assign(graph);
}

bool GraphFile::SaveOnExit()
{
    // Runs first, so that each way of saving below gets the corrected X values.
    CheckXIncrease();
    if (EditFile().isEmpty()) {
        // Declining lets the editor close without a file; cancelling the dialog after agreeing
        // keeps it open.
        if (!m_dialogs.Confirm("Save List before closing?"))
            return true;
        SaveAs();
        return Saved;
    }

    // EnvelopeFile goes before SaveFile, and both are overwritten without a question.
    QString target = m_request.EnvelopeFile.isEmpty() ? m_request.SaveFile : m_request.EnvelopeFile;
    if (target.isEmpty()) {
        target = WithoutBlanks(EditFile());
        // A name changed by WithoutBlanks may belong to another file, so it is asked about like a
        // proposed one. An existing "my env.brk" keeps its name and is saved unasked.
        if ((m_nameIsProposed || target != EditFile()) && !m_dialogs.MayOverwrite(target))
            return false;
    }
    if (!Write(target, m_graph.Points()))
        return false;
    Adopt(target);
    return true;
}

void GraphFile::Brk2Ratio1Click()
{
    const QString heading = "-------- BREAKPOINT TO RATIO ---------\n";
    if (!FileExists(EditFile())) {
        m_dialogs.Warn(heading + "Please save the present data to a file before converting it.", kRatioPlace);
        SaveAs();
    }
    // Tested again because SaveAs may have been cancelled or have failed.
    if (!FileExists(EditFile())) {
        m_dialogs.Inform(heading + "Data cannot be saved, as there is no file currently being edited.", kRatioPlace);
        return;
    }
    const Answer toCurrent = m_dialogs.Ask(
        BoxKind::Confirmation,
        heading + "Calculate ratios relative to the current point? = YES\nOR: relative to the first point? = NO",
        Buttons::YesNoCancel, kRatioPlace);
    // At least two points also make index 1 valid below, when the first point was an added one.
    if (toCurrent == Answer::Cancel || m_graph.Count() < 2)
        return;

    // A point that was only added to reach the edge is no reference.
    const int first = m_graph.Data().PointAddedAtStart ? 1 : 0;
    const double reference = m_graph.Points()[toCurrent == Answer::Yes ? m_graph.Current() : first].Y();
    const QString file = RatioFileName(EditFile());
    // Opening the result makes it the edited file, so a later Save writes to the ratios.
    if (m_dialogs.MayOverwrite(file) && SaveBrkFile(file, AsRatios(m_graph.Points(), reference)))
        Open(file);
}

} // namespace kv
