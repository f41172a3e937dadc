/*
 * Builds the command of a process from its number and a set of values. A command composed by the
 * caller comes first where the process allows it; otherwise a table row supplies the program, the
 * mode and a parameter template whose placeholders are filled in. A second table adds the values
 * to be stored for some processes. The result depends on the arguments and the constant tables
 * alone.
 */
#include "runengine/command/DirectCommands.h"

#include "platform/text/Text.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

#include <utility>

namespace kv {

namespace {

struct CommandRow {
    // One row can serve several numbers: "223, 2232-2236" covers 223 and the range from 2232 to
    // 2236.
    ProcessSet Processes;
    const char* Program;
    // Placeholders are replaced here but not in Program, which is passed on exactly as written,
    // including any blank at its end.
    const char* Params = "";
    // This is reported beside the command and does not alter its text: 48 runs "repitch getpitch 1
    // " and 49 "repitch getpitch 2 ", yet both report mode 2.
    int Mode = 1;
};

constexpr CommandRow kCommands[] = {
    {"5", "spec cut ", "{start} {end}"},
    {"6", "spec grab ", "{start}"},
    {"48", "repitch getpitch 1 ", "{pitch}", 2},
    {"49", "repitch getpitch 2 ", "{pitch}", 2},
    {"52", "oneform combine"},
    {"69", "combine make "},
    {"73", "combine max "},
    {"76", "specinfo windowcnt "},
    {"79", "specinfo level "},
    {"98", "combine make2 "},
    {"99", "analjoin join "},
    {"100", "distort cyclecnt "},
    {"117", "distort interact 1 "},
    {"168", "submix mergemany "},
    {"184", "submix test "},
    {"202", "pvoc anal 1 ", "-c{points} -o{overlap}"},
    {"203", "pvoc synth"},
    {"206", "sfedit cut 1 ", "{start} {end} -w0"},
    {"208", "sfedit zcut 1 ", "{start} {end}"},
    {"209", "sfedit excise 1 ", "{start} {end} -w0"},
    {"211", "sfedit insert 1 ", "{start} -w{splice} -l1.0"},
    {"215", "housekeep chans 2 "},
    {"223, 2232-2236", "sndinfo props "},
    {"224, 2242-2246", "sndinfo len "},
    {"225", "sndinfo lens "},
    {"227", "sndinfo timediff "},
    {"230", "sndinfo maxsamp "},
    {"231", "sndinfo loudchan "},
    {"235", "sndinfo prntsnd ", "{start} {end}"},
    {"250, 3000", ""},
    {"307, 3072-3076", "sfprops "},
    {"309", "channelx ", "{given}"},
    {"310", "interlx "},
    {"317", "rmsinfo ", "{start} {end}"},
    {"400-401", "repitch combine 1 "},
    {"402-403", "repitch combine 2 "},
    {"404-405", "repitch combine 3 "},
    {"415", "pitchinfo see 2", "", 2},
    {"416", "ptobrk withzeros ", "100"},
    {"435", "repitch noisetosil"},
    {"436", "repitch pitchtosil"},
    {"437", "repitch pchtotext"},
    {"438", "repitch interp 1 "},
    {"440", "brktopi brktopi "},
    {"451", "pitchinfo info"},
    {"452", "pitchinfo zeros"},
    {"453", "pitchinfo see 1", "100"},
    {"454", "pitchinfo hear "},
    {"455", "pitchinfo convert "},
    {"1171", "distort interact 2 "},
    {"1381", "grain assess"},
    {"1511", "envel extract 1 ", "{window}", 2},
    {"1512", "envel extract 2 ", "{window} -d{threshold}", 2},
    {"1518", "envel dbtogain"},
    {"1519", "repitch analenv "},
    {"1521", "envel scaled "},
    {"1522", "envel impose 2 "},
    {"1523", "envel impose 3 "},
    {"1524", "envel impose 4 "},
    {"1532", "envel replace 2 "},
    {"1534", "envel replace 4 ", "{window}"},
    {"1692", "submix merge "},
    {"1951", "modify loudness 7 "},
    {"1955", "modify loudness 5 "},
    {"1956", "modify loudness 6 "},
    {"1958", "modify loudness 8 "},
    {"1961", "modify space 3"},
    {"2011", "modify radical 1"},
    {"2016", "modify radical 6 "},
    {"2112", "sfedit replace 1 ", "{start} {end} -w0"},
    {"2113", "sfedit insert 1 ", "{start} -w0 -l1.0"},
    {"2123", "sfedit insil 1 "},
    {"2153", "submix interleave "},
    {"2155", "housekeep chans 4 "},
    {"2156", "housekeep chans 5 "},
    {"2157", "modify space 2 "},
    {"2162", "housekeep extract 2 "},
    {"2251", "sndinfo maxi "},
    {"2252", "sndinfo maxsamp2 ", "{start} {end}"},
    {"2301", "sndinfo zcross ", "-s{start} -e{end}"},
    {"2303", "retime retime 12 ", "", 12},
    {"2341", "modify findpan ", "{start}"},
    {"4381", "repitch interp 2 "},
    {"7000", "", "{given}"},
};

// None of these numbers has a row in kCommands, so they yield no command when the caller leaves
// the program empty.
constexpr ProcessSet kComposedByCaller{"195, 229, 1952-1954, 2061, 2063, 3500, 3510, 3520"};

struct StoredValuesRow {
    ProcessSet Processes;
    const char* Values;
};

// Each text holds six values separated by blanks, and their positions matter: the end is the third
// value for process 5 but the fourth for 206, 208, 209 and 2112.
constexpr StoredValuesRow kStoredValues[] = {
    {"5", "1 {start} {end} 0 0 0"},        {"6", "1 {start} 0 0 0 0"},        {"206, 208-209", "1 {start} 0 {end} 0 0"},
    {"211", "1 {start} 0 {splice} 0 1.0"}, {"2112", "1 {start} 0 {end} 0 N"},
};

constexpr int kInsertSpliceMs = 25;
constexpr double kLastReplaceableMargin = 0.0001;

/// CDP refuses an insertion that leaves no room for its splice on either side of it.
int InsertSplice(const DirectValues& values)
{
    // With a start of 0.5 and a length of 2, there are 500 ms before and 1500 ms after, so the
    // splice is 25. A start of 0.02 leaves 20 ms before it and gives 0.
    const double start = ToReal(values.Start).value_or(0);
    const std::optional<double> length = ToReal(values.InputLength);
    // A length that is missing, unreadable or not positive counts as room enough, which leaves the
    // decision to the start.
    const bool roomAfter = !length || *length <= 0 || (*length - start) * 1000 > kInsertSpliceMs;
    return start * 1000 > kInsertSpliceMs && roomAfter ? kInsertSpliceMs : 0;
}

/// CDP refuses an end that was rounded up past the length, and cannot replace right up to it.
QString EndInsideInput(int process, const DirectValues& values)
{
    // For a length of 2, an end of 2.01 is brought back to 2. When a segment is replaced the limit
    // is 1.9999, so even an end of exactly 2 is lowered.
    const double length = ToReal(values.InputLength).value_or(0);
    const bool replacing = process == process::ReplaceSegment;
    const double latest = replacing ? length - kLastReplaceableMargin : length;
    // Without a usable length there is no limit to apply. An end within the limit keeps its
    // original text and is not formatted again.
    return length > 0 && ToReal(values.End).value_or(0) > latest ? SecondsText(latest) : values.End;
}

// Serves both the parameters and the stored values, so a corrected end or splice is the same in
// the command that runs and in the values kept for a re-edit.
QString Filled(QString text, int process, const DirectValues& values)
{
    // The order matters for {given}: it is replaced last, so text from the caller that happens to
    // contain "{start}" is left alone.
    const std::pair<const char*, QString> fields[] = {
        {"{start}", values.Start},
        {"{end}", EndInsideInput(process, values)},
        {"{splice}", QString::number(InsertSplice(values))},
        {"{points}", QString::number(values.PvocPoints)},
        {"{overlap}", values.PvocOverlap},
        {"{pitch}", values.GetPitchFlags},
        {"{window}", values.EnvWindow},
        {"{threshold}", values.EnvThreshold},
        {"{given}", values.Params},
    };
    for (const auto& [name, value] : fields)
        text.replace(name, value);
    return text;
}

} // namespace

std::optional<DirectCommand> DirectCommandOf(int process, const DirectValues& values)
{
    // A command taken from the caller has mode 1 and no stored values, and its parameters are not
    // searched for placeholders.
    if (kComposedByCaller.Contains(process) && !values.Program.isEmpty())
        return DirectCommand{values.Program, values.Params, 1, {}};

    const CommandRow* row = RowOfProcess(kCommands, process);
    if (!row)
        return std::nullopt;

    // Process 206 with start 1, end 3 and length 10 gives the parameters "1 3 -w0" and the stored
    // values 1, 1, 0, 3, 0, 0. A row with an empty program, such as 250, still returns a command,
    // which differs from returning nothing.
    DirectCommand command{row->Program, Filled(row->Params, process, values), row->Mode, {}};
    if (const StoredValuesRow* stored = RowOfProcess(kStoredValues, process))
        command.StoredValues = Words(Filled(stored->Values, process, values));
    return command;
}

} // namespace kv
