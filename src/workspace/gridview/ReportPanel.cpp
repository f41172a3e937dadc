/*
 * Builds the card that shows the report's lines in an editable memo and keeps the two in step. A
 * change of the lines rewrites the memo, and typing in the memo writes the lines back, so the
 * chain has to stop once both hold the same text. The Close button only asks the report to close;
 * hiding the card is left to the watched Showing flag.
 */
#include "workspace/gridview/ReportPanel.h"

#include "workspace/frame/MainFrame.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

namespace kv {
namespace {

constexpr QSize kRestingSize{360, 220};
constexpr QSize kEnlargedSize{492, 360};

QPlainTextEdit* MakeMemo()
{
    auto* memo = new QPlainTextEdit;
    memo->setObjectName("RptMemo");
    memo->setAccessibleName("Report Window");
    SetLook(memo, Look::Console);
    memo->setFrameShape(QFrame::NoFrame);
    // Editable: some operations take what the user types here, such as the pitches of filter data.
    memo->setUndoRedoEnabled(false);
    // Tab moves on to the next widget instead of being typed.
    memo->setTabChangesFocus(true);
    memo->setAcceptDrops(false); // a dropped file is for the window
    memo->viewport()->setAcceptDrops(false);
    return memo;
}

} // namespace

ReportPanel::ReportPanel(MainFrame& frame, Report& report) : m_report(report)
{
    SetLook(this, Look::Card);
    QPlainTextEdit* memo = MakeMemo();

    auto* title = new QHBoxLayout;
    title->addWidget(StyledLabel("REPORT", Look::Heading), 1);
    title->addWidget(TextButton("CloseBtn", "Close", [&frame, &report] {
        frame.FocusGrid();
        report.Close();
    }));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 6, 6);
    column->setSpacing(4);
    column->addLayout(title);
    column->addWidget(memo, 1);
    frame.Place(Area::Report, this);

    report.Lines.Watch(memo, [memo](const QStringList& lines) {
        // Typing comes back here through the lines. Without the comparison setPlainText would run
        // on each key, throw the cursor to the start and fire textChanged again.
        if (const QString text = lines.join('\n'); memo->toPlainText() != text)
            memo->setPlainText(text);
    });
    connect(memo, &QPlainTextEdit::textChanged, this, [memo, &report] {
        const QString text = memo->toPlainText();
        // Splitting an empty text would give one empty line, not an empty list.
        report.Lines = text.isEmpty() ? QStringList() : text.split('\n');
    });
    // The layout asks sizeHint again only after updateGeometry.
    report.Size.OnChange(this, [this](ReportSize) { updateGeometry(); });
    report.Showing.Watch(this, [this, memo, &frame](bool showing) {
        // Hand over the focus before hiding, or Qt passes it to whichever widget comes next.
        if (!showing && memo->hasFocus())
            frame.FocusGrid();
        setVisible(showing);
    });
    connect(&report, &Report::FocusWanted, memo, qOverload<>(&QWidget::setFocus));
}

QSize ReportPanel::sizeHint() const
{
    return m_report.Size() == ReportSize::Enlarged ? kEnlargedSize : kRestingSize;
}

} // namespace kv
