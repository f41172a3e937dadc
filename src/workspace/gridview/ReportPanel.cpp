#include "workspace/gridview/ReportPanel.h"

#include "workspace/frame/MainFrame.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

namespace kv {
namespace {

constexpr int kRestingWidth = 360;
constexpr int kEnlargedWidth = 492;

/// Asks for a width, and gives way when the window has no room for it.
class ReportMemo : public QPlainTextEdit {
public:
    ReportMemo()
    {
        Describe(this, "RptMemo", "Report Window");
        setToolTip({});
        SetLook(this, Look::Console);
        setFrameShape(NoFrame);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setTabChangesFocus(true);
        setAcceptDrops(false); // a dropped file is for the window
        viewport()->setAcceptDrops(false);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    }

    void SetWidth(int width)
    {
        m_width = width;
        updateGeometry();
    }

    QSize sizeHint() const override { return {m_width, 0}; }
    QSize minimumSizeHint() const override { return {m_width * 2 / 3, 0}; }

private:
    int m_width = kRestingWidth;
};

} // namespace

ReportPanel::ReportPanel(MainFrame& frame, Report& report)
{
    setAccessibleName("Report");
    SetLook(this, Look::Card);
    auto* memo = new ReportMemo;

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

    report.Lines.Watch(memo, [memo](const QStringList& lines) { memo->setPlainText(lines.join('\n')); });
    report.Size.Watch(memo, [memo](ReportSize size) {
        memo->SetWidth(size == ReportSize::Enlarged ? kEnlargedWidth : kRestingWidth);
    });
    report.Showing.Watch(this, [this, memo, &frame](bool showing) {
        if (!showing && memo->hasFocus())
            frame.FocusGrid();
        setVisible(showing);
    });
    connect(&report, &Report::FocusWanted, memo, qOverload<>(&QWidget::setFocus));
}

} // namespace kv
