/*
 * Shows two neighbouring entries of a marker list as editable text beside their numbers, with a
 * spin box that picks the pair. The list holds the state: typing and stepping write to it, and its
 * Changed signal brings numbers, texts and spin box back in line. Text that comes from the list is
 * set with signals blocked, so that it does not return as an edit.
 */
#include "workspace/transportview/MarkerPairView.h"

#include "platform/ui/Controls.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace kv {
namespace {

/// Adds the number and the time of the left (0) or the right (1) marker.
void AddMarker(QBoxLayout* row, MarkerList& markers, int side, const QString& name, const QString& hint)
{
    QLabel* number = StyledLabel({}, Look::Muted);
    number->setObjectName(QString("MrkLbl%1").arg(side + 1));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance("00"));
    auto* time = new QLineEdit;
    Describe(time, name, hint);
    time->setFixedWidth(time->fontMetrics().horizontalAdvance("000.000000") + 8);
    row->addWidget(number);
    row->addWidget(time);

    // With pair 3 on show, side 0 is marker 3 and side 1 is marker 4. Equal text is left alone,
    // because setText would move the cursor to the end while the user types.
    const auto follow = [number, time, side, &markers] {
        number->setNum(markers.Pair() + side);
        if (const QString text = markers.Marker(markers.Pair() + side); text != time->text()) {
            const QSignalBlocker notByTheUser(time);
            time->setText(text);
        }
    };
    QObject::connect(&markers, &MarkerList::Changed, time, follow);
    QObject::connect(time, &QLineEdit::textChanged, &markers,
                     [side, &markers](const QString& text) { markers.SetMarker(markers.Pair() + side, text); });
    follow();
}

} // namespace

MarkerPairView::MarkerPairView(MarkerList& markers)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(3);

    auto* pair = new QSpinBox;
    Describe(pair, "MrkUD", "Scroll through Markers List");
    // The right field shows pair + 1, so the last pair starts one below kMaxMarkers. The range is
    // set before connecting, since raising the value from 0 to 1 emits valueChanged.
    pair->setRange(1, kMaxMarkers - 1);
    connect(pair, &QSpinBox::valueChanged, &markers, &MarkerList::ShowMarkerPair);
    connect(&markers, &MarkerList::Changed, pair, [pair, &markers] {
        if (pair->value() != markers.Pair())
            pair->setValue(markers.Pair());
    });

    row->addWidget(StyledLabel("MARKERS", Look::Heading));
    row->addWidget(pair);
    AddMarker(row, markers, 0, "FromEd", "\"FROM\" marker for Play/Edit");
    AddMarker(row, markers, 1, "ToEd", "\"TO\" marker for Play/Edit");
}

} // namespace kv
