/*
 * Shows a mix as two lists side by side, sounds on the left and parameter lines on the right,
 * where the same row in both belongs to one sound. Inserting, replacing and removing therefore act
 * on both lists, and a selection in one is carried to the other. The full path travels with the
 * sound's item, and the mix is read back from the items themselves. Altered is set by the user's
 * own actions, removing a row or opening the line editor, and not by the row methods that other
 * code calls.
 */
#include "editors/mix/window/MixListPanel.h"

#include "editors/mix/list/MixText.h"
#include "platform/files/Paths.h"
#include "platform/ui/Controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QVBoxLayout>

namespace kv {

namespace {

// The list shows a sound by its name, which the folders of the grid's files would push out of sight; the path is
// kept with it, and shown as its tip.
void ShowSound(QListWidgetItem* item, const QString& path)
{
    item->setText(FileNameOnly(path));
    item->setToolTip(path);
    // PathOf reads this copy; the visible text has lost its folder and cannot give the path back.
    item->setData(Qt::UserRole, path);
}

QListWidgetItem* SoundItem(const QString& path)
{
    // The item has no owner yet; the list widget takes it over when it is added or inserted.
    auto* item = new QListWidgetItem;
    ShowSound(item, path);
    return item;
}

QString PathOf(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toString();
}

} // namespace

MixListPanel::MixListPanel(Dialogs& dialogs) : QGroupBox("MIX LIST"), m_dialogs(dialogs)
{
    m_sounds = new QListWidget;
    Describe(m_sounds, "SfilesList", "The sounds of the mix");
    m_params = new QListWidget;
    Describe(m_params, "Mixlist", "Start time, channels, and level and pan of each channel");
    SetLook(m_params, Look::Console);
    m_sounds->setTextElideMode(Qt::ElideMiddle);
    m_sounds->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_sounds, &QListWidget::currentRowChanged, this, [this](int row) { SelectRow(row); });
    connect(m_params, &QListWidget::currentRowChanged, this, [this](int row) { SelectRow(row); });
    connect(m_sounds, &QListWidget::itemDoubleClicked, this, [this] { EditParams(); });
    // The shortcut works only while the sound list itself has the focus, so Delete pressed in the
    // line editor still deletes text and not a row.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, m_sounds, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, [this] { RemoveCurrent(); });
    connect(m_params, &QListWidget::itemDoubleClicked, this, [this] { EditCurrentLine(); });
    m_line = new QLabel("0");
    m_line->setObjectName("LineLbl");
    m_length = new QLabel("0:0.000");
    m_length->setObjectName("MixlenLbl");

    m_lineEdit = new QLineEdit;
    Describe(m_lineEdit, "LineEd", "The parameter line as text");
    SetLook(m_lineEdit, Look::Console);
    m_lineEditor = new QWidget;
    auto* editor = new QHBoxLayout(m_lineEditor);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(m_lineEdit, 1);
    // This button is what carries the edited text back into the list; CloseLineEditor and Clear
    // hide the editor and drop the text. The row is tested because it is -1 when nothing is
    // selected.
    editor->addWidget(TextButton("CloseLineBtn", "Close", [this] {
        if (const int row = m_params->currentRow(); row >= 0)
            m_params->item(row)->setText(m_lineEdit->text());
        m_lineEditor->hide();
    }));
    // Hidden explicitly before it joins the layout, so it does not appear when the panel is shown.
    m_lineEditor->hide();

    auto* lists = new QHBoxLayout;
    // The names are cut on the left and stay readable; the numbers need the room.
    lists->addWidget(m_sounds, 1);
    lists->addWidget(m_params, 2);
    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel("Line:"));
    foot->addWidget(m_line);
    foot->addSpacing(12);
    foot->addWidget(new QLabel("Mix length:"));
    foot->addWidget(m_length);
    foot->addStretch();
    foot->addWidget(TextButton("WholeListBtn", "Whole mixlist", [this] { SendWholeList(); }));
    foot->addWidget(TextButton("ClearMixBtn", "Clear List", [this] { ClearList(); }));
    auto* body = new QVBoxLayout(this);
    body->addWidget(m_lineEditor);
    body->addLayout(lists, 1);
    body->addLayout(foot);
}

int MixListPanel::Count() const
{
    return m_sounds->count();
}

int MixListPanel::CurrentRow() const
{
    return m_sounds->currentRow();
}

QString MixListPanel::Sound(int row) const
{
    // A row out of range gives an empty text, so CurrentRow can be passed on even when it is -1.
    return row >= 0 && row < m_sounds->count() ? PathOf(m_sounds->item(row)) : QString();
}

QString MixListPanel::Params(int row) const
{
    return row >= 0 && row < m_params->count() ? m_params->item(row)->text() : QString();
}

MixList MixListPanel::List() const
{
    MixList list;
    // Each half is read by its own count, so halves of unequal length stay visible to
    // IsConsistent.
    for (int row = 0; row < m_sounds->count(); ++row)
        list.Sounds << PathOf(m_sounds->item(row));
    for (int row = 0; row < m_params->count(); ++row)
        list.Params << m_params->item(row)->text();
    return list;
}

void MixListPanel::Show(const MixList& list)
{
    m_sounds->clear();
    m_params->clear();
    // The length has to be reset here, because Reach can only raise it; the caller reports the
    // ends of the new sounds again.
    m_lengthMs = 0;
    m_length->setText(FormatMixLength(0));
    for (const QString& sound : list.Sounds)
        m_sounds->addItem(SoundItem(sound));
    m_params->addItems(list.Params);
}

void MixListPanel::Insert(int row, const QString& sound, const QString& params)
{
    m_sounds->insertItem(row, SoundItem(sound));
    m_params->insertItem(row, params);
}

void MixListPanel::Replace(int row, const QString& sound, const QString& params)
{
    // The row must exist: item() gives null for any other, and ShowSound uses the item without a
    // test. SetSound needs the same.
    ShowSound(m_sounds->item(row), sound);
    m_params->item(row)->setText(params);
}

void MixListPanel::SetSound(int row, const QString& sound)
{
    ShowSound(m_sounds->item(row), sound);
}

void MixListPanel::Remove(int row)
{
    // takeItem hands the item over to the caller, so it must be deleted here.
    delete m_sounds->takeItem(row);
    delete m_params->takeItem(row);
}

bool MixListPanel::RemoveCurrent()
{
    const int row = m_sounds->currentRow();
    if (row < 0) {
        m_dialogs.Error("Nothing to Delete!");
        return false;
    }
    if (!m_dialogs.Confirm("Remove: " + PathOf(m_sounds->item(row)) + "?"))
        return false;
    Remove(row);
    Altered = true;
    return true;
}

bool MixListPanel::EditCurrentLine()
{
    const int row = m_params->currentRow();
    if (row < 0) {
        m_dialogs.Error("Nothing selected!\nPlease click on a Mixlist Item to select it");
        return false;
    }
    m_lineEdit->setText(m_params->item(row)->text());
    m_lineEditor->show();
    m_lineEdit->setFocus();
    // Set as soon as the editor opens, so the mix counts as altered even if the text is left as it
    // was.
    Altered = true;
    return true;
}

bool MixListPanel::LineEditorShown() const
{
    // Also false while the panel itself is not on screen, even if the editor has been opened.
    return m_lineEditor->isVisible();
}

void MixListPanel::CloseLineEditor()
{
    m_lineEditor->hide();
}

void MixListPanel::Clear()
{
    m_lineEditor->hide();
    m_sounds->clear();
    m_params->clear();
    m_line->setText("0");
    m_lengthMs = 0;
    m_length->setText("0:0.000");
}

void MixListPanel::Reach(int endMs)
{
    // The mix is as long as its latest end: after 65250, a sound ending at 60000 leaves "1:5.250"
    // standing. Removing a sound does not shorten it.
    if (endMs > m_lengthMs) {
        m_lengthMs = endMs;
        m_length->setText(FormatMixLength(endMs));
    }
}

void MixListPanel::SelectRow(int row)
{
    // Clearing a list reports row -1, which must not be carried to the other list.
    if (row < 0)
        return;
    for (QListWidget* list : {m_sounds, m_params}) {
        // Without the blocker, setting the row in the other list would emit currentRowChanged and
        // call this method again.
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
    // Rows count from 0 and the label from 1, which leaves "0" to mean no line.
    m_line->setText(QString::number(row + 1));
}

} // namespace kv
