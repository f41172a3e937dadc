/*
 * Applies column operations to a loaded file and makes each output the next input. OpenDataEditor
 * sets up the page, gives control to Operate and returns m_result, which the user's actions have
 * filled meanwhile. Run checks the files and then works on the whole file or on one column; both
 * ways pass a ColumnsJob to RunColumnsCommand, which prepares it, runs a batch script and finishes
 * or discards it. GetCol and PutCol are a pair joined by m_table, m_putColFile and CanPutCol,
 * which also decides whether loading a file may change Column.
 */
#include "editors/column/page/DataEditor.h"

#include "editors/datatext/DataTable.h"
#include "editors/datatext/DerivedData.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "runengine/scripts/ScriptText.h"

#include <QRegularExpression>

namespace kv {
namespace {

const QString kScriptName = "~column.bat";
constexpr int kHighestColumn = 10;

/// "voice" for "voice_c1.txt".
QString JoinedOutputName(const QString& input)
{
    // The lookbehind demands a character before the suffix, so a file called just "_c1" keeps its
    // name instead of ending up with none.
    static const QRegularExpression channel("(?<=.)_c\\d+$");
    return NameWithoutExt(input).remove(channel);
}

QString ProgramsWords(const RunReport& report)
{
    // Leaves out lines that come from the batch script rather than from the program, and keeps the
    // message box to 12 lines.
    QStringList lines = FilledLines(report.Lines);
    lines.removeIf([](const QString& line) { return line.contains("CDP FINISHED") || line.endsWith("echo off"); });
    constexpr qsizetype kMostLines = 12;
    return lines.mid(0, kMostLines).join('\n');
}

} // namespace

DataEditor::DataEditor(WorkspaceState& state, ScriptRunner& runner, Dialogs& dialogs)
    : Files(dialogs), m_state(state), m_runner(runner), m_dialogs(dialogs)
{
    // While a column is out, the box keeps its number, so that PutCol returns it to where it came from.
    Files.ColCount.OnChange(&m_watcher, [this](int count) {
        // A file with 14 columns selects column 10, the highest that ActiveColumn accepts.
        if (!CanPutCol())
            Column = std::min(count, kHighestColumn);
    });
}

DataEditorResult DataEditor::OpenDataEditor(const DataEditorRequest& request)
{
    InitPage(request);
    if (Operate)
        Operate();
    return m_result;
}

void DataEditor::InitPage(const DataEditorRequest& request)
{
    m_result = {};
    m_homeFolder = request.OutDir;
    // Cleared before Files.Begin, because the ColCount watcher leaves Column alone while a column
    // is out.
    CanPutCol = false;
    Files.Begin(request.InFile, request.OutDir, request.BaseName);
    // Set to none before the group changes, so that an old number is never paired with the new
    // group. It stays 0 if the group lacks the requested operation.
    Operation = 0;
    Group = request.Group;
    SelectOperation(std::max(request.Operation, 1));
}

const ColumnOperation* DataEditor::CurrentOperation() const
{
    return CurrentGroup() ? CurrentGroup()->Operation(Operation()) : nullptr;
}

void DataEditor::SelectOperation(int number)
{
    // A number that the group does not have leaves the present choice as it was.
    if (CurrentGroup() && CurrentGroup()->Operation(number))
        Operation = number;
}

void DataEditor::ChooseOperation(int group, int number)
{
    // Choosing the current operation again must not restart the page, which would clear the
    // result.
    if (group == Group() && number == Operation())
        return;
    OfferToSave();
    // A column that is out may pass through several groups before it is put back.
    const bool columnOut = CanPutCol();
    const int column = Column();
    // If the input file no longer exists, the page starts again on the shown file.
    InitPage({FileExists(Files.InFile()) ? Files.InFile() : Files.ShownFile(), m_homeFolder, Files.BaseName(), group,
              number});
    CanPutCol = columnOut;
    if (column > 0)
        Column = column;
}

void DataEditor::ResetPage()
{
    Operation = 0;
    CanPutCol = false;
    Files.ClearDisplay();
}

void DataEditor::OpenFile(const QString& path)
{
    // Cleared first so that the watcher may follow the new file. Column is also set outright
    // below, whether or not the load changes the column count.
    CanPutCol = false;
    Files.LoadInfile(path);
    Column = std::min(Files.ColCount(), kHighestColumn);
}

void DataEditor::Exit()
{
    // ResultFile is named before a run starts, so a name alone does not prove that there is an
    // output; only a file on disk does.
    if (!FileExists(m_result.ResultFile.value_or("")))
        Cancel();
}

void DataEditor::OutToInfile()
{
    if (FileExists(m_result.ResultFile.value_or("")))
        Files.ReplaceInfile(*m_result.ResultFile);
}

void DataEditor::OfferToSave()
{
    // Answering no does not stop the run, which then works on the file as it is on disk.
    if (Files.Modified &&
        m_dialogs.Ask(BoxKind::Warning, "Save file before running command?", Buttons::YesNo) == Answer::Yes)
        Files.Save();
}

bool DataEditor::IsFree(const QString& existingOutput)
{
    if (FileExists(existingOutput))
        m_dialogs.Warn("Outfile: " + existingOutput + " already exists. Please rename.");
    return !FileExists(existingOutput);
}

// A missing operation is reported at once but turns the result false only in the last line, so a
// message about the files may follow it. Run and the methods it calls use CurrentGroup and
// CurrentOperation without a null test and depend on a true result here.
bool DataEditor::CheckBeforeRun()
{
    OfferToSave();
    if (!CurrentOperation())
        m_dialogs.Error("Choose an Option!");
    if (Files.InFile().isEmpty()) {
        m_dialogs.Warn("No Input file!");
        return false;
    }
    if (!FileExists(Files.InFile())) {
        m_dialogs.Error("Infile: " + Files.InFile() + " does not exist!");
        return false;
    }
    if (Files.OutName().isEmpty()) {
        m_dialogs.Error("No Output file!");
        return false;
    }
    return IsFree(Files.OutPath()) && CurrentOperation();
}

void DataEditor::Run(const ColumnValues& values)
{
    if (!CheckBeforeRun())
        return;
    // Operations meant for one column take a file with a single column as a whole; only a wider
    // table needs a column extracted and put back.
    if (CurrentGroup()->Input == GroupInput::OneColumn && CountColumns(LinesOf(Files.InFile())) > 1)
        RunOnColumn(values);
    else
        RunWholeFile(values);
}

void DataEditor::RunWholeFile(const ColumnValues& values)
{
    const ColumnOperation& operation = *CurrentOperation();
    // In-place work on "voice_c1.txt" is named "voice" if no such output exists yet. This must
    // come before the job is built, as the job takes its output path from Files.OutPath.
    if (const QString joined = JoinedOutputName(Files.InFile());
        operation.Recipe == Recipe::InPlace && !FileExists(Files.OutDir() + joined + Files.OutExt()))
        Files.OutName = joined;

    const bool several = CurrentGroup()->Input == GroupInput::SeveralFiles;
    ColumnsJob job(operation, values, Files.InFile(),
                   several ? TokenizeCommandLine(Files.FurtherInputs()) : QStringList(), Files.OutPath(),
                   ScratchFile("~series.txt"));
    // CheckBeforeRun looked only at the plain output path; this covers the numbered files as well.
    if (!IsFree(job.Obstacle()))
        return;
    // Set before the run, because a console run returns without waiting for its file. Exit later
    // drops the name if no file came of it.
    m_result.ResultFile = job.Outputs().first();
    if (RunColumnsCommand(job, m_state.Options.Batchrun()))
        OutToInfile();
}

void DataEditor::RunOnColumn(const ColumnValues& values)
{
    const QStringList table = LinesOf(Files.InFile());
    if (Column() < 1 || Column() > CountColumns(table)) {
        m_dialogs.Note("Column requested for processing does not exist!");
        return;
    }
    const std::optional<QStringList> column = ExtractColumn(table, Column());
    if (!column) {
        m_dialogs.Note("Column " + QString::number(Column()) + " does not exist.");
        return;
    }

    const QString input = ScratchFile("~column_in.txt");
    const QString output = ScratchFile("~column_out.txt");
    // A file left by an earlier run would pass the check in Finish and be taken for this run's
    // output. Obstacle is not asked on this path.
    EraseFile(output);
    // The result is the whole table at OutPath; the job's own output is only the scratch column
    // that SaveTable puts into it.
    m_result.ResultFile = Files.OutPath();
    ColumnsJob job(*CurrentOperation(), values, input, {}, output, ScratchFile("~series.txt"));
    // Never in a console: the table cannot be put together before the run has ended.
    if (m_dialogs.Check(WriteScratchLines(input, *column)) && RunColumnsCommand(job, false) &&
        SaveTable(table, Column(), LinesOf(output), Files.OutPath()))
        OutToInfile();
}

// An empty command means that Prepare has done the work, so control goes straight to Finish. A
// console run returns false even when it started well, as its outputs may not be there yet, and so
// skips both Finish and Discard.
bool DataEditor::RunColumnsCommand(ColumnsJob& job, bool inConsole)
{
    const auto busy = m_state.Status.BusyForNow();
    m_result.CommandLine.clear();
    Outcome outcome = job.Prepare();
    if (outcome && !job.Command().isEmpty()) {
        outcome = WriteColumnBat(job);
        if (outcome && inConsole) {
            if (!m_runner.RunInConsole(m_state.Folders.TempDir, kScriptName))
                m_dialogs.Error("Failed to execute columns");
            return false;
        }
        if (outcome) {
            const RunReport report = m_runner.RunHidden(m_state.Folders.TempDir, kScriptName, {.SaveReport = false});
            // A run that never reported its end counts as failed even if no error was seen.
            if (report.ErrorSeen || !report.Finished)
                outcome = Outcome::Failure("The operation failed.\n" + ProgramsWords(report));
        }
    }
    if (outcome)
        outcome = job.Finish();
    // Reached by failures of every earlier step, so a copy made for an in-place recipe does not
    // stay behind as a false result.
    if (!outcome)
        job.Discard();
    return m_dialogs.Check(outcome);
}

Outcome DataEditor::WriteColumnBat(const ColumnsJob& job)
{
    // The script changes to this folder because ColumnsJob shortens paths inside it to bare names.
    const QString folder = FolderOf(job.Outputs().first());
    // The optionals from BatchText and QuoteArgument are dereferenced below without a test, which
    // relies on this check coming first.
    if (Outcome quotable = CheckQuotable(job.Command() + QStringList{folder, job.Redirection()}); !quotable)
        return quotable;
    m_result.CommandLine = *CommandLine{job.Command().first(), job.Command().mid(1)}.BatchText();
    // The redirection sign is added outside the quoted arguments, so that the shell acts on it
    // instead of passing it to the program.
    if (!job.Redirection().isEmpty())
        m_result.CommandLine += " >" + *QuoteArgument(job.Redirection());

    // Most failures of columns show only in its exit status.
    return WriteScratchLines(ScratchFile(kScriptName),
                             CommonHeader(m_state) + QStringList{"cd " + *QuoteArgument(folder), m_result.CommandLine,
                                                                 "if errorlevel 1 echo ERROR: columns made no output.",
                                                                 "echo  ----- CDP FINISHED -----"});
}

bool DataEditor::SaveTable(const QStringList& table, int column, const QStringList& values, const QString& path)
{
    const std::optional<QStringList> old = ExtractColumn(table, column);
    if (!old) {
        m_dialogs.Note("Column number does not exist!");
        return false;
    }
    // Blank lines are dropped before the values are counted against the rows. If 8 values were to
    // become 5, PutColumn gives nothing and the table on disk stays as it was.
    const QStringList filled = FilledLines(values);
    const std::optional<QStringList> changed = PutColumn(table, column, filled);
    if (!changed) {
        m_dialogs.Error(QString("The column has %1 values, so the %2 new ones cannot take its place.\n"
                                "Use GetCol to work on it as a file of its own.")
                            .arg(old->size())
                            .arg(filled.size()));
        return false;
    }
    // The question about overwriting comes last, when it is certain that there is a table to
    // write.
    return m_dialogs.MayOverwrite(path) && m_dialogs.Check(WriteLines(path, *changed));
}

std::optional<QStringList> DataEditor::ActiveColumn()
{
    if (Column() < 1 || Column() > CountColumns(Files.Lines())) {
        m_dialogs.Note("Column does not exist!");
        return std::nullopt;
    }
    if (Column() > kHighestColumn) {
        m_dialogs.Note("Cannot get column number higher than 10.");
        return std::nullopt;
    }
    std::optional<QStringList> values = ExtractColumn(Files.Lines(), Column());
    if (!values)
        m_dialogs.Note("Column " + QString::number(Column()) + " does not exist.");
    return values;
}

void DataEditor::GetCol()
{
    if (Files.Lines().isEmpty())
        return;
    const std::optional<QStringList> values = ActiveColumn();
    const QString table = Files.ShownFile().isEmpty() ? Files.OutDir() + "column" : Files.ShownFile();
    // The column goes beside its table under another extension: "voice.txt" gives "voice.col".
    const QString file = WithExtension(table, ".col");
    if (!values || !m_dialogs.MayOverwrite(file) || !m_dialogs.Check(WriteLines(file, *values)))
        return;
    // The table must be kept before ReplaceInfile puts the column in its place, and CanPutCol must
    // be true by then, or the watcher would set Column to fit the one-column file.
    m_table = Files.Lines();
    m_putColFile = Files.OutName().isEmpty() ? table + ".txt" : Files.OutPath();
    CanPutCol = true;
    Files.ReplaceInfile(file);
}

void DataEditor::PutCol()
{
    if (!CanPutCol()) {
        m_dialogs.Note("Nothing to put!");
    } else if (SaveTable(m_table, Column(), Files.Lines(), m_putColFile)) {
        // Loaded while CanPutCol is still true, so Column keeps its number. If SaveTable fails,
        // the flag and the stored table remain and the user can try again.
        Files.LoadInfile(m_putColFile);
        CanPutCol = false;
        m_result.ResultFile = m_putColFile;
    }
}

void DataEditor::BreakpointToRatio()
{
    if (!FileExists(Files.ShownFile()))
        return;
    // The qualifier is needed because the plain name would find this method and not the free
    // function.
    if (const QString ratios = kv::BreakpointToRatio(Files.ShownFile(), m_dialogs); !ratios.isEmpty()) {
        m_result.ResultFile = ratios;
        OutToInfile();
    }
}

} // namespace kv
