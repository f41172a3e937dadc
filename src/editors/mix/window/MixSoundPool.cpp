/*
 * Holds the sounds on offer as two parallel sequences, the rows of a list widget and the entries
 * in m_entries, where the same index means the same sound. Append, RemoveAt and Clear change both
 * together, and a change to one alone would attach entries to the wrong sounds. Choices by the
 * user and button presses are passed on through the public callbacks.
 */
#include "editors/mix/window/MixSoundPool.h"

#include "platform/files/Paths.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

MixSoundPool::MixSoundPool() : QGroupBox("SOUNDFILE LIST")
{
    m_folder = new ElidedLabel({}, Qt::ElideMiddle);
    m_folder->setObjectName("PoolDirLbl");
    SetLook(m_folder, Look::Muted);
    m_list = new QListWidget;
    Describe(m_list, "PoolList", "The sounds available to the mix");
    // Reports a click on the row that is already current, which currentRowChanged does not. A
    // click on another row can reach Chosen through both signals, so its handler should expect
    // repeats.
    connect(m_list, &QListWidget::itemClicked, this, [this] { Chosen(m_list->currentRow()); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // The focus test lets the arrow keys through but not a row set by code while the focus is
        // elsewhere. A row of -1 means nothing is current, as after the list is emptied.
        if (row >= 0 && m_list->hasFocus())
            Chosen(row);
    });
    m_replace = TextButton("ReplaceBtn", "Replace with Mix List", [this] { ReplaceWithMixList(); });
    m_infoOfMixList = new QCheckBox("Mix list");
    Describe(m_infoOfMixList, "InfoSwitch", "Get the information of the mix list's sound, not the soundfile list's");

    auto* buttons = new QGridLayout;
    // The lambdas look the callback up when the button is pressed, so one assigned after
    // construction is used.
    buttons->addWidget(TextButton("AddSfBtn", "Add Soundfile", [this] { AddSound(); }), 0, 0);
    buttons->addWidget(TextButton("LoadListBtn", "Load List", [this] { LoadList(); }), 0, 1);
    buttons->addWidget(TextButton("DelSfBtn", "Delete Item", [this] { DeleteSound(); }), 1, 0);
    buttons->addWidget(TextButton("ClearSfBtn", "Clear List", [this] { ClearAll(); }), 1, 1);
    buttons->addWidget(TextButton("SFDirChange", "Folder", [this] { ChangeFolder(); }), 2, 0);
    buttons->addWidget(m_replace, 2, 1);
    buttons->addWidget(TextButton("InfoBtn", "Get File Info", [this] { FileInfo(m_infoOfMixList->isChecked()); }), 3,
                       0);
    buttons->addWidget(m_infoOfMixList, 3, 1);

    auto* body = new QVBoxLayout(this);
    body->addWidget(m_folder);
    body->addWidget(m_list, 1);
    body->addLayout(buttons);
}

int MixSoundPool::Count() const
{
    return m_list->count();
}

int MixSoundPool::CurrentRow() const
{
    return m_list->currentRow();
}

void MixSoundPool::SetCurrentRow(int row)
{
    m_list->setCurrentRow(row);
}

void MixSoundPool::SetCurrentRowQuietly(int row)
{
    if (m_list->currentRow() == row)
        return;
    // Blocks the signals of the list widget itself; the view still moves its highlight.
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentRow(row);
}

QString MixSoundPool::Path(int row) const
{
    if (row < 0 || row >= m_list->count())
        return {};
    // An entry without a SoundFile, such as the default one of Append, falls back to the path kept
    // in the item's data.
    return row < m_entries.size() && !m_entries[row].SoundFile.isEmpty() ? m_entries[row].SoundFile : AddedPath(row);
}

QString MixSoundPool::AddedPath(int row) const
{
    return row >= 0 && row < m_list->count() ? m_list->item(row)->data(Qt::UserRole).toString() : QString();
}

// The pointer goes into m_entries, so it must not be kept across Append, RemoveAt or Clear.
MixRec* MixSoundPool::CurrentEntry()
{
    const int row = m_list->currentRow();
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

// The row shows the file name, with the full path in its data and tooltip. The limit of
// kMostEntries is not applied here; callers ask IsFull.
void MixSoundPool::Append(const QString& path, const MixRec& entry)
{
    m_entries.append(entry);
    m_list->addItem(FileNameOnly(path));
    m_list->item(m_list->count() - 1)->setData(Qt::UserRole, path);
    m_list->item(m_list->count() - 1)->setToolTip(path);
}

void MixSoundPool::RemoveAt(int row)
{
    // takeItem hands the item over to the caller, which has to delete it.
    delete m_list->takeItem(row);
    if (row < m_entries.size())
        m_entries.removeAt(row);
}

void MixSoundPool::Clear()
{
    m_list->clear();
    m_entries.clear();
}

void MixSoundPool::ShowFolder(const QString& folder)
{
    m_folder->setText(folder);
}

void MixSoundPool::ShowReplaceButton(bool show)
{
    m_replace->setVisible(show);
}

} // namespace kv
