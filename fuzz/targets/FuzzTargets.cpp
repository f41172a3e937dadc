#include "fuzz/targets/FuzzTargets.h"

#include "editors/band/list/Band.h"
#include "editors/breakpoint/model/BreakpointText.h"
#include "editors/datatext/DataTable.h"
#include "editors/datatext/DerivedData.h"
#include "editors/mix/list/MixList.h"
#include "editors/mix/list/MixRunKinds.h"
#include "editors/mix/list/MixText.h"
#include "platform/batch/Arithmetic.h"
#include "platform/batch/Expansion.h"
#include "platform/batch/Parser.h"
#include "platform/batch/Words.h"
#include "platform/midifile/MidiFile.h"
#include "platform/text/Text.h"
#include "processform/description/DescriptionReader.h"
#include "processform/paramfile/ParamFile.h"
#include "processform/presetfile/PresetFile.h"
#include "runengine/info/SoundFileInfo.h"
#include "runengine/patchfiles/CellFile.h"
#include "runengine/patchfiles/SavedPatch.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/recipe/RecipeFiles.h"
#include "runengine/runner/RunReport.h"
#include "runengine/tools/MidiSequence.h"
#include "workspace/markers/MarkerFiles.h"
#include "workspace/settings/AudioDeviceList.h"
#include "workspace/settings/SettingsFile.h"
#include "workspace/settings/SettingsPage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace kv::fuzz {
namespace {

/// Decoded as a file of any encoding is, so that the readers see what they would see of a file.
QString Text(std::span<const std::uint8_t> bytes)
{
    return DecodeText(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

QStringList Lines(std::span<const std::uint8_t> bytes)
{
    return SplitLines(Text(bytes));
}

/// Writes the bytes as the file at `path`.
void Write(std::span<const std::uint8_t> bytes, const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

/// Readers of files get the bytes as a file in a folder that also serves as the temporary folder. The folder is
/// made once, as removing one for each input would take longer than most reads; every file in it is written anew.
struct FileOf {
    QString Path;

    FileOf(std::span<const std::uint8_t> bytes, const QString& name) : Path(Folder().filePath(name))
    {
        Write(bytes, Path);
    }
    static const QTemporaryDir& Folder()
    {
        static const QTemporaryDir folder;
        return folder;
    }
    static QString TempDir() { return Folder().path() + '/'; }
};

void Settings(std::span<const std::uint8_t> bytes)
{
    const QStringList lines = Lines(bytes);
    ParseSettings(lines);
    // Names are resolved in a home folder of its own, as small as a user's; nothing is written there.
    static const QTemporaryDir home;
    PageSettings page;
    ReadSettingsList(lines, page, home.path());
    GridSizeOfPage(page);
    BuildSettingsList(page);
}

void Description(std::span<const std::uint8_t> bytes)
{
    // The first byte picks a process, so that both forms of description and many sections are reached; the last
    // value picks the one process whose flags have two letters.
    if (bytes.empty())
        return;
    constexpr int kTwoLetterFlags = 479;
    const int process = bytes[0] == 255 ? kTwoLetterFlags : bytes[0] % 64 + 1;
    const QString text = Text(bytes.subspan(1));
    ParseProcessDescription(text, process, DescriptionForm::Short);
    ParseProcessDescription(text, process, DescriptionForm::Long);
}

void CellFile(std::span<const std::uint8_t> bytes)
{
    // A cell of the first column takes its input from outside, the others from the grid.
    const FileOf file(bytes, "~A_1.cel");
    for (const char* place : {"A_1", "C_2"}) {
        StoredCell cell{.Place = CellOfName(place)};
        ReadCellFile(file.Path, file.TempDir(), cell);
    }
}

void PatchFile(std::span<const std::uint8_t> bytes)
{
    // The patch file, and the same bytes as its folder's cell and list of sources, read as a load reads them.
    const FileOf file(bytes, "patch.knp");
    ReadPatchDescription(file.Path);
    ReadRunList(file.Path);
    const QString folder = FileOf::Folder().filePath("patch/");
    if (!QDir().mkpath(folder))
        return;
    Write(bytes, folder + "B_1.cel");
    Write(bytes, folder + kSourcesList);
    SavedPatch patch{.Path = {file.Path}};
    if (patch.Read(file.TempDir())) {
        patch.PatchRowCount();
        patch.PatchColCount();
    }
    // A patch's scripts, lists and mixfiles are rewritten for the row they are loaded into, and read for the order
    // in which its cells run.
    const QString text = Text(bytes);
    RenameCellInText(text, CellOfName("B_1"), CellOfName("D_12"));
    WithoutTempFolders(text);
    const CellPos cell = CellOfName("B_2");
    const QString base = file.TempDir() + CellFileBase(cell);
    if (QDir().mkpath(base)) {
        Write(bytes, base + '/' + kInputsListName);
        Write(bytes, base + ".mix");
        FurtherInputsOf(file.TempDir(), cell);
    }
}

void ParamFileReader(std::span<const std::uint8_t> bytes)
{
    const FileOf file(bytes, "settings.prm");
    ReadParamFile(file.Path, file.TempDir(), DataFileNames::Completed);
    ReadParamFile(file.Path, file.TempDir(), DataFileNames::TemporaryKept);
}

void Presets(std::span<const std::uint8_t> bytes)
{
    const FileOf file(bytes, "presets.dat");
    PresetFile presets;
    if (presets.Read(file.Path))
        presets.Records();
}

void Markers(std::span<const std::uint8_t> bytes)
{
    MarkerTimesIn(Lines(bytes));
}

void Breakpoints(std::span<const std::uint8_t> bytes)
{
    const QStringList lines = Lines(bytes);
    for (const Columns columns : {Columns::Both, Columns::XOnly, Columns::YOnly})
        ParseBrkLines(lines, columns);
}

void DataTable(std::span<const std::uint8_t> bytes)
{
    const QStringList lines = Lines(bytes);
    const int columns = CountColumns(lines);
    for (int column = 1; column <= std::min(columns, 3); ++column) {
        if (const std::optional<QStringList> values = ExtractColumn(lines, column))
            PutColumn(lines, column, *values);
    }
    FilledLines(lines);
    CloseGaps(lines);
    RatioLines(lines);
}

void Mixfile(std::span<const std::uint8_t> bytes)
{
    const FileOf file(bytes, "sounds.mix");
    const std::optional<MixList> list = ReadMixfile(file.Path, file.TempDir());
    if (!list)
        return;
    list->Lines();
    for (const QString& params : list->Params)
        ParseMixParams(params);
}

void BandLines(std::span<const std::uint8_t> bytes)
{
    for (const QString& line : Lines(bytes))
        BandOfDisplayLine(line);
}

void MidiFile(std::span<const std::uint8_t> bytes)
{
    // What a run of mf2t makes of the file, read back as the conversion into sequences reads it.
    const kv::MidiText midi = MidiFileAsText(bytes);
    SequenceOfMidiText(SplitLines(QString::fromStdString(midi.Text)));
}

void MidiText(std::span<const std::uint8_t> bytes)
{
    SequenceOfMidiText(Lines(bytes));
}

void FileInfo(std::span<const std::uint8_t> bytes)
{
    ParseFileInfo(Text(bytes));
}

void ProgramOutput(std::span<const std::uint8_t> bytes)
{
    const QString text = Text(bytes);
    JudgeOutput(text, ProgressLines::Keep);
    const RunReport report = JudgeOutput(text, ProgressLines::Blank);
    JudgeMixfileRun(report.Lines, report.ErrorSeen, report.ExitCode, false, "out.wav", true);
    // What the device lister prints.
    const QStringList devices = CleanDeviceList(Lines(bytes));
    DeviceNumbersOf(devices);
    FindDeviceEntry(devices, "2 Speakers");
}

void Batch(std::span<const std::uint8_t> bytes)
{
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t position = 0;
    const batch::LineSource source = [&]() -> std::optional<std::string> {
        if (position >= text.size())
            return std::nullopt;
        const size_t end = std::min(text.find('\n', position), text.size());
        std::string line = text.substr(position, end - position);
        position = end + 1;
        return line;
    };
    // Each statement reads the lines it needs; a bounded count keeps a parser that reads nothing from looping.
    for (int statement = 0; statement < 1000 && position < text.size(); ++statement)
        if (!batch::ParseStatement(source))
            break;

    // Each line also as a running script's text is expanded and calculated, with no effect outside.
    const batch::ScriptArguments arguments{
        .Words = {"cell.bat", "\"a b\"", "2"}, .All = "\"a b\" 2", .Script = "cell.bat"};
    const batch::VariableLookup lookup = [](std::string_view name) -> std::optional<std::string> {
        return name.size() % 2 ? std::optional<std::string>("~A_1.wav") : std::nullopt;
    };
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        const std::string expanded = batch::ExpandPercents(line, arguments, lookup);
        batch::ExpandDelayed(batch::ExpandLoopVariables(expanded, {{'i', "1"}, {'F', "x y.wav"}}), lookup);
        batch::Variables variables;
        batch::Calculate(expanded, variables);
        batch::SplitWords(expanded, " ,;=");
    }
}

} // namespace

const std::vector<FuzzTarget>& FuzzTargets()
{
    static const std::vector<FuzzTarget> targets{
        {"settings", Settings},  {"description", Description}, {"cell", CellFile},
        {"patch", PatchFile},    {"params", ParamFileReader},  {"presets", Presets},
        {"markers", Markers},    {"breakpoints", Breakpoints}, {"data-table", DataTable},
        {"mixfile", Mixfile},    {"bands", BandLines},         {"midi-file", MidiFile},
        {"midi-text", MidiText}, {"file-info", FileInfo},      {"program-output", ProgramOutput},
        {"batch", Batch},
    };
    return targets;
}

} // namespace kv::fuzz
