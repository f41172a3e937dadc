/*
 * Supplies the help for the process or menu under the pointer. LoadMenuHints reads the hint lines
 * and captions, and ShowMenuHint then turns a tag such as "[206]" into a number, finds its line
 * and spreads the parts over the status bar, window caption and report. Menus of the menu bar use
 * a fixed table instead. The hint lines stay as raw text and are searched at each call.
 */
#include "workspace/menus/rules/MenuHints.h"

#include "platform/files/TextFile.h"
#include "platform/text/TaggedText.h"
#include "platform/text/Text.h"
#include "workspace/menus/rules/IoTypes.h"
#include "workspace/processes/ShortNames.h"

#include <algorithm>

namespace kv {
namespace {

constexpr int kRuleLength = 48;

// Menu is the key to compare with; Status and CaptionSuffix go to the status bar and the window
// caption.
struct MenuPurpose {
    const char* Menu;
    const char* Status;
    const char* CaptionSuffix;
};

// The keys include the "&" marks and must equal the menu's caption exactly.
constexpr MenuPurpose kMenuPurposes[] = {
    {"&File", "File menu: select / save files etc.", " File operations"},
    {"Undo", "Undo last process / clear patch", " Undo"},
    {"&Edit/Mix", "Edit/Mix Soundfiles", " Edit/Mix Soundfiles"},
    {"Sou&ndfile", "Process Soundfiles (.wav) in the Time-domain", " Soundfile processes"},
    {"&Spectral", "Process Spectral analysis files (.ana) in the Frequency-domain", " Spectral processes"},
    {"&Pitch Data", "Extract and process Pitch-data files (.frq)", " Pitch-data processes"},
    {"S&ynth", "Synthesise waveforms", " Synthesis functions"},
    {"&Info", "Information functions", " Information functions"},
    {"&Data", "Generate or process text data files", "Data functions"},
    {"&Xtra", "Extra CDP processes (experimental /legacy/ faulty etc.)", " Extra processes"},
    {"Graph", "Edit Breakpoint and Text Files", " Graph-Edit"},
    {"&Markers", "Markers: play or process part of sound", " Soundfile Markers"},
    {"P&atch", "Patch grid controls: save/load/run patches, manipulate cells etc.", " Patch controls"},
    {"&Options", "Options and Settings", " Options and Settings"},
    {"&Tools", "Tools: launch external programs", " Tools"},
    {"&Help", "Help Menu: Kelvarinote and CDP documentation", " Help"},
    {"Processes", "Grid-style Process Selectors", " Process Grids"},
    {"PANEL KEYBOARD CONTROLS:", "Keyboard Accessibility Controls", " Accessibility"},
};

/// "IN 2[,3...]" is help, not the key of the next process.
bool OpensProcess(const QString& line)
{
    return line.contains('[') && !line.contains("[,");
}

} // namespace

int ParseHintProcessNumber(const QString& hint)
{
    const QString text = hint.trimmed();
    if (!text.contains('[') || !text.contains(']'))
        return 0;
    // Drops the first and last characters, so "[206]" gives 206. With text before the bracket the
    // rest is no number, and the result is 0.
    return ToInt(text.mid(1, text.size() - 2)).value_or(0);
}

// The quick help ends before the next line that opens a process, or at the end of the list. A
// process without a line gives an empty result.
HintLine FindHintLine(const QStringList& lines, int process)
{
    const auto line = std::ranges::find_if(lines, [tag = TagOf(process)](auto& text) { return text.contains(tag); });
    if (line == lines.end())
        return {};

    // "[206],sfedit,Extract a segment" leaves "sfedit,Extract a segment". The first comma then
    // splits program from description, so a description may contain commas itself.
    const QString fields = line->trimmed().section("],", 1);
    HintLine hint{fields.section(',', 0, 0), fields.section(',', 1), {}};
    if (line != lines.begin())
        hint.QuickHelp = QStringList(line + 1, std::find_if(line + 1, lines.end(), OpensProcess));
    return hint;
}

void MenuHints::LoadMenuHints()
{
    m_hints = LinesOf(m_state.Folders.BatDir + "Hints.txt");
    m_captions = MenuCaptions(LinesOf(m_state.Folders.BatDir + "MenuCaptions.txt"));
    // Sent after both tables are replaced, so a receiver that reads Captions() gets the new ones.
    emit Loaded();
}

void MenuHints::ShowMenuHint(const QString& hint)
{
    const int process = ParseHintProcessNumber(hint);
    if (process == 0)
        return;
    // Noted even when hints and quick help are both switched off.
    m_state.Process.HintedProcess = process;

    const QString name = ProcessShortName(m_state.Folders.BatDir, process);
    // With hints off the line stays empty: status bar and caption keep their text, and quick help
    // is reduced to the name and the kinds of file.
    const HintLine line = m_state.Options.ShowHints() ? FindHintLine(m_hints, process) : HintLine();
    if (!line.Description.isEmpty()) {
        m_state.Status.State = name.toUpper() + ":  " + line.Description;
        m_state.Status.Caption = kCaptionBase + ' ' + name + ":  " + line.Description;
    }
    if (!line.Program.isEmpty())
        m_state.Status.Program = "CDP:" + line.Program;

    // Independent of the hint option. The report's lines are replaced as a whole, so help for the
    // previous process does not linger.
    if (m_state.Options.ShowQuickHelp()) {
        QStringList help = QStringList{name.toUpper() + ' ' + line.Description} + line.QuickHelp;
        if (const QString types = ProcessIoTypesText(process); !types.isEmpty())
            help << QString(kRuleLength, '-') << types;
        m_report.Lines = help;
        m_report.Showing = true;
    }
}

void MenuHints::MenuOpened(const QString& caption)
{
    // A caption that is not in the table changes nothing.
    for (const MenuPurpose& purpose : kMenuPurposes) {
        if (caption == purpose.Menu) {
            m_state.Status.State = purpose.Status;
            m_state.Status.Caption = kCaptionBase + purpose.CaptionSuffix;
        }
    }
}

// Restores the two texts that the hints overwrite, but leaves the program name and the report
// alone.
void MenuHints::FormClick()
{
    m_state.Status.Caption = kCaptionBase;
    m_state.Status.State = kSelectSoundStatus;
}

} // namespace kv
