/*
 * Builds one line of display fields and ties them to the watched values of a CellDisplay. The
 * constructor adds the groups from left to right, and each group registers callbacks that rewrite
 * its own widgets when a value changes. Nothing is stored here but the layout, so the widgets live
 * on only in that layout and in the callbacks' captures.
 */
#include "workspace/gridview/CellInfoStrip.h"

#include "platform/ui/Controls.h"
#include "workspace/filetypes/FileColours.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace kv {
namespace {

constexpr int kGroupGap = 8;

QString Painted(FileColours colours)
{
    return QString("background: %1; color: %2;").arg(QColor(colours.Background).name(), QColor(colours.Text).name());
}

/// Keeps its width as its text changes, so that the strip stands still.
QLabel* Field(const QString& name, const QString& hint, const QString& widestText, Qt::Alignment alignment)
{
    // The label has no parent yet; adding it to the strip's layout gives it one.
    auto* label = new QLabel;
    Describe(label, name, hint);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // The width is measured once, from a sample such as "000.000000", and is only a minimum: a
    // longer text can still widen the field.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widestText));
    return label;
}

} // namespace

CellInfoStrip::CellInfoStrip(const CellDisplay& display) : m_line(new QHBoxLayout(this))
{
    setObjectName("FilePnl");
    SetLook(this, Look::Card);
    m_line->setContentsMargins(kGroupGap, 4, kGroupGap, 4);
    AddPosition(display);
    m_line->addSpacing(kGroupGap);
    AddFile(display);
    m_line->addSpacing(kGroupGap);
    AddFigures(display);
}

void CellInfoStrip::AddPosition(const CellDisplay& display)
{
    QLabel* row = Field("RowLbl", "Row of the selected cell", "row", Qt::AlignRight);
    QLabel* column = Field("ColLbl", "Column of the selected cell", "no.", Qt::AlignLeft);
    // With no valid cell the two fields fall back to the placeholders "row" and "no." and are
    // greyed, so they keep their place in the line.
    display.Position.Watch(this, [row, column](CellPos cell) {
        row->setText(cell.IsValid() ? RowLetter(cell.Row) : "row");
        column->setText(cell.IsValid() ? QString::number(cell.Col) : "no.");
        row->setEnabled(cell.IsValid());
        column->setEnabled(cell.IsValid());
    });
    m_line->addWidget(StyledLabel("CELL", Look::Heading));
    m_line->addWidget(row);
    m_line->addWidget(column);
}

void CellInfoStrip::AddFile(const CellDisplay& display)
{
    auto* name = new QLineEdit;
    Describe(name, "InfEd", "CELL: Source File or Saved File");
    name->setReadOnly(true);
    // A file dropped on this field is left to the widgets around it instead of being handled as
    // text by the line edit.
    name->setAcceptDrops(false);
    name->setPlaceholderText("Open a sound, or drop one here");

    auto* missing = new QLabel("File not found");
    missing->setObjectName("NotFoundTxt");
    missing->setForegroundRole(QPalette::BrightText);

    auto* folder = new ElidedLabel({}, Qt::ElideMiddle);
    Describe(folder, "SrceDirLbl", "Folder of the file");
    SetLook(folder, Look::Muted);
    // The Ignored policy keeps a long path from widening the strip. The label takes its share of
    // the spare width and shortens the path in the middle.
    folder->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_line->addWidget(name, 1);
    m_line->addWidget(missing);
    m_line->addWidget(folder, 1);
    display.File.Watch(this, [=](const ShownFile& file) {
        name->setText(file.Name);
        // Setting the text leaves the cursor at its end, which would scroll a long name so that
        // its beginning is out of sight.
        name->setCursorPosition(0);
        // An empty style sheet gives the field back its ordinary look, so the colours of the last
        // file type do not linger behind the placeholder.
        name->setStyleSheet(file.Name.isEmpty() ? QString()
                                                : "QLineEdit {" + Painted(FileTypeEditColour(file.Type)) + '}');
        folder->setText(file.Folder.isEmpty() ? "[folder]" : file.Folder);
        missing->setVisible(file.Missing);
    });
}

void CellInfoStrip::AddFigures(const CellDisplay& display)
{
    QLabel* length = Field("Flenlbl", "Length in seconds", "000.000000", Qt::AlignLeft);
    display.Length.Watch(length, [length](const QString& text) { length->setText(text); });

    QLabel* channels = Field("MSPnl", "Mono / Stereo / Chan", "0000", Qt::AlignHCenter);
    display.Channels.Watch(channels, [channels](ShownChannels shown) {
        // The placeholder takes the colours of the channel type, or nothing when the count is 0;
        // the badge then keeps its shape and weight but shows neither number nor fill.
        const QString badge = "QLabel { border-radius: 4px; font-weight: 600; %1 }";
        channels->setText(shown.Count > 0 ? QString::number(shown.Count) : QString());
        channels->setStyleSheet(badge.arg(shown.Count > 0 ? Painted(ChannelIndicatorColours(shown.Type)) : QString()));
    });

    auto* peaks = new QComboBox;
    Describe(peaks, "PkCombo", "Peak level");
    peaks->setMinimumContentsLength(int(QString("Ch1: 0.0000").size()) - 2);
    peaks->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    display.Peaks.Watch(peaks, [peaks](const QStringList& values) {
        // Emptying the list also restarts the numbering, as each number is the count before the
        // item is added, plus one: two values give Ch1 and Ch2.
        peaks->clear();
        for (const QString& value : values)
            peaks->addItem("Ch" + QString::number(peaks->count() + 1) + ": " + value);
        peaks->setEnabled(!values.isEmpty());
    });

    // A process that lowers the level steeply says nothing of it itself.
    auto* drop = new QLabel;
    Describe(drop, "PeakDropLbl", "The peak lies this far below that of the input");
    drop->setForegroundRole(QPalette::BrightText);
    const auto showDrop = [drop, &display] {
        const QString text = display.PeakDropText();
        drop->setText(text);
        drop->setVisible(!text.isEmpty());
    };
    // The drop depends on the peaks and on which cell is shown, so a change of either works it out
    // afresh. The callbacks ignore the value they are given and ask the display for the finished
    // text.
    display.Peaks.Watch(drop, [showDrop](const QStringList&) { showDrop(); });
    display.Position.OnChange(drop, [showDrop](CellPos) { showDrop(); });

    // The first entry spells out the pair type so that the others can be plain braces, with the
    // differing widgets all held as QWidget pointers.
    for (const auto& [caption, field] :
         {std::pair<const char*, QWidget*>{"Length", length}, {"Channels", channels}, {"Peak", peaks}}) {
        m_line->addSpacing(kGroupGap / 2);
        m_line->addWidget(StyledLabel(caption, Look::Muted));
        m_line->addWidget(field);
    }
    // Added last and without a caption, because it is hidden while there is nothing to say and a
    // caption would be left standing alone.
    m_line->addWidget(drop);
}

} // namespace kv
