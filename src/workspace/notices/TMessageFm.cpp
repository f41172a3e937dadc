/*
 * Asks the user to pick one of several explained choices and returns the caption of the button
 * pressed. Choose fills the prepared rows, sizes and places the window, then blocks in exec()
 * until CloseChosen or a plain close ends it.
 */
#include "workspace/notices/TMessageFm.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DesktopDialogs.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>

namespace kv {
namespace {

constexpr int kBaseScreenWidth = 1024;
constexpr double kEnlargement = 1.28;
constexpr int kStartingWidth = 413;

} // namespace

TMessageFm::TMessageFm()
    : m_heading(StyledLabel({}, Look::Heading)),
      m_cancel(TextButton("CancelBtn", kChoiceCancelled, [this] { CloseChosen(kChoiceCancelled); }))
{
    setObjectName("MessageFm");
    setWindowTitle("Message");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setHorizontalSpacing(18);
    layout->setColumnStretch(0, 1);
    layout->addWidget(m_heading, 0, 0, 1, 2);

    int number = 0;
    for (Row& row : m_rows) {
        const QString suffix = QString::number(++number);
        row.Line = new QLabel;
        row.Line->setTextFormat(Qt::PlainText);
        // The caption is read at the click, since SetupChoices changes it for each request. The
        // handler refers to the row itself, so the rows must stay in place.
        row.Button = TextButton("Button" + suffix, {}, [this, &row] { CloseChosen(row.Button->text()); });
        layout->addWidget(row.Line, number, 0);
        layout->addWidget(row.Button, number, 1);
    }
    layout->addWidget(m_cancel, number + 1, 1);
}

QString TMessageFm::Choose(const ChoiceRequest& request)
{
    SetupChoices(request);
    // Must follow SetupChoices, which alters the size hint. A hint of up to 413 wide gives 413, or
    // 529 when enlarged by 1.28.
    resize(sizeHint().expandedTo({kStartingWidth, 0}) * m_scale.value_or(1));
    PlaceWindow(this, AskingWindow(), request.Place);
    // Stands as the answer if the window is closed without a button.
    m_choice = kChoiceCancelled;
    exec();
    return m_choice;
}

void TMessageFm::SetupChoices(const ChoiceRequest& request)
{
    setWindowTitle(request.Caption);
    m_heading->setText(request.Heading);
    m_cancel->setText(request.CancelCaption);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Past the end of the list value() gives an empty choice, which hides the row. Choices
        // beyond the last row are not shown.
        const ChoiceRequest::Choice choice = request.Choices.value(qsizetype(i));
        const Row& row = m_rows[i];
        row.Line->setText(choice.Explanation);
        row.Line->setVisible(!choice.Explanation.isEmpty());
        row.Button->setText(choice.Button);
        row.Button->setAccessibleName(choice.Button);
        row.Button->setAccessibleDescription(choice.Explanation);
        row.Button->setVisible(!choice.Button.isEmpty());
    }
}

void TMessageFm::ScaleOnce(bool formScale, bool autoScale)
{
    // The first call decides for good. A width of exactly 1024 still gives 1.
    if (!m_scale)
        m_scale = screen()->size().width() > kBaseScreenWidth && (formScale || autoScale) ? kEnlargement : 1;
}

void TMessageFm::keyPressEvent(QKeyEvent* event)
{
    // Swallows Escape, which QDialog would take as a rejection.
    if (!event->matches(QKeySequence::Cancel))
        QDialog::keyPressEvent(event);
}

void TMessageFm::CloseChosen(const QString& choice)
{
    m_choice = choice;
    accept();
}

} // namespace kv
