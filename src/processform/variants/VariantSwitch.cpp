/*
 * Moves a parameter page from one process to a sibling in its family and carries over the values
 * that have a counterpart there. The values and option ticks are copied out while the page still
 * shows the old process, because ReloadForProcess replaces what the page holds; they are written
 * back after it. The pairs of matching parameters come from TransferData.txt, and without them the
 * page still changes process but takes no values along.
 */
#include "processform/variants/VariantSwitch.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"
#include "processform/page/Page.h"
#include "processform/page/PageSetup.h"
#include "processform/page/PageSnapshots.h"
#include "processform/variants/VariantFamilies.h"

#include <algorithm>

namespace kv {

namespace {

constexpr int kTransferredOptions = 6;

struct CarriedValue {
    int To;
    ParamState State;
};

/// A parameter that is switched off, or not in the mode, leaves its counterpart at the default.
QList<CarriedValue> ValuesToCarry(const Page& page, const QList<ParamTransfer>& map)
{
    QList<CarriedValue> values;
    for (const ParamTransfer& pair : map) {
        ParamState state = page.Param(pair.From);
        // The sibling has a presets file, and with it a data file folder, of its own.
        if (const QString path = page.ResolveDatafilePath(state.Datafile); FileExists(path))
            state.Datafile = path;
        if (state.InUse())
            values << CarriedValue{pair.To, state};
    }
    return values;
}

void TransferParam(Page& page, const CarriedValue& value)
{
    // The parameter may not accept the wanted mode, so the mode is read back before anything is
    // written.
    page.SetDatafileMode(value.To, value.State.TakesFile);
    if (page.Param(value.To).TakesFile != value.State.TakesFile)
        return; // a file name is of no use as a number, nor the other way round
    if (value.State.TakesFile)
        page.SetDatafile(value.To, value.State.Datafile);
    else
        page.SetValue(value.To, value.State.Value);
    page.SetParamOn(value.To, true);
}

} // namespace

std::optional<QList<ParamTransfer>> LoadTransferMap(const QString& batFolder, int from, int to)
{
    const QStringList lines = LinesOf(ResolveStoredPath("TransferData.txt", batFolder));
    for (auto heading = lines.begin(); heading != lines.end(); ++heading) {
        const QStringList processes = Words(*heading);
        // The position of a process in the heading is also the index of its row below. With the
        // heading "11 12 13", a switch from 11 to 13 reads rows 0 and 2.
        const qsizetype fromRow = processes.lastIndexOf(QString::number(from));
        const qsizetype toRow = processes.lastIndexOf(QString::number(to));
        if (fromRow < 0 || toRow < 0)
            continue;

        // The search for the blank line can start at the heading, which holds two numbers and so
        // is not blank itself.
        const QStringList rows(heading + 1, std::find_if(heading, lines.end(),
                                                         [](const QString& line) { return line.trimmed().isEmpty(); }));
        // A section with too few rows or columns yields empty strings here, not an access past the
        // end.
        const QStringList fromParams = Words(rows.value(fromRow));
        const QStringList toParams = Words(rows.value(toRow));
        QList<ParamTransfer> map;
        for (int column = 0; column < kMaxParams; ++column) {
            const ParamTransfer pair{LeadingInt(fromParams.value(column)), LeadingInt(toParams.value(column))};
            // Zero marks a column without a counterpart, so 3 over 0 gives no pair.
            if (pair.From > 0 && pair.To > 0)
                map << pair;
        }
        return map;
    }
    // Differs from an empty map, which switches the page without any message.
    return std::nullopt;
}

void SwitchProcessVariant(Page& page, int button)
{
    const VariantFamily family = FamilyOfProcess(page.ProcessNo());
    if (button < 1 || button > family.size() || family[button - 1].ProcessNo == page.ProcessNo())
        return;
    const int target = family[button - 1].ProcessNo;
    const auto map = LoadTransferMap(page.Folders.BatDir, page.ProcessNo(), target);
    if (!map)
        page.Voice.Boxes.Note("Could not find transfer data.\nValues will not be transferred to new process.");

    const QList<CarriedValue> values = ValuesToCarry(page, map.value_or(QList<ParamTransfer>()));
    QList<bool> options;
    // Without a value to carry the options stay at the sibling's defaults too.
    for (int option = 1; option <= kTransferredOptions && !values.isEmpty(); ++option)
        options << page.Option(option).Ticked;
    // Has to come before the reload, while the page still holds the old settings.
    StoreSnapshot(page, Snapshots::kWorkingCopy);
    ReloadForProcess(page, target);
    if (!map)
        return page.Voice.Boxes.Note("Parameter values have not been transferred.");

    page.Quietly([&] {
        for (const CarriedValue& value : values)
            TransferParam(page, value);
        for (int option = 1; option <= options.size(); ++option)
            page.SetOption(option, options[option - 1]);
    });
    page.SelectParam(page.CurrentParam());
    emit page.SnapshotRecalled();
}

} // namespace kv
