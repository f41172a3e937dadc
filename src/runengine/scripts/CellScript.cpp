/*
 * Builds the text of one cell batch. The constructor settles the script kind, the input and output
 * cells and the first placeholder values; template code then calls the members, which append
 * finished lines to m_lines. Placeholders are filled at the moment a line is added, so a Set
 * reaches later lines only. AddSections and AddPerChannel share m_multi and m_values: the first
 * switches the multichannel state on around its second pass, the second changes values for each
 * channel block and then puts them back.
 */
#include "runengine/scripts/CellScript.h"

#include "platform/files/Paths.h"
#include "runengine/scripts/HelperScripts.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessTables.h"

#include <algorithm>

namespace kv {
namespace {

// A_3 gives A_4. A column that is not a number reads as 0 and so gives column 1.
CellNameParts CellAfter(const CellNameParts& cell)
{
    return {cell.Letter, QString::number(cell.Column.toInt() + 1)};
}

ScriptKind KindOf(const ScriptRequest& request)
{
    const CDPStrRec& command = request.Request;
    const ScriptKind kind = ScriptKindForProg(command.ProgId, command.Mode, request.Infile2Count());
    const OutputKind output = OutputKindOfProcess(command.ProgId, request.OutFileKind, request.RecordInPatch);
    return kind == ScriptKind::Sound && output == OutputKind::SeveralOffGrid ? ScriptKind::SoundOutputs : kind;
}

CellNameParts OutputOf(const ScriptRequest& request, ScriptKind kind, const CellNameParts& input)
{
    // Tested before the request's own output cell, so for these runs a given OutputCell is ignored
    // and the result goes to column 0 of the input's row.
    if (MakesSource(kind) || request.Request.ProgId == process::MixOffGrid)
        return {input.Letter, "0"};
    return request.OutputCell.isEmpty() ? CellAfter(input) : SplitCellName(request.OutputCell);
}

} // namespace

bool IsGridRow(const QString& letter)
{
    return letter <= RowLetter(kMaxRows);
}

// Members are initialised in the order the class declares them, and m_output reads m_kind and
// m_input, so those two must stay declared before it. The request and the state are held by
// reference and must outlive this object.
CellScript::CellScript(const ScriptRequest& request, const WorkspaceState& state)
    : m_request(request), m_state(state), m_kind(KindOf(request)), m_input(SplitCellName(request.Request.CellName)),
      m_output(OutputOf(request, m_kind, m_input))
{
    const int process = Command().ProgId;
    m_values = {
        {"I2", EscapeWords(Command().Infile2)},
        {"ie", FileTypeExtension(request.InFileKind, process)},
        {"e2", FileTypeExtension(request.Infile2Kind, process)},
        {"oe", process == process::PitchTrace ? ".pch" : FileTypeExtension(request.OutFileKind, process)},
        {"c", ""},
        {"c1", ""},
    };
    UseSet(Command());
    // Reads {oe}, so it has to follow the filling of m_values.
    Result.OutFile = ExpectedOutput();
}

bool CellScript::Runs(const QString& words) const
{
    // The space added on both sides makes only whole words match: "multimix create 6" does not
    // match a program "multimix create 60".
    return (Command().Program.simplified() + " ").startsWith(words + " ");
}

QString CellScript::InTempFolder(const QString& name) const
{
    return IsAbsolutePath(name) ? name : m_state.Folders.TempDir + name;
}

void CellScript::Add(const QString& lines)
{
    m_lines << FillTemplate(lines, m_values);
}

void CellScript::AddIf(bool condition, const QString& lines)
{
    if (condition)
        Add(lines);
}

// A copied cell is pointed at its new place by replacing the first lines that set n and o, so they come first.
void CellScript::AddHeader()
{
    const bool silence = Is(process::OverwriteSilence);
    QString comment = ":: Params: %1=i/p no_chans; %2=i/p row; %3=i/p col. no";
    if (MakesSource(m_kind))
        comment = ":: Params: %1=i/p no_chans; %2=i/p row; %3 is dummy";
    else if (m_kind == ScriptKind::PatchCell)
        comment += "; %4=Patchname (dir)";
    else if (m_request.SegmentMode)
        comment += silence ? "; %4=Segstart; %5=Seglength" : "; %4=Segstart; %5=Segend";
    m_lines << comment << "echo off";

    // Within the same row the batch takes the row from its argument, so it follows when called for
    // another row; a different output row is written in as a fixed letter.
    m_lines << (m_output.Letter == m_input.Letter ? "set n=%2" : "set n=~" + m_output.Letter);
    if (!MakesSource(m_kind)) {
        // With input A_3 and output A_4 the column is relative, so a call with column 7 writes
        // column 8. With output A_6 it stays 6 whatever the call says.
        m_lines << (m_output.Column == CellAfter(m_input).Column ? "set /a o=%3+1" : "set o=" + m_output.Column);
        if (m_request.SegmentMode)
            m_lines << "set segb=%4" << (silence ? "set segln=%5" : "set sege=%5");
        else
            m_lines << "set segb=0"
                    << "set sege=0";
        m_lines << (m_request.BalanceOption ? "set /a optbal=1" : "set /a optbal=0");
    }
}

void CellScript::ClearOutput()
{
    QStringList extensions{".wav", ".ana", Value("oe")};
    extensions.removeDuplicates();
    // An empty extension would turn the pattern below into one that deletes the cell's channel
    // files of every type.
    extensions.removeAll(QString());
    QString line = "del /q";
    // The underscore before the star keeps the pattern to this cell's channel files: clearing ~A_1
    // leaves ~A_10.wav alone.
    for (const QString& extension : extensions)
        line += " %n%_%o%" + extension + " %n%_%o%_*" + extension;
    m_lines << line + " 2>nul";
}

void CellScript::Derive(const QString& extension)
{
    const QString helper = HelperForExtension(extension);
    if (!helper.isEmpty()) {
        // A sound keeps all its channels in one file, while the other types have a file per
        // channel, of which the first is tested for all.
        const QString channel = extension == ".wav" ? "" : "{c1}";
        Add("if NOT exist %2_%3" + channel + extension + " call " + helper + " %1 %2 %3");
    }
}

// The section is called twice and must cope with that. The first pass ends in goto:eof, so lines
// added after this call belong to :multi and are not reached by a narrower input.
void CellScript::AddSections(const std::function<void()>& section, int directChannels)
{
    m_lines << "if %1 GTR " + QString::number(directChannels) + " goto :multi" << QString();
    section();
    m_lines << "goto:eof" << QString() << ":multi";
    m_multi = true;
    Set("c1", "_c1");
    section();
    Set("c1", "");
    m_multi = false;
}

void CellScript::AddPerChannel(const QString& lines)
{
    AddPerChannel([&](const CDPStrRec&) { return lines; });
}

void CellScript::AddPerChannel(const std::function<QString(const CDPStrRec&)>& linesOfSet)
{
    if (!m_multi) {
        Add(linesOfSet(Command()));
        return;
    }
    // The last set also serves any channels beyond it, which a patch meets when it is given a wider source.
    const bool severalSets = HasChannelSets() || m_kind == ScriptKind::Premix;
    const int setCount = severalSets ? std::clamp(Command().CommandCount, 1, kMaxParamSets) : 1;
    const Placeholders firstSet = m_values;
    for (int number = 1; number <= setCount; ++number) {
        // Set 1 is the main request and set n is ExtraRequests[n - 2], so the list needs at least
        // setCount - 1 entries.
        const CDPStrRec& set = number == 1 ? Command() : m_request.ExtraRequests[number - 2];
        if (number > 1 && !(set.Program + set.Params).isEmpty())
            UseSet(set);
        const QString channel = QString::number(number);
        // Called before the lines are filled, so the callback may itself Set placeholders for this
        // set, as the premix does.
        const QString lines = linesOfSet(set);
        // With three sets and five channels, channels 1 and 2 get a block each and the loop runs
        // from 3 to 5. With two channels the loop from 3 to 2 does nothing.
        if (number == setCount)
            AddChannelBlock("for /l %%K in (" + channel + ", 1, %1) do (", "%%K", lines);
        else
            AddChannelBlock("if %1 GEQ " + channel + " (", channel, lines);
    }
    m_values = firstSet;
}

void CellScript::UseSet(const CDPStrRec& set)
{
    // A set without program words keeps the program of the set before it. The second test makes
    // sure that {P} is defined at the first call even when it is empty.
    if (!set.Program.isEmpty() || !m_values.contains("P"))
        Set("P", EscapeWords(set.Program));
    Set("F", EscapeWords(set.Flags));
    Set("A", EscapeWords(set.Params));
}

void CellScript::AddChannelBlock(const QString& opening, const QString& channel, const QString& lines)
{
    Set("c", "_c" + channel);
    m_lines << opening;
    for (const QString& line : FillTemplate(lines, m_values))
        m_lines << "  " + line;
    m_lines << ")";
}

// The data of a multichannel sound is a set of channel files, of which the first stands for all.
QString CellScript::ExpectedOutput() const
{
    if (!Command().OutFile.trimmed().isEmpty())
        return Command().OutFile.trimmed();
    if (m_request.OutFileKind <= FileType::None)
        return {};
    // Two-channel pitch data in A_3 is expected as ~A_3_c1.frq, a two-channel sound as ~A_3.wav.
    const bool channelFiles = m_request.OutFileKind > FileType::Sound && Command().OutChannels > 1 && MakesCell(m_kind);
    return InTempFolder("~" + OutputCell() + (channelFiles ? "_c1" : "") + Value("oe"));
}

} // namespace kv
