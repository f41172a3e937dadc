#include "Sweep.h"

#include "SweepDialogs.h"
#include "SweepMixEditor.h"
#include "app/engine/Engine.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "processform/description/DescriptionReader.h"
#include "runengine/conversions/Conversions.h"
#include "starter/signal/SignalFile.h"
#include "tools/sweeper/faults/Faults.h"
#include "workspace/menus/rules/MenuCommands.h"
#include "workspace/menus/rules/ProcessVariants.h"
#include "workspace/menus/tables/MenuEntries.h"
#include "workspace/menus/tables/ProcessGridFile.h"
#include "workspace/processchecks/ProcessChecks.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/processes/SelectionTables.h"
#include "workspace/settings/QuietSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include <unistd.h>

namespace kv::sweep {

namespace {

constexpr const char* kProgramsVariable = "KV_SWEEP_PROGRAMS";
constexpr const char* kLogVariable = "KV_SWEEP_LOG";
constexpr auto kTimeLimit = std::chrono::seconds(120);
constexpr double kSelectionStart = 0.5, kSelectionEnd = 2.0;
/// They examine or hold the sound at the start of the loop: the partials there, one pitch period, or the event to
/// repeat.
constexpr ProcessSet kTakeAMoment{"86, 256, 261-263, 2725"};
/// The sounds of the material that each mode runs on, whole and on a Selection.
constexpr int kMaterialPerMode = 2;

/// Nothing is heard: the sweep only wants the files.
class NoSpeakers : public AudioOutput {
public:
    Opened Open(const QString&, OutputFormat) override { return {nullptr, "The sweep plays nothing."}; }
};

QList<int> PageNumbers(const QString& batDir)
{
    static const QRegularExpression head(R"(^\[(\d+)\],)");
    QList<int> numbers;
    for (const char* name : {"CmdData.txt", "CmdData2.txt"}) {
        for (const QString& line : LinesOf(batDir + QString(name))) {
            const QRegularExpressionMatch match = head.match(line);
            if (match.hasMatch())
                numbers << match.captured(1).toInt();
        }
    }
    return numbers;
}

/// The program and sub-program of each page.
std::map<int, QStringList> PagePrograms(const QString& batDir)
{
    std::map<int, QStringList> programs;
    for (const char* name : {"CmdData.txt", "CmdData2.txt"}) {
        for (const QString& line : LinesOf(batDir + QString(name))) {
            const QStringList fields = line.split(',');
            if (line.startsWith('[') && fields.size() > 5)
                programs[fields[0].mid(1).chopped(1).toInt()] = {fields[4].trimmed(), fields[5].trimmed()};
        }
    }
    return programs;
}

/// The kinds of material that a composer brings to a process: sounds with silences to those that find grains or
/// gaps, pitched sounds to those that follow a pitch, and any sound to the rest.
QStringList KindsForProcess(int process, int mode, const QStringList& program)
{
    static const QStringList findsGaps{"grain",    "constrict",      "envspeak",          "retime",          "shrink",
                                       "peakfind", "housekeep gate", "housekeep extract", "sndinfo findhole"};
    // The syllables of speech stand out as peaks; a steady drone has none.
    static const QStringList findsPeaks{"envnu peakchop"};
    // The formant processes and PITCH SHIFT extract a pitch first, which noise and a beating drone have not; a pitch
    // line given as text is extracted from a sound first too.
    static const QStringList followsPitch{"repitch",  "pitch",    "pitchinfo", "ptobrk",
                                          "spectune", "tunevary", "specfnu",   "brktopi"};
    constexpr int kShiftsExtractedPitch = 4271;
    const QString name = program.value(0), both = program.join(' ');
    // The syllable finder and the grains by dips cut at the dips of an envelope and need three syllables or more,
    // which any stretch of speech has and a Selection of two plucks has not. The roll extender looks for a flutter,
    // as a rolled r or a quick run of syllables has.
    constexpr int kFindsSyllables = 2778;
    if (process == kFindsSyllables || both.startsWith("grain grev") || name == "grainex" || both == "grain r_extend")
        return {"speech"};
    // SWITCH SPEAKERS moves at each run of zeros, which a steady sound has none of.
    constexpr int kSwitchesAtSilences = 1969;
    if (findsGaps.contains(name) || findsGaps.contains(both) || process == kSwitchesAtSilences)
        return {"plucks"};
    if (findsPeaks.contains(both))
        return {"speech"};
    // A gate needs parts quieter than the rest, which steady noise has not.
    if (both == "gate gate")
        return {"speech", "plucks"};
    // Iterating along a line keeps a thousand samples of room for each sample of the sound, which a long sound
    // does not get.
    if (name == "iterline")
        return {"speech", "pitched", "plucks", "noise"};
    // The pitch-synchronous processes find the pitch periods of a voice, whose formants they keep; the program warns
    // that instruments may fail, and a low note often yields no pitch at all.
    if (name == "psow")
        return {"speech"};
    // Splinters are cut from the wavesets of a note; those of a consonant or of the silence in a gap are too fast
    // to be squeezed higher still.
    if (name == "splinter")
        return {"pitched"};
    // Flattening brings the syllables or notes of a sound to one level; steady noise has none, and on some of it the
    // program finds no quiet window at all.
    if (name == "flatten")
        return {"speech", "pitched", "plucks"};
    const ProcessFileTypes types = GetProcessFileTypes(process, mode);
    const FileType further = InputTypeCode(std::abs(ChosenInputsCode(process, mode)));
    const auto pitchData = [](FileType type) { return type == FileType::Pitch || type == FileType::Transposition; };
    if (followsPitch.contains(name) || process == kShiftsExtractedPitch || pitchData(types.InType) ||
        pitchData(further))
        return {"pitched", "speech"};
    return {};
}

/// The sounds that every process is tried on, three seconds long: pitched notes that attack and decay. A little exact
/// silence leads in and parts the notes, as the processes that find events by runs of zeros need.
QStringList MakeSounds(const QString& folder)
{
    constexpr double kNote = 0.75;
    constexpr double kSounding = 0.65;
    constexpr double kFade = 0.01;
    constexpr double kLeadIn = 0.02;
    QStringList files;
    for (const int channels : {1, 2, 4}) {
        constexpr int rate = 44100;
        starter::Signal sound({.What = starter::Kind::Sound, .Rate = rate, .Channels = channels},
                              starter::Frame{3} * rate);
        for (starter::Frame frame = 0; frame < sound.Frames(); ++frame) {
            const double time = double(frame) / rate;
            const double inNote = std::fmod(time, kNote);
            const double fade = std::clamp((kSounding - inNote) / kFade, 0.0, 1.0);
            const double envelope = time < kLeadIn ? 0.0 : std::exp(-2.0 * inNote) * fade;
            for (int channel = 0; channel < channels; ++channel)
                sound.At(frame, channel) = float(0.3 * envelope * std::sin(2 * M_PI * (220 + 55 * channel) * time));
        }
        const QString file = folder + QString("%1ch.wav").arg(channels);
        starter::WriteSignal(file.toStdString(), sound, starter::Existing::Replace);
        files << file;
    }
    return files;
}

/// The first moment from `from` on, and before `until`, at which every channel of the sound is well under way, as a
/// composer marks a moment to examine or hold in a note rather than in the gap before it; where there is none, the
/// moment at which the faintest channel is loudest. A Selection keeps its start, for a span may well begin in a gap.
double SoundingFrom(const QString& file, double from, double until)
{
    // Each short slice around the moment, in every channel, reaches a fair share of that channel's peak.
    constexpr double kStep = 0.01, kSlice = 0.005, kSlices = 10, kShareOfPeak = 0.2;
    try {
        const starter::Signal sound = starter::ReadSignal(file.toStdString());
        const std::vector<starter::Peak> peaks = sound.Peaks();
        const auto share = [&](double time) {
            double least = 1;
            for (int slice = 0; slice < kSlices; ++slice) {
                const double begin = time + (slice - kSlices / 2) * kSlice;
                for (int channel = 0; channel < sound.Channels; ++channel) {
                    float level = 0;
                    for (starter::Frame frame = sound.FrameAt(begin); frame < sound.FrameAt(begin + kSlice); ++frame)
                        level = std::max(level, std::abs(sound.Value(frame, channel)));
                    if (peaks[size_t(channel)].Level > 0)
                        least = std::min(least, double(level / peaks[size_t(channel)].Level));
                }
            }
            return least;
        };
        double best = from, bestShare = 0;
        for (double time = from; time < std::min(until, sound.Seconds() - kSlices * kSlice); time += kStep) {
            const double here = share(time);
            if (here >= kShareOfPeak)
                return std::round(time / kStep) * kStep;
            if (here > bestShare)
                std::tie(best, bestShare) = std::pair(std::round(time / kStep) * kStep, here);
        }
        return best;
    } catch (const std::exception&) {
    }
    return from;
}

/// One attempt: the words for a failure line, or nothing when the run made its output.
struct Attempt {
    bool Refused = false; ///< The input is of a kind that the process does not take; not counted.
    QString Problem;
};

class Runner {
public:
    Runner(const Installation& installation, const Options& options, const QString& scratch)
        : m_installation(installation), m_options(options), m_scratch(scratch), m_programs(scratch + "programs/"),
          m_log(scratch + "commands.log")
    {
        MakeLoggingFolder(ProgramsFolder(installation, options), m_programs,
                          QCoreApplication::applicationDirPath() + "/kelvarinote-sweep-standin");
        qputenv(kLogVariable, m_log.toUtf8());
        if (!options.Material.isEmpty()) {
            QString problem;
            m_material = ReadMaterial(options.Material, problem);
            for (const Material& sound : m_material)
                m_inputs << sound.File;
        }
        if (m_inputs.isEmpty())
            m_inputs = options.Inputs.isEmpty() ? MakeSounds(scratch) : options.Inputs;
        m_programs_of_pages = PagePrograms(installation.ShippedDataDir() + "BAT/");
        InstallShippedData(installation.ShippedDataDir(), m_template);
    }

    /// The sounds to try the mode on, in order, and how many of those that it takes are run.
    std::pair<QStringList, int> InputsFor(int process, int mode) const
    {
        if (m_material.isEmpty())
            return {m_inputs, int(m_inputs.size())};
        const auto page = m_programs_of_pages.find(process);
        const QStringList program =
            page != m_programs_of_pages.end() ? page->second : QStringList{ProgramOfProcess(process)};
        QStringList files;
        for (const Material& sound : ChooseMaterial(m_material, KindsForProcess(process, mode, program), process, mode))
            files << sound.File;
        return {files, kMaterialPerMode};
    }

    /// The command lines since the last call.
    QStringList TakeCommands()
    {
        const QStringList lines = LinesOf(m_log);
        EraseFile(m_log);
        return lines;
    }

    /// What a user sets up first when the process asks for it.
    struct Preparation {
        bool FurtherInputs = false; ///< Where they are optional.
        /// The kind of file that the spare file is to hold: "breakpoint", "mix" or "frq-amp text"; empty for none.
        QString SpareFile;
        /// The further input is to hold transposition ratios, made from the pitch of a sound.
        bool Ratios = false;
        /// The sounds are to be three, as those that pass by in pairs need an odd number.
        bool OddCount = false;
    };

    Attempt Run(int process, int mode, const QString& input, bool onSelection, const Preparation& preparation,
                const std::function<void(Page&)>& change = {})
    {
        QTemporaryDir home(m_scratch + "home-XXXXXX");
        const QString homeDir = AsFolder(home.path());
        CopyHome(homeDir);
        WriteSelfContainedSettings(homeDir, m_programs);
        SweepDialogs user(homeDir);
        NoSpeakers speakers;
        Engine engine(user, m_installation, &speakers);
        if (!engine.StartUp(homeDir))
            return {.Problem = "the program did not start: " + user.Complaints.join(' ')};
        if (!m_options.CdpDir.isEmpty())
            engine.Runner.SetTimeLimit(kTimeLimit);

        GridModel& grid = engine.Grid;
        const ProcessFileTypes types = GetProcessFileTypes(process, mode);
        const int code = ChosenInputsCode(process, mode);
        // Optional further inputs are given too, since some modes need them.
        const int sources = code == 0 || (code < 0 && !preparation.FurtherInputs) ? 1
                            : TakesSingleInput(std::abs(code))                    ? 2
                            : preparation.OddCount                                ? 3
                                                                                  : 4;
        const bool makesSource = types.InType == FileType::None;
        for (int row = sources; row >= (makesSource ? 2 : 1); --row) {
            engine.Navigator.SelectGridCell({row, 0});
            if (!engine.Loader.LoadFile(LoadKind::RowSource, input))
                return {.Problem = "the input did not load: " + user.Complaints.join(' ')};
        }

        engine.Navigator.SelectGridCell({1, 0});
        const int channels = makesSource ? 1 : engine.Finder.ChannelsOfCellFile({1, 0});
        SweepDialogs quiet(homeDir);
        const ProcessChecks checks(engine.State, quiet);
        if (!checks.CheckChannelCount(process, channels) ||
            (onSelection && !checks.CheckSelectionChannels(process, channels)))
            return {.Refused = true};
        // On the whole file, a process that takes its times from the loop points gets them as a user marks them.
        if (onSelection || UsesLoopPoints(process)) {
            TCellRec& cell = grid.Edit({1, 0});
            cell.LoopStart =
                kTakeAMoment.Contains(process) ? SoundingFrom(input, kSelectionStart, kSelectionEnd) : kSelectionStart;
            cell.LoopEnd = kSelectionEnd;
            engine.State.Patch.UseSelection = onSelection;
        }
        engine.Hosts.Form = &engine.Form;
        engine.Form.Operate = [&] { engine.Form.Render(); };
        SweepMixEditor mixEditor(engine.State.Folders.TempDir, SoundsToMixWith(input));
        engine.Hosts.MixEditor = &mixEditor;
        QList<CellPos> further;
        for (int row = 2; row <= sources; ++row)
            further << (preparation.Ratios ? MakeRatios(engine, row)
                                           : MakeInput(engine, row, InputTypeCode(std::abs(code)), process));
        const CellPos first = makesSource ? CellPos{1, 0} : MakeInput(engine, 1, types.InType, process);
        if (onSelection && !first.IsSource())
            return {.Refused = true};
        engine.Navigator.SelectGridCell(first);
        // A mixfile of the mix programs names mono and stereo sounds only.
        if (preparation.SpareFile == "mix" && channels > 2)
            return {.Refused = true};
        if (!preparation.SpareFile.isEmpty())
            engine.State.Panels.SpareFile = SpareFile(preparation.SpareFile, homeDir, input, channels);
        user.Complaints.clear();
        user.Shown.clear();
        TakeCommands();

        bool rendered = true;
        engine.Form.Operate = [&] {
            if (change)
                change(engine.Form.Page);
            rendered = engine.Form.Render();
        };
        bool done = false;
        QObject::disconnect(&engine.Inputs, &SecondaryInputs::RunRequested, &engine.Dispatch, nullptr);
        QObject::connect(
            &engine.Inputs, &SecondaryInputs::RunRequested, &engine.Dispatch,
            [&](int requested, int requestedMode) { done = engine.Dispatch.RunProcess(requested, requestedMode); });
        const int cellsBefore = CountOutputs(grid);
        // The menu asks for the folder to list, or splits the channels to remix, before the dispatcher sees the
        // request.
        done = IsOneOf(process, {process::ListSoundFiles, process::RemixToStereo})
                   ? engine.Menus.Run(process, mode)
                   : engine.Dispatch.RunProcess(process, mode);
        if (!done && engine.Inputs.InputCode() != 0) {
            for (const CellPos cell : further)
                engine.Picker.PickInputFromCell(cell);
            engine.Inputs.Accept();
        }

        QStringList words = user.Complaints;
        if (!rendered)
            words = QStringList{"the page refused its values"} + user.Shown;
        if (done && words.isEmpty() && !OutputsExist(grid, cellsBefore, types))
            words << "no output file";
        if (!done && words.isEmpty())
            words = QStringList{"the run did not finish: " + engine.State.Status.State()} + user.Shown;
        // Some limits hold only for a Selection or for some channel counts; the user is told so and works on the
        // whole file, or on another sound, instead.
        static const QRegularExpression onlyOnSelection("Selection|Loop Point");
        static const QRegularExpression channelLimit("mono|stereo|channels", QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression programChannelLimit("has \\d+ channels, not");
        if (mixEditor.Refused || (onSelection && !user.Shown.filter(onlyOnSelection).isEmpty()) ||
            (!rendered && !user.Shown.filter(channelLimit).isEmpty()) ||
            !engine.Report.Lines().filter(programChannelLimit).isEmpty())
            return {.Refused = true};
        if (done && words.isEmpty())
            return {};
        for (const QString& line : engine.Report.Lines()) {
            if (line.contains("ERROR", Qt::CaseInsensitive) || line.contains("INVALID") || line.contains("Usage"))
                words << line.trimmed();
        }
        words.removeDuplicates();
        return {.Problem = words.join(" / ")};
    }

    /// Processes that make a file of each kind from a sound, with their defaults.
    void FindMakers(const QList<Job>& jobs)
    {
        // A maker that takes the sound itself is preferred to one whose input is converted from it.
        for (const bool direct : {true, false}) {
            for (const Job& job : jobs) {
                for (const int mode : job.Modes) {
                    const ProcessFileTypes types = GetProcessFileTypes(job.Process, mode);
                    const bool takesSound = types.InType == FileType::Sound ||
                                            (!direct && ConversionPossible(FileType::Sound, types.InType));
                    if (takesSound && ChosenInputsCode(job.Process, mode) == 0 &&
                        !m_makers.contains(int(types.OutType)))
                        m_makers[int(types.OutType)] = {job.Process, {mode}};
                }
            }
        }
    }

private:
    /// A mix holds sounds of one sample rate.
    QStringList SoundsToMixWith(const QString& input) const
    {
        const auto own = std::ranges::find(m_material, input, &Material::File);
        if (own == m_material.end())
            return m_inputs;
        QStringList sounds;
        for (const Material& sound : m_material) {
            if (sound.Rate == own->Rate && sound.Kind != "long")
                sounds << sound.File;
        }
        return sounds;
    }

    /// As a user does: the pitch of the sound as breakpoints, turned into ratios.
    static CellPos MakeRatios(Engine& engine, int row)
    {
        engine.Navigator.SelectGridCell({row, 0});
        engine.Data.Brk2Ratio1Click();
        return engine.Grid.LastCell(row);
    }

    /// A file for a process that reads the spare file: an example, or a mix of the input. A mixfile holds mono and
    /// stereo sounds under names without blanks, so a composer mixes a copy, or a narrower sound of the same rate.
    QString SpareFile(const QString& kind, const QString& home, const QString& input, int channels) const
    {
        if (kind == "breakpoint")
            return home + "Examples/envelope-points.brk";
        if (kind != "mix")
            return home + "Examples/synth-spectrum.txt";
        QString sound = input;
        if (channels > 2) {
            for (const QString& other : SoundsToMixWith(input)) {
                const auto known = std::ranges::find(m_material, other, &Material::File);
                if (known != m_material.end() && known->Channels <= 2) {
                    sound = other;
                    channels = known->Channels;
                    break;
                }
            }
        }
        const QString copy = home + "TEMP/sweep-sound." + QFileInfo(sound).suffix();
        QFile::copy(sound, copy);
        const QString mix = home + "TEMP/sweep.mix";
        const QString line = channels == 1 ? " 0.0 1 1.0 C" : " 0.0 2 1.0 L 1.0 R";
        WriteLines(mix, {copy + line, copy + " 1.0" + line.mid(4)});
        return mix;
    }

    /// A single pitch period of the row's voice, grabbed at a voiced moment with no length, as INTERPOLATE takes.
    CellPos MakeGrain(Engine& engine, int row)
    {
        constexpr int kGrab = 262, kMoment = 1, kLength = 2;
        const CellPos source{row, 0};
        const QString moment =
            QString::number(SoundingFrom(engine.Grid.Cell(source).OutFile, kSelectionStart, kSelectionEnd));
        engine.Navigator.SelectGridCell(source);
        const std::function<void()> operate = engine.Form.Operate;
        engine.Form.Operate = [&] {
            engine.Form.Page.SetValue(kMoment, moment);
            engine.Form.Page.SetValue(kLength, "0");
            engine.Form.Render();
        };
        const bool made = engine.Dispatch.RunProcess(kGrab, 1);
        engine.Form.Operate = operate;
        return made ? engine.Grid.LastCell(row) : source;
    }

    /// A user who has no file of the kind that the process needs as its further input makes one from a sound.
    CellPos MakeInput(Engine& engine, int row, FileType needed, int process)
    {
        const CellPos source{row, 0};
        constexpr int kInterpolatesGrains = 268;
        if (process == kInterpolatesGrains)
            return MakeGrain(engine, row);
        // Their envelope is in decibels, which no conversion of a sound makes.
        const bool decibels = ProcessSet{"1518, 1524, 1534"}.Contains(process);
        if (needed == FileType::Sound || (ConversionPossible(FileType::Sound, needed) && !decibels))
            return source;
        if (!m_makers.contains(int(needed)) || needed == FileType::Breakpoint) {
            // Data that no process makes from a sound is drawn or typed; the examples stand for that.
            const QString example = decibels ? "level-swell-db.brk" : "envelope-points.brk";
            engine.Navigator.SelectGridCell(source);
            engine.Loader.LoadFile(LoadKind::RowSource, engine.State.Folders.UserDir + "../Examples/" + example);
            return source;
        }
        const Job& maker = m_makers[int(needed)];
        engine.Navigator.SelectGridCell(source);
        if (!engine.Dispatch.RunProcess(maker.Process, maker.Modes.front()))
            return source;
        return engine.Grid.LastCell(row);
    }

    /// A program folder as the first start leaves it. The documents and examples are only read, so they are shared.
    void CopyHome(const QString& home) const
    {
        for (QDirIterator files(m_template, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString source = files.next();
            const QString name = QDir(m_template).relativeFilePath(source);
            const QString target = home + name;
            EnsureFolder(FolderOf(target));
            const bool shared = name.startsWith("docs/") || name.startsWith("Examples/");
            if (!shared || ::link(source.toUtf8().constData(), target.toUtf8().constData()) != 0)
                QFile::copy(source, target);
        }
    }

    static int CountOutputs(const GridModel& grid)
    {
        int count = 0;
        for (int row = 1; row <= grid.RowCount(); ++row) {
            for (int column = 1; column <= grid.ColCount(); ++column)
                count += grid.Cell({row, column}).OutFile.isEmpty() ? 0 : 1;
        }
        return count;
    }

    /// A new cell must hold a file with something in it; a result that stays off the grid is taken on trust.
    static bool OutputsExist(const GridModel& grid, int cellsBefore, const ProcessFileTypes&)
    {
        for (int row = 1; row <= grid.RowCount(); ++row) {
            for (int column = 1; column <= grid.ColCount(); ++column) {
                const QString& file = grid.Cell({row, column}).OutFile;
                if (!file.isEmpty() && QFileInfo(file).isFile() && QFileInfo(file).size() == 0)
                    return false;
            }
        }
        return CountOutputs(grid) >= cellsBefore;
    }

    const Installation& m_installation;
    const Options& m_options;
    QString m_scratch;
    QString m_programs;
    QString m_log;
    QString m_template = m_scratch + "first-start/";
    QStringList m_inputs;
    QList<Material> m_material;
    std::map<int, QStringList> m_programs_of_pages;
    std::map<int, Job> m_makers;
};

/// Every parameter of the mode at its lowest and then its highest value, after one run with every optional item on.
QList<std::function<void(Page&)>> LimitChanges(const ProcessDescription& description)
{
    QList<std::function<void(Page&)>> changes;
    changes << [](Page& page) {
        for (int param = 1; param <= page.Description().ParamCount(); ++param) {
            if (page.Param(param).Listed)
                page.SetParamOn(param, true);
        }
        for (int option = 1; option <= page.Description().OptionCount(); ++option) {
            if (page.Option(option).Shown)
                page.SetOption(option, true);
        }
    };
    for (int param = 1; param <= description.ParamCount(); ++param) {
        for (const bool high : {false, true}) {
            changes << [param, high](Page& page) {
                const ParamState& state = page.Param(param);
                const ParamEntry& entry = page.Entry(param);
                if (!state.Listed || entry.FileOnly() || entry.Kind == ParamKind::Text)
                    return;
                page.SetDatafileMode(param, false);
                page.SetValue(param, high ? entry.High : entry.Low);
                page.SetParamOn(param, true);
            };
        }
    }
    return changes;
}

void AppendToLog(const QString& path, const QStringList& lines)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write((lines.join('\n') + (lines.isEmpty() ? "" : "\n")).toUtf8());
}

QString InputLabel(const QString& file, bool onSelection)
{
    return FileNameOnly(file) + (onSelection ? " (Selection)" : "");
}

} // namespace

Plan MakePlan(const Installation& installation, const QString& cdpDir, const QList<int>& only)
{
    const QString dataDir = installation.ShippedDataDir();
    const QString batDir = dataDir + "BAT/";
    std::map<int, std::set<int>> modes;
    for (const int process : PageNumbers(batDir))
        modes[process];
    for (const MenuEntry& entry : AllMenuEntries()) {
        if (entry.Item->RunsProcess()) {
            for (const int process : ProcessesBehindItem(entry.Item->Process))
                modes[process].insert(entry.Item->Mode);
        }
    }
    for (int group = 1; group <= kProcessGridGroups; ++group) {
        for (const ProcessGridRow& row : ParseProcessGrid(LinesOf(dataDir + ProcessGridFileName(group)))) {
            for (const ProcessGridCell& cell : row.Cells)
                modes[cell.Process].insert(1);
        }
    }

    Plan plan;
    for (auto& [process, asked] : modes) {
        if (!only.isEmpty() && !only.contains(process))
            continue;
        const QString skip = "process " + QString::number(process) + ": ";
        const EditorKind editor = EditorKindOfProcess(process);
        if (IsOperationOfItsOwn(process)) {
            plan.Skipped << skip + "an editor, a conversion or an outside tool of its own";
            continue;
        }
        if (editor == EditorKind::DataEditor || editor == EditorKind::BandEditor) {
            const char* window = editor == EditorKind::DataEditor ? "data" : "band";
            plan.Skipped << skip + "opens the " + window + " editor, a window of its own";
            continue;
        }
        // A user who mixes what the mix editor lists stands in for that window; this process works inside it.
        if (process == process::MixMixfile) {
            plan.Skipped << skip + "runs the mixfile processes inside the mix editor's window";
            continue;
        }
        const QString program = ProgramOfProcess(process);
        if (!program.isEmpty() && FindProgram(cdpDir, program).isEmpty()) {
            plan.Skipped << skip + "its program " + program + " is not in " + cdpDir;
            continue;
        }
        if (IsParameterForm(editor)) {
            const LoadedDescription page = LoadProcessDescription(batDir, process);
            for (int mode = 1; mode <= page.Description.ModeCount(); ++mode)
                asked.insert(mode);
        }
        if (asked.empty())
            asked.insert(1);
        plan.Jobs << Job{process, QList<int>(asked.begin(), asked.end())};
    }
    return plan;
}

Tally RunJobs(const Installation& installation, const Options& options, const NextJob& next, const QString& scratch,
              const Reporter& report)
{
    Runner runner(installation, options, scratch);
    runner.FindMakers(MakePlan(installation, ProgramsFolder(installation, options), {}).Jobs);
    // The test double has none of CDP's faults.
    const CdpFaults faults = options.CdpDir.isEmpty() ? CdpFaults{} : ReadCdpFaults(options.Faults);
    QStringList log;
    Tally tally;
    const QString batDir = installation.ShippedDataDir() + "BAT/";
    for (std::optional<Job> nextJob = next(); nextJob; nextJob = next()) {
        const Job& job = *nextJob;
        for (const int mode : job.Modes) {
            if (const CdpFault* fault = faults.Find(job.Process, mode)) {
                report.Skipped(QString("process %1 mode %2: a fault of CDP: %3 | %4")
                                   .arg(job.Process)
                                   .arg(mode)
                                   .arg(fault->Reason, fault->Command));
                ++tally.Faulted;
                continue;
            }
            QString firstTaken;
            const auto [inputs, wanted] = runner.InputsFor(job.Process, mode);
            const bool chosen = wanted < inputs.size();
            int taken = 0;
            for (const QString& input : inputs) {
                if (taken >= wanted)
                    break;
                bool refused = false;
                for (const bool onSelection : {false, true}) {
                    if (onSelection && !CanRunOnSelection(job.Process))
                        continue;
                    // A process that makes a source of its own is the same on any input.
                    if (GetProcessFileTypes(job.Process, mode).InType == FileType::None &&
                        (onSelection || input != inputs.front()))
                        continue;
                    Runner::Preparation preparation;
                    Attempt attempt = runner.Run(job.Process, mode, input, onSelection, preparation);
                    for (const char* kind : {"breakpoint", "mix", "frq-amp text"}) {
                        if (attempt.Problem.contains("select a " + QString(kind) + " file")) {
                            preparation.SpareFile = kind;
                            attempt = runner.Run(job.Process, mode, input, onSelection, preparation);
                        }
                    }
                    if (attempt.Problem.contains("Breakpoint to Ratio")) {
                        preparation.Ratios = true;
                        attempt = runner.Run(job.Process, mode, input, onSelection, preparation);
                    }
                    if (attempt.Problem.contains("more than 1")) {
                        preparation.FurtherInputs = true;
                        attempt = runner.Run(job.Process, mode, input, onSelection, preparation);
                    }
                    if (attempt.Problem.contains("odd number of sounds")) {
                        preparation.OddCount = true;
                        attempt = runner.Run(job.Process, mode, input, onSelection, preparation);
                    }
                    const QStringList commands =
                        runner.TakeCommands().filter(QRegularExpression("^(?!sndinfo |sfprops )"));
                    log << commands;
                    if (attempt.Refused) {
                        // Of chosen material, only a mode that takes none of it is worth a line.
                        if (!chosen)
                            report.Skipped(QString("process %1 mode %2: takes no input like %3")
                                               .arg(job.Process)
                                               .arg(mode)
                                               .arg(InputLabel(input, onSelection)));
                        refused = !onSelection;
                        break;
                    }
                    if (firstTaken.isEmpty())
                        firstTaken = input;
                    ++tally.Runs;
                    if (attempt.Problem.isEmpty()) {
                        ++tally.Made;
                        continue;
                    }
                    report.Failed(QString("process %1 mode %2, %3: %4 | %5")
                                      .arg(job.Process)
                                      .arg(mode)
                                      .arg(InputLabel(input, onSelection),
                                           commands.isEmpty() ? QString("no command") : commands.last(),
                                           attempt.Problem));
                }
                if (!refused)
                    ++taken;
            }
            if (chosen && firstTaken.isEmpty())
                report.Skipped(QString("process %1 mode %2: takes none of the material").arg(job.Process).arg(mode));
            if (options.Limits && !firstTaken.isEmpty() && IsParameterForm(EditorKindOfProcess(job.Process))) {
                const LoadedDescription page = LoadProcessDescription(batDir, job.Process);
                for (const auto& change : LimitChanges(page.Description)) {
                    runner.Run(job.Process, mode, firstTaken, false, {}, change);
                    log << runner.TakeCommands();
                }
            }
        }
        AppendToLog(options.Log, log);
        log.clear();
    }
    return tally;
}

QList<Material> ReadMaterial(const QString& dir, QString& problem)
{
    const QString folder = AsFolder(dir);
    const QStringList lines = LinesOf(folder + "material.tsv");
    QList<Material> material;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 5 && QFileInfo(folder + fields[4]).isFile())
            material << Material{fields[0], fields[1].toInt(), fields[2].toInt(), fields[3], folder + fields[4]};
    }
    if (material.isEmpty())
        problem = folder + "material.tsv lists no sound that is there; make it with tools/make-material " + dir;
    return material;
}

QList<Material> ChooseMaterial(const QList<Material>& material, const QStringList& kinds, int process, int mode)
{
    QList<Material> fitting, rest;
    for (const Material& sound : material)
        (kinds.isEmpty() || kinds.contains(sound.Kind) ? fitting : rest) << sound;
    // A step prime to the count of sounds walks through all of them, so neighbouring modes get other layouts.
    const auto rotated = [&](const QList<Material>& sounds) {
        QList<Material> order;
        const qsizetype count = sounds.size();
        for (qsizetype i = 0; i < count; ++i)
            order << sounds[(process * 7 + mode * 5 + i) % count];
        return order;
    };
    return rotated(fitting) + rotated(rest);
}

QString ProgramsFolder(const Installation& installation, const Options& options)
{
    return options.CdpDir.isEmpty() ? installation.Prefix + "tests/cdp/" : AsFolder(options.CdpDir);
}

void MakeLoggingFolder(const QString& programs, const QString& folder, const QString& standIn)
{
    QDir().mkpath(folder);
    qputenv(kProgramsVariable, programs.toUtf8());
    for (const QFileInfo& entry : QDir(programs).entryInfoList(QDir::Files | QDir::Executable)) {
        const QString name = folder + entry.fileName();
        QFile::remove(name);
        QFile::link(standIn, name);
    }
}

} // namespace kv::sweep
