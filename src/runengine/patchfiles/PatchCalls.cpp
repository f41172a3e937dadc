/*
 * Writes the batch lines that run a patch again on another sound, taken from the present state of
 * the grid. CallWriter first opens the script with a channel variable for each source, then gives
 * the lines of one cell after another in run order. It remembers what %inchans% holds at that
 * point of the script, so Opening() has to come first and LinesFor() has to follow the order in
 * which the lines will run. Channel counts are written as variables where they follow the source,
 * so that SetSourceChannels can later change one setting instead of many calls.
 */
#include "runengine/patchfiles/PatchCalls.h"

#include "platform/files/Paths.h"
#include "runengine/command/CellCommand.h"
#include "runengine/recipe/CellCalls.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/recipe/RecipeFiles.h"
#include "runengine/scripts/HelperScripts.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/CellRec.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessTables.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// Row 1, column 0, which is A_0: the cell under whose name the given sound arrives.
constexpr CellPos kGivenInput{1, 0};

QString ChannelsVariable(int row)
{
    return "chans" + RowLetter(row);
}

// Holds a reference to the grid, which has to outlive it and stay unchanged while lines are
// written.
class CallWriter {
public:
    CallWriter(const GridModel& grid, const QString& tempDir, const QList<CellPos>& cells)
        : m_grid(grid), m_tempDir(tempDir), m_cellCount(cells.size())
    {
        for (const CellPos cell : cells) {
            if (cell.IsSource() && RowHasOwnSource(grid, cell.Row))
                m_sources << cell;
        }
        // The cells come in run order, but the first source has to be the one in the topmost row.
        std::ranges::sort(m_sources, {}, &CellPos::Row);
    }

    /// The first source is the given sound, and each has a variable for its channel count.
    QStringList Opening()
    {
        QStringList lines;
        for (const CellPos source : m_sources) {
            const bool given = source == m_sources.first();
            // The first source takes its count from the caller's %inchans%. The others get the
            // number they have now, which SetSourceChannels can find and replace.
            lines << "SET " + ChannelsVariable(source.Row) + '=' +
                         (given ? "%inchans%" : QString::number(ChannelCount(source)));
            // At this point %inchans% and the first source's variable are equal, so no SET line is
            // needed until a cell wants another count.
            if (given)
                m_inChans = ChannelsOf(source);
            // If the topmost source is C_0, say, the sound given as A_0 is first copied there,
            // where the later calls look for it.
            if (given && source != kGivenInput)
                lines << CopyCellLines(kGivenInput, source);
        }
        return lines;
    }

    QStringList LinesFor(CellPos cell)
    {
        const TCellRec& record = m_grid.Cell(cell);
        if (IsVirtualCopy(m_grid, cell) || IsFurtherOutput(m_grid, cell) || HasOwnResultOnly(record))
            return {};
        if (m_sources.contains(cell)) {
            if (!WritesRowSource(record.ProcessNo().value_or(0)))
                return {};
            // Only the last line of the call is used, and only if the source's file does not exist
            // yet, so a sound already put there is kept.
            const QString call = CellCallLines(m_grid, cell, QString::number(MultiCommandCount(record))).last();
            return {"if NOT exist " + FileNameOnly(record.OutFile) + ' ' + call};
        }

        QStringList lines;
        // Derived inputs are made before the cell's own call, which reads them.
        for (const QString& name : FurtherInputsOf(m_tempDir, cell))
            lines << Preparation(name);
        return lines << SetInChans(MainInputOf(m_grid, cell)) << CellCallLines(m_grid, cell, "%inchans%");
    }

    /// The line that makes %inchans% the channel count of `cell`, unless it is that already.
    QStringList SetInChans(CellPos cell)
    {
        const QString channels = ChannelsOf(cell);
        // The exchange records the new value even when it returns no line, so each call must have
        // its result added to the script.
        if (std::exchange(m_inChans, channels) == channels)
            return {};
        return {"SET inchans=" + channels};
    }

private:
    int ChannelCount(CellPos cell) const { return std::max(m_grid.Cell(cell).ChannelCount(), 1); }

    /// A number where a process on the way from the source decides the count, otherwise the source's variable.
    QString ChannelsOf(CellPos cell) const
    {
        const int present = ChannelCount(cell);
        // Walks back along the main inputs while the count stays the same. With a stereo source, a
        // stereo A_1 reaches it and gets the variable; a mono A_2 after A_1 stops at the change
        // and gets "1". The step limit ends the walk if the inputs form a circle.
        for (qsizetype step = 0; step <= m_cellCount && ChannelCount(cell) == present; ++step) {
            if (m_sources.contains(cell))
                return '%' + ChannelsVariable(cell.Row) + '%';
            if (PatchInChans(m_grid, CellName(cell), present) > 0)
                break;
            cell = MainInputOf(m_grid, cell);
        }
        return QString::number(present);
    }

    /// Makes a further input that is derived from a cell's result.
    QStringList Preparation(const QString& name) const
    {
        const CellPos owner = m_grid.CellOfFileName(name);
        const QString result = FileNameOnly(m_grid.Cell(owner).OutFile);
        // Nothing to prepare if the owner has no result, if the input is that result itself, or if
        // the name is not built on the owner's base name.
        if (result.isEmpty() || name == result || BaseNameNoChannel(name) != CellFileBase(owner))
            return {};

        QStringList lines;
        const QString helper = HelperForExtension(ExtensionOf(name));
        // A different extension means another form of the result, made by the helper script for
        // that extension if there is one.
        if (ExtensionOf(name) != ExtensionOf(result) && !helper.isEmpty())
            lines << QString("if NOT exist %1 call %2 %3 ~%4 %5")
                         .arg(Literal(name), helper, ChannelsOf(owner), RowLetter(owner.Row),
                              QString::number(owner.Col));
        if (FileTypeOf(name) == FileType::Sound && IsFirstChannelFile(name))
            lines << QString("if NOT exist %1 housekeep chans 1 %2.wav 1").arg(Literal(name), CellFileBase(owner));
        return lines;
    }

    const GridModel& m_grid;
    QString m_tempDir;
    qsizetype m_cellCount;
    QList<CellPos> m_sources;
    QString m_inChans;
};

} // namespace

void RecordPatchCalls(const GridModel& grid, const QString& tempDir, const QList<CellPos>& cells, PatchScript& script)
{
    script.Clear();
    CallWriter writer(grid, tempDir, cells);
    QStringList lines = writer.Opening();
    // Stays invalid if no cell gives a line; the script is then left empty, without even the
    // opening lines.
    CellPos last;
    for (const CellPos cell : cells) {
        const QStringList own = writer.LinesFor(cell);
        lines << own;
        if (!own.isEmpty())
            last = cell;
    }
    // The script ends by making a sound of the last result, for which it needs that cell's channel count.
    if (last.IsValid())
        script.AddCall(CellName(last), lines + writer.SetInChans(last));
}

Outcome SetSourceChannels(const QString& file, int row, int channels)
{
    // Only a setting followed by digits matches: "SET chansB=2" becomes "SET chansB=1" for a mono
    // sound, while the first source's "%inchans%" is left alone.
    const QString setting = "SET " + ChannelsVariable(row) + '=';
    return EditRecipeFile(file, [&](QString text) {
        return text.replace(QRegularExpression(setting + R"(\d+)"), setting + QString::number(channels));
    });
}

} // namespace kv
