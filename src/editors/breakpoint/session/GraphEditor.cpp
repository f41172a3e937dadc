/*
 * Ties the graph, its file and the column exchange into one editor and carries out the commands
 * that replace the whole graph. The model functions compute a new graph from the current one, and
 * Graph.Assign puts it in place. Presets and filter banks also propose a file name.
 */
#include "editors/breakpoint/session/GraphEditor.h"

#include "platform/text/Text.h"

namespace kv {

GraphEditor::GraphEditor(DataEditor& dataEditor, const Folders& folders, Dialogs& dialogs)
    : File(Graph, folders, dialogs), Exchange(Graph, File, dataEditor, folders, dialogs), m_dialogs(dialogs)
{
    QObject::connect(&Graph, &Graph::Full, &Graph, [this] { ReportFull(); });
    // Keeps the signed setting in step with the axis, whichever command changed the scale.
    QObject::connect(&Graph, &Graph::ScaleChanged, &Graph,
                     [this] { File.Signed = Graph.Scale().Sign != YSign::Plain; });
}

GraphResult GraphEditor::ShowGraphEditor(const GraphRequest& request)
{
    Exchange.ReturnFile = QString();
    const GraphFile::Loaded loaded = File.Begin(request);
    // Operate runs only after a successful load. The request counts as accepted only if the user
    // agreed and the file was also saved.
    const bool accepted = loaded == GraphFile::Loaded::Yes && Operate && Operate(request);
    return {accepted && File.Saved, loaded == GraphFile::Loaded::Faulty, File.EditFile()};
}

void GraphEditor::ChangeRanges(GraphScale proposed)
{
    // AroundMid merely says "signed" here; CheckNewRanges turns it into AroundZero when the low
    // end is negative.
    proposed.Sign = File.Signed() ? YSign::AroundMid : YSign::Plain;
    const RangeChange change = CheckNewRanges(Graph.Data(), proposed);
    for (const QString& refusal : change.Refusals)
        m_dialogs.Note(refusal);
    // Assigned even after a refusal, because the other axis may have changed.
    Graph.Assign(change.Graph);
}

void GraphEditor::ApplyPreset(const YPreset& preset)
{
    Graph.Assign(ApplyPresetRange(Graph.Scale(), preset));
    File.ProposeName(QString(preset.Name) + ".brk");
}

void GraphEditor::ApplyFilterBank(const FilterBank& bank)
{
    Graph.Assign(MakeFilterBank(bank));
    File.ProposeName(FileNameOfBank(bank));
}

void GraphEditor::AskAndGeneratePoints(Spacing spacing)
{
    // A cancelled question counts as 0, which ends quietly without new points.
    const std::optional<int> count =
        ToInt(m_dialogs.InputQuery("HOW MANY POINTS?", "Please enter number of points to add", "0").value_or("0"));
    if (!count)
        m_dialogs.Note("Invalid number\nTry again");
    else if (*count > kMaxGraphPoints - 2)
        ReportFull();
    else if (*count > 0)
        Graph.Assign(GeneratePoints(Graph.Data(), *count, spacing));
}

void GraphEditor::ReportFull()
{
    m_dialogs.Note(QString("Maximum %1 points!").arg(kMaxGraphPoints));
}

} // namespace kv
