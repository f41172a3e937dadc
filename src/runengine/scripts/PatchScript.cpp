/*
 * Keeps the steps of a patch as a list with one entry for a cell, in the order in which their
 * lines will run. AddConversion and AddCall both reach an entry through EntryOf, which creates it
 * when needed, so an entry can hold conversions while its call is still empty. Lines flattens the
 * list into the script.
 */
#include "runengine/scripts/PatchScript.h"

#include <algorithm>

namespace kv {

void PatchScript::AddCall(const QString& cell, const QStringList& lines, int inChans)
{
    // Conversions of a cancelled process must not hold a place ahead of the cells that ran since.
    const auto waiting = std::ranges::find(m_entries, cell, &Entry::Cell);
    // With A_2 waiting ahead of a called B_2, the call of A_2 gives the order B_2, A_2. An entry
    // that already has a call is not moved.
    if (waiting != m_entries.end() && waiting->Call.isEmpty())
        std::rotate(waiting, waiting + 1, m_entries.end());

    QStringList& call = EntryOf(cell).Call;
    call = lines;
    if (inChans > 0)
        call.prepend("SET inchans=" + QString::number(inChans));
}

void PatchScript::AddConversion(const QString& cell, const QString& line)
{
    QStringList& conversions = EntryOf(cell).Conversions;
    if (!conversions.contains(line))
        conversions << line;
}

void PatchScript::RemovePatchScriptLines(const QString& cell)
{
    m_entries.removeIf([&](const Entry& entry) { return entry.Cell == cell; });
}

void PatchScript::Rewrite(const std::function<void(QString&, QStringList&, QStringList&)>& edit)
{
    for (Entry& entry : m_entries)
        edit(entry.Cell, entry.Conversions, entry.Call);
}

void PatchScript::MoveBefore(const QString& cell, const QString& later)
{
    const auto moved = std::ranges::find(m_entries, cell, &Entry::Cell);
    const auto place = std::ranges::find(m_entries, later, &Entry::Cell);
    // When `later` is missing, `place` is the end of the list and not below `moved`, so nothing
    // changes.
    if (moved != m_entries.end() && place < moved)
        std::rotate(place, moved, moved + 1);
}

QStringList PatchScript::Lines() const
{
    QStringList lines;
    for (const Entry& entry : m_entries)
        lines << entry.Conversions << entry.Call;
    return lines;
}

QString PatchScript::LastOutputCell() const
{
    const auto last =
        std::find_if(m_entries.rbegin(), m_entries.rend(), [](const Entry& entry) { return !entry.Call.isEmpty(); });
    return last == m_entries.rend() ? QString() : last->Cell;
}

PatchScript::Entry& PatchScript::EntryOf(const QString& cell)
{
    const auto found = std::ranges::find(m_entries, cell, &Entry::Cell);
    // The reference holds only until the list changes, so use it at once.
    return found != m_entries.end() ? *found : m_entries.emplace_back(Entry{.Cell = cell});
}

} // namespace kv
