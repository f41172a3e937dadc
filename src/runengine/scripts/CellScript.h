#pragma once

#include "runengine/scripts/ScriptKind.h"
#include "runengine/scripts/ScriptRequest.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/grid/CellNames.h"
#include "workspace/processes/ProcessSet.h"

#include <functional>

namespace kv {

/// False for the scratch rows of previews and of Selection cuts.
bool IsGridRow(const QString& letter);

/// A cell batch while its template writes it.
///
/// The batch is called with the input's channel count, "~" and its row letter, and its column, so that a patch can
/// run it again on another sound: %2_%3 names the input cell's files and %n%_%o% the output cell's. Templates use:
///
///     {P} {F} {I2} {A}  the program words, flags, further inputs and parameters
///     {ie} {e2} {oe}    the extensions of the input, the second input and the output
///     {c1}              "_c1" in the multichannel section, otherwise nothing
///     {c}               the same for the channel in hand, within AddPerChannel
class CellScript {
public:
    CellScript(const ScriptRequest& request, const WorkspaceState& state);

    const ScriptRequest& Run() const { return m_request; }
    const CDPStrRec& Command() const { return m_request.Request; }
    const WorkspaceState& State() const { return m_state; }
    ScriptKind Kind() const { return m_kind; }

    bool Is(int process) const { return Command().ProgId == process; }
    bool Is(const ProcessSet& processes) const { return processes.Contains(Command().ProgId); }
    /// Whether the program words begin with `words`, for processes whose modes use different programs.
    bool Runs(const QString& words) const;
    bool HasChannelSets() const { return m_request.ChannelSetCount > 1; }
    QStringList FurtherInputs() const { return TokenizeCommandLine(Command().Infile2); }

    const CellNameParts& Input() const { return m_input; }
    const CellNameParts& Output() const { return m_output; }
    /// "A_3"
    QString OutputCell() const { return m_output.Letter + "_" + m_output.Column; }
    /// The path of a file that scripts know by its bare name.
    QString InTempFolder(const QString& name) const;

    /// Defines a placeholder; `scriptText` is already quoted.
    void Set(const QString& name, const QString& scriptText) { m_values[name] = scriptText; }
    QString Value(const QString& name) const { return m_values.value(name); }

    void Add(const QString& lines);
    void AddIf(bool condition, const QString& lines);

    /// The comment, the output cell, the Selection and the balance switch.
    void AddHeader();

    /// Removes what an earlier run left in the output cell, since CDP refuses to overwrite a file.
    void ClearOutput();

    /// Makes the input cell's file of this type when it is missing and can be derived from the cell's other files.
    void Derive(const QString& extension);

    /// Writes `section` twice: for an input of up to `directChannels` channels, and under :multi for a wider one.
    void AddSections(const std::function<void()>& section, int directChannels = 1);
    bool InMultiSection() const { return m_multi; }

    /// In the multichannel section the lines are repeated for every channel, with that channel's parameter set.
    void AddPerChannel(const QString& lines);
    void AddPerChannel(const std::function<QString(const CDPStrRec&)>& linesOfSet);

    /// Stops the run with a message.
    void Refuse(const QString& message) { m_refusal = message; }
    const QString& Refusal() const { return m_refusal; }

    const QStringList& Lines() const { return m_lines; }

    /// Starts with the output that the run is expected to write; a template that writes another says so here.
    ScriptResult Result;

private:
    void UseSet(const CDPStrRec& set);
    void AddChannelBlock(const QString& opening, const QString& channel, const QString& lines);
    QString ExpectedOutput() const;

    const ScriptRequest& m_request;
    const WorkspaceState& m_state;
    ScriptKind m_kind;
    CellNameParts m_input;
    CellNameParts m_output;
    Placeholders m_values;
    QStringList m_lines;
    QString m_refusal;
    bool m_multi = false;
};

} // namespace kv
