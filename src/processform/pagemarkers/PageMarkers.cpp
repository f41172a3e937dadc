/*
 * Carries times between the page's marker list, the transport's loop start and the data memo.
 * Single times reach the memo while LoopToData is on and the memo is shown; whole lists go across
 * in either direction through MarkersToMemo and MemoToMarkers. Both of these first ask
 * MarkerDataKind how the current parameter's file holds times, and refuse with an error box if it
 * holds none.
 */
#include "processform/pagemarkers/PageMarkers.h"

#include "platform/text/Text.h"
#include "processform/validation/TimeData.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"

#include <algorithm>

namespace kv {
namespace {

const QString kUnsuitable = QStringLiteral("Datafile is not suitable for this operation");

/// How markers appear in a parameter's data file.
enum class MarkerData { Unsuitable, Times, TimesWithValues, FromToPairs };

/// Their first parameter's data file is a list of pairs of times.
constexpr ProcessSet kFromToPairs{"210, 433, 434, 464, 2081, 2091, 2131, 2182, 4801"};

// The process tables give a first answer, which the parameter's kind then confirms or overrides.
// Breakpoint files count as times with values whatever the tables say, unless they are listed as
// from-to pairs. Columns and pairs follow the tables, and other kinds are unsuitable even when
// listed.
MarkerData MarkerDataKind(const Page& page)
{
    const int param = page.CurrentParam();
    const int process = page.ProcessNo();
    const MarkerData listed = HoldsTimeList(process, param)                  ? MarkerData::Times
                              : param == 1 && kFromToPairs.Contains(process) ? MarkerData::FromToPairs
                                                                             : MarkerData::Unsuitable;

    switch (page.Entry(param).Kind) {
    case ParamKind::NumberOrBreakpoints:
    case ParamKind::Breakpoints:
        return listed == MarkerData::FromToPairs ? listed : MarkerData::TimesWithValues;
    case ParamKind::NumberOrColumn:
    case ParamKind::Pairs:
    case ParamKind::NumberOrPairs:
    case ParamKind::Column:
        return listed;
    default:
        return MarkerData::Unsuitable;
    }
}

} // namespace

// Commands is declared before m_page and so is built first, which is why its arguments come from
// the parameter and not from the member.
PageMarkers::PageMarkers(Page& page, const Transport& transport)
    : Commands(page.Markers, page.Voice.Boxes, page.Folders, kPageFilePlace), m_page(page), m_transport(transport)
{
    QObject::connect(&Commands, &MarkerCommands::Spoke, &page,
                     [&page](const QString& text) { page.Voice.SpeakText(text); });
    QObject::connect(&Commands, &MarkerCommands::Reported, &page,
                     [&page](const QString& text) { page.Status.Help = text; });
}

void PageMarkers::LoopStartToMarkers()
{
    const double start = m_transport.LoopStart();
    // No offer counts as a No, and No is the answer that leads to a new marker at the end of the
    // list. After Yes or Cancel nothing is appended, to the list or to the memo.
    if (start > 0 && Commands.OfferEmptyLeftMarker(start).value_or(Answer::No) == Answer::No &&
        Commands.Append(start, "0.000"))
        AppendToMemo(SecondsText(start));
}

void PageMarkers::LoopStartToLeftMarker()
{
    if (!Commands.ReplaceLeftMarker(m_transport.LoopStart()) || !LoopToData() || !MemoShown())
        return;
    QStringList lines = Memo->Lines();
    const int caret = Memo->CaretLine();
    lines.resize(std::max<qsizetype>(lines.size(), caret + 1));
    // Only the time changes; what followed it on the line, such as a breakpoint's value, is kept.
    lines[caret] = m_page.Markers.From() + '\t' + SplitDataLine(lines[caret]).Rest;
    Memo->SetLines(lines);
}

void PageMarkers::EndTimeToMarker()
{
    Commands.AddEndTime(m_page.Setup.InfileLength);
    AppendToMemo(m_page.Setup.InfileLength);
}

void PageMarkers::MarkersToMemo()
{
    // Two markers are the least that make a from-to pair.
    if (m_page.Markers.Count() < 2)
        return Refuse("Insufficient markers for this operation");
    if (!MemoShown())
        return Refuse("Cannot insert times as no datafile is visible.");
    const MarkerData kind = MarkerDataKind(m_page);
    if (kind == MarkerData::Unsuitable)
        return Refuse(kUnsuitable);

    const bool pairs = kind == MarkerData::FromToPairs;
    const Answer answer = m_page.Voice.Boxes.Ask(BoxKind::Confirmation,
                                                 pairs ? "Clear datafile and insert new Marker times as from-to pairs?"
                                                       : "Overwrite datafile times with Marker times? [=YES] or:\n"
                                                         "Clear datafile and insert new Marker times? [=NO]",
                                                 pairs ? Buttons::OkCancel : Buttons::YesNoCancel, kPagePlace);
    // Yes passes the present lines on to be overwritten. No and Ok pass an empty list, so that the
    // old contents go.
    if (answer != Answer::Cancel)
        Memo->SetLines(MarkerLines(answer == Answer::Yes ? Memo->Lines() : QStringList()));
}

// `kept` with the markers in place of its times, and a new line for every marker beyond it.
QStringList PageMarkers::MarkerLines(const QStringList& kept) const
{
    const MarkerList& markers = m_page.Markers;
    const MarkerData kind = MarkerDataKind(m_page);
    // Each pair starts where the last one ended, so there is one line fewer than markers: 1, 2 and
    // 3 give "1, 2" and "2, 3", with a tab between the times.
    const int count = kind == MarkerData::FromToPairs ? markers.Count() - 1 : markers.Count();

    QStringList lines;
    for (int number = 1; number <= count; ++number) {
        QString line = markers.Marker(number);
        if (kind == MarkerData::FromToPairs)
            line += '\t' + markers.Marker(number + 1);
        else if (kind == MarkerData::TimesWithValues && number <= kept.size())
            line += '\t' + SplitDataLine(kept[number - 1]).Rest;
        else if (kind == MarkerData::TimesWithValues)
            line += '\t' + m_page.Entry(m_page.CurrentParam()).Default;
        lines << line;
    }
    // Kept lines beyond the markers stay as they were, old times included: with 5 lines and 3
    // markers, the last two are unchanged.
    return lines + kept.mid(count);
}

void PageMarkers::MemoToMarkers()
{
    if (!MemoShown())
        return Refuse("Cannot insert markers as no datafile is visible.");
    const MarkerData kind = MarkerDataKind(m_page);
    const QStringList lines = Memo->Lines();
    if (kind == MarkerData::Unsuitable || lines.size() == 1)
        return Refuse(kUnsuitable);

    QStringList times;
    // Leaves out empty fields, zeros before the first marker and a time equal to the one just
    // taken. The pairs "0, 1" and "1, 2" thus give the markers 1 and 2. Repeats are compared as
    // text, so "1.0" and "1.00" are two times.
    const auto take = [&times](const QString& time) {
        const bool repeats = times.isEmpty() ? ToReal(time) == 0.0 : time == times.last();
        if (!time.isEmpty() && !repeats)
            times << time;
    };
    for (const QString& line : lines) {
        const SplitLine fields = SplitDataLine(line);
        take(fields.First);
        if (kind == MarkerData::FromToPairs)
            take(fields.Rest.trimmed());
    }
    m_page.Markers.Assign(times);
}

void PageMarkers::AppendToMemo(const QString& time)
{
    // The new time becomes a line of its own at the end, wherever the caret is.
    if (LoopToData() && MemoShown())
        Memo->SetLines(Memo->Lines() << time);
}

void PageMarkers::Refuse(const QString& reason)
{
    m_page.Voice.Boxes.Error(reason, kPagePlace);
}

} // namespace kv
