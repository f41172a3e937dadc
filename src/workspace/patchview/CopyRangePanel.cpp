/*
 * Shows the proposed columns of a row copy for the user to change, and passes the answer back to
 * CellCopier. ProposedRange drives the panel: a value fills and shows it, an empty one hides it.
 * OK and NO only call the copier, so the panel goes away when ProposedRange becomes empty.
 */
#include "workspace/patchview/CopyRangePanel.h"

#include "platform/ui/Controls.h"
#include "runengine/cells/CellCopier.h"
#include "workspace/grid/CellNames.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QString>

#include <optional>

namespace kv {

namespace {

QSpinBox* ColumnBox(const QString& name, const QString& hint)
{
    auto* box = new QSpinBox;
    Describe(box, name, hint);
    // QSpinBox keeps typed and set values within this range, so a proposed column beyond kMaxCols
    // would be shown as kMaxCols.
    box->setRange(0, kMaxCols);
    return box;
}

} // namespace

CopyRangePanel::CopyRangePanel(CellCopier& copier)
{
    Describe(this, "RangePnl", "Columns to copy");
    SetLook(this, Look::Card);
    auto* row = new QLabel;
    Describe(row, "RangeRowLbl", "Row to copy from");
    QSpinBox* first = ColumnBox("RangeFrEd", "First column");
    QSpinBox* last = ColumnBox("RangeToEd", "Last column");

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(StyledLabel("COPY ROW", Look::Heading));
    layout->addWidget(row);
    layout->addWidget(StyledLabel("from column", Look::Muted));
    layout->addWidget(first);
    layout->addWidget(StyledLabel("to", Look::Muted));
    layout->addWidget(last);
    // The boxes are read at the click, not when the button is made, so the user's changes to the
    // proposal count.
    layout->addWidget(
        TextButton("RangeOKBtn", "OK", [&copier, first, last] { copier.AcceptRange(first->value(), last->value()); }));
    layout->addWidget(TextButton("RangeNOBtn", "NO", [&copier] { copier.CancelRange(); }));
    layout->addStretch();

    copier.ProposedRange.Watch(this, [=, this](const std::optional<CellCopier::Range>& range) {
        setVisible(range.has_value());
        if (!range)
            return;
        row->setText(RowLetter(range->Row));
        first->setValue(range->First);
        last->setValue(range->Last);
        first->setFocus();
    });
}

} // namespace kv
