/*
 * Decides what the breakpoint editor opens with: a new graph, the file in hand or an envelope.
 * Each command finds its file through FileInHand, tests its type and either reports a problem or
 * fills a GraphRequest. All requests pass through OpenBreakpointEditor, which sets the time range
 * last. Messages are spoken as well as shown.
 */
#include "workspace/graphs/launcher/GraphLauncher.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/processes/ProcessNumbers.h"

namespace kv {
namespace {

constexpr GraphScale kPlainScale{.YLow = 0, .YMid = 50, .YHigh = 100};
constexpr GraphScale kSignedScale{.Sign = YSign::AroundZero, .YLow = -100, .YMid = 0, .YHigh = 100};
constexpr GraphScale kEnvelopeScale{.YLow = 0, .YMid = 0.5, .YHigh = 1, .YDecimals = 4};

bool IsGraphData(FileType type)
{
    return type == FileType::Breakpoint || type == FileType::Text;
}

} // namespace

QString GraphLauncher::FileInHand(CellPos cell) const
{
    // The ticked spare file wins over the cell, so the argument then has no effect.
    return m_state.Panels.UseSpareFile() ? m_state.Panels.SpareFile() : m_grid.Cell(cell).OutFile;
}

void GraphLauncher::OpenBreakpointEditor(GraphRequest request)
{
    // The editor's time axis is in seconds: a length of 2500 ms gives an XHigh of 2.5. Without a
    // displayed file or a positive length the request keeps the scale's own XHigh.
    if (!m_display.File().Name.isEmpty() && m_file.Info.LengthMs > 0)
        request.Scale.XHigh = m_file.Info.LengthMs / 1000.0;
    m_editor.ShowGraphEditor(request);
}

void GraphLauncher::Refuse(const QString& text, const QString& spoken)
{
    m_state.Speech.SpeakText(spoken);
    m_user.Error(text);
}

void GraphLauncher::NewBreakpointGraph(YSign sign)
{
    const QString file = FileInHand(m_grid.Current());
    const FileType type = FileTypeOf(file);
    // This only warns, and the graph opens all the same. A missing file gives no warning.
    if (FileExists(file) && !IsBinaryType(type) && type != FileType::Breakpoint) {
        const QString warning = "Cannot get file length from this type of file.";
        m_state.Speech.SpeakText("Message: Warning: " + warning);
        m_user.Warn(warning);
    }
    OpenBreakpointEditor({.Scale = sign == YSign::Plain ? kPlainScale : kSignedScale});
}

void GraphLauncher::GraphBrk1Click()
{
    const QString file = FileInHand(m_grid.Selected());
    if (!FileExists(file)) {
        m_state.Speech.SpeakText("Message: File does not exist!");
        m_user.Note("File does not exist!");
    } else if (!IsGraphData(FileTypeOf(file))) {
        Refuse("Cannot graph this type of file.Please select Breakpoint or Single-column-text File.",
               "Error: Cannot graph this type of file. Please select breakpoint or single-column text file");
    } else if (LinesOf(file).size() == 1) {
        // A graph needs more than one point, so a file of a single line is turned away.
        Refuse("Data File has only one value, so cannot be edited in Graph-Edit.",
               "Data file has only one value, so cannot be edited in Graph Editor.");
    } else {
        OpenBreakpointEditor({.Scale = kPlainScale, .Load = LoadMode::Open, .DataDecidesSign = true, .EditFile = file});
    }
}

void GraphLauncher::GraphEdBtnClick()
{
    m_state.Speech.SpeakText("Graph Edit");
    const FileType type = FileTypeOf(FileInHand(m_grid.Current()));
    // Data opens as its own graph, a mix file opens nothing, and any other type, including that of
    // an absent file, starts a new graph.
    if (IsGraphData(type))
        GraphBrk1Click();
    else if (type != FileType::Mix)
        NewBreakpointGraph(YSign::Plain);
}

void GraphLauncher::LoadEdit1Click()
{
    m_opener.OpenDataFile();
    // The spare file is read after the opener returns, so this sees what was chosen there. Only a
    // ticked spare file ending in .brk goes on to the editor.
    if (m_state.Panels.UseSpareFile() && LowerExtensionOf(m_state.Panels.SpareFile()) == ".brk")
        GraphBrk1Click();
}

void GraphLauncher::EnvEdit1Click()
{
    m_state.Process.ProcessNo = process::EditEnvelopeFile;
    m_state.Process.ProcessMode = 1;
    QString file = FileInHand(m_grid.Current());
    // A missing file counts as None and so passes the refusal below.
    const FileType type = FileExists(file) ? FileTypeOf(file) : FileType::None;
    if (type == FileType::Text || type == FileType::Mix) {
        return Refuse(
            "Cannot graph this type of file.Please select existing Soundfile (etc.)/Breakpoint Envelope File.",
            "Cannot graph this type of file. Please select soundfile or breakpoint envelope file");
    }
    // A binary file cannot be edited as a graph itself; for ~A_3.wav the request names ~A_3.brk.
    if (IsBinaryType(type))
        file = WithExtension(file, ".brk");
    OpenBreakpointEditor({.Scale = kEnvelopeScale, .Load = LoadMode::Open, .EditFile = file});
}

} // namespace kv
