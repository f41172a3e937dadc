/*
 * Builds the card for choosing, naming and describing presets, with the menu items for presets
 * files and parameter files. The state lives in Presets: clicks, keys and typing call it or write
 * to its values, and watchers on those values bring the widgets up to date. Nothing here keeps a
 * copy of the choice or the name, so a change made elsewhere shows up in the same way as one made
 * in the panel. The widgets and menu items hold on to the page and the presets by reference, so
 * both must outlive the panel.
 */
#include "processform/presetsview/PresetPanel.h"

#include "platform/files/Paths.h"
#include "platform/ui/Controls.h"
#include "processform/presets/SettingsFiles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace kv {

PresetPanel::PresetPanel(Page& page, PageFrame& frame, Presets& presets)
    : PageCard("PresetPnl", "PRESETS"), m_page(page), m_presets(presets), m_list(new QComboBox),
      m_description(BoundEdit("PresetEd", "Preset description", presets.Description))
{
    // These three calls fill Content from top to bottom, so their order is the layout of the card.
    AddList();
    AddDescription();
    AddButtons();
    frame.Add(PagePlace::Presets, this);
    AddPresetItems(frame);
    AddFileItems(frame);
    AddShowItems(frame);

    frame.AddEscapeHandler([&presets] {
        // Read before ListPresets, so that the answer still tells whether a preset was being named
        // when Escape came.
        const bool wasAdding = presets.Adding();
        if (wasAdding)
            presets.ListPresets();
        return wasAdding;
    });
}

void PresetPanel::AddList()
{
    Describe(m_list, "PresetCombo", "Presets");
    m_list->setEditable(true);
    // Without this, Enter in the edit field would add the typed name to the box itself, past
    // Presets.
    m_list->setInsertPolicy(QComboBox::NoInsert);
    // An editable box completes typed text by default, which would turn a new name into a similar
    // one from the list.
    m_list->setCompleter(nullptr);
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_list->lineEdit()->setPlaceholderText("Name of the preset");
    Content->addWidget(m_list);

    // Brings the box into line with Presets. The index goes first, because setting it replaces the
    // edit text with that item's name; the text then has the last word. Each is set only if it
    // differs: while the user types, Text already equals the field, and setting it again would
    // move the cursor.
    const auto show = [this](auto&&...) {
        const QSignalBlocker notByTheUser(m_list);
        if (m_list->currentIndex() != m_presets.Selected())
            m_list->setCurrentIndex(m_presets.Selected());
        if (m_list->currentText() != m_presets.Text())
            m_list->setEditText(m_presets.Text());
    };
    m_presets.Names.Watch(this, [this, show](const QStringList& names) {
        // Clearing also empties the edit field, and the first item added to an empty box becomes
        // current, so show() must follow to restore the real choice and text.
        m_list->clear();
        m_list->addItems(names);
        show();
    });
    m_presets.Selected.OnChange(this, show);
    m_presets.Text.OnChange(this, show);
    // textEdited comes only from the user's typing, not from setEditText, so this does not answer
    // show().
    connect(m_list->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { m_presets.Text = text; });
    connect(m_list, &QComboBox::activated, this, [this, show](int index) {
        // Someone who steps through the presets with the arrow keys keeps the focus here.
        const bool hadFocus = m_list->hasFocus();
        m_presets.SelectPreset(index);
        // Called directly as well, so that the box drops the user's pick if SelectPreset leaves
        // the selection as it was.
        show();
        if (hadFocus)
            m_list->setFocus();
    });
}

void PresetPanel::AddDescription()
{
    QLabel* label = StyledLabel("Description:", Look::Muted);
    label->setObjectName("Presetxt");
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_description, 1);
    Content->addLayout(row);
    m_presets.DescriptionShown.Watch(this, [this, label](bool shown) {
        label->setVisible(shown);
        m_description->setVisible(shown);
    });
    m_presets.Description.OnChange(this, [this](const QString& text) {
        m_description->setToolTip(text);
        // Shows the start of a long text, but leaves the cursor alone while the user is typing in
        // the field.
        if (!m_description->hasFocus())
            m_description->setCursorPosition(0);
    });
}

void PresetPanel::AddButtons()
{
    // The caption is left empty here, as the watch on Adding sets it. The same AddPreset serves
    // both captions: NEW begins the naming, ADD ends it.
    QPushButton* add = TextButton(
        "AddBtn", {}, [this] { m_presets.AddPreset(); }, "Add New Preset");
    auto* row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(TextButton(
        "DelBtn", "DELETE", [this] { m_presets.DeletePreset(); }, "Delete Preset Item from List"));
    row->addWidget(TextButton(
        "Overbtn", "OVERWRITE", [this] { m_presets.OverwritePreset(); }, "Overwrite Preset"));
    Content->addLayout(row);
    m_presets.Adding.Watch(this, [this, add](bool adding) {
        add->setText(adding ? "ADD" : "NEW");
        if (adding)
            m_list->setFocus();
    });
}

void PresetPanel::AddPresetItems(const PageFrame& frame)
{
    const MenuBuilder menu = frame.Section(PageSection::Presets);
    menu.Item("PresetCombo1", "&Preset Combo", "Ctrl+Shift+P", [this] {
        m_page.Voice.SpeakText("Presets");
        m_list->setFocus();
    });
    menu.Item("NewPreset1", "&New Preset", "Ctrl+Shift+N", [this] { m_presets.AddPreset(); });
    menu.Item("PresetDescription1", "Preset &Description", "Ctrl+Shift+D", [this] {
        // A hidden field cannot take the focus, so the key does nothing while no description is
        // shown.
        if (m_presets.DescriptionShown())
            m_description->setFocus();
    });
    menu.Item("OverwritePreset1", "&Overwrite Preset", "Ctrl+Shift+O", [this] { m_presets.OverwritePreset(); });
    menu.Item("DeletePreset1", "Delete Preset", "Ctrl+Shift+X", [this] { m_presets.DeletePreset(); });
}

void PresetPanel::AddFileItems(const PageFrame& frame)
{
    const MenuBuilder menu = frame.Section(PageSection::FileParamFiles);
    menu.Item("NewPresets", "&New Presets File...", "Ctrl+N", [this] { m_presets.NewPresetsFile(); })
        ->setToolTip("Create and open new presets file");
    menu.Item("LoadPresets", "Load &Presets...", "Ctrl+P", [this] { m_presets.LoadPresets(); })
        ->setToolTip("Open existing presets file");
    menu.Item("SaveSnap0", "Save Snapshot to Parameter File...", "Ctrl+K", [this] { SaveParamFile(m_page); })
        ->setToolTip("Save single preset to parameter file (.prm)");
    menu.Item("LoadSnap0", "&Load Snapshot from Parameter File...", "Ctrl+L",
              [this] { ChooseAndLoadParamFile(m_page, m_presets); })
        ->setToolTip("Load single preset from parameter file (.prm)");
    menu.Item("Snaptext1", "&Save Settings to &Text", "Ctrl+T", [this] { SaveSettingsText(m_page); })
        ->setToolTip("Save parameter settings as textfile");
    // A QMenu does not show the tooltips of its items unless told to.
    menu.Menu()->setToolTipsVisible(true);
}

void PresetPanel::AddShowItems(const PageFrame& frame)
{
    // The box gets heading and path on two lines, the last argument the same words on one line.
    const auto tell = [this](const QString& heading, const QString& path) {
        m_page.Voice.Tell(BoxKind::Note, heading + "\n" + path, "Message: " + heading + path);
    };
    const MenuBuilder menu = frame.Section(PageSection::HelpTools);
    menu.Item("ShowProj", "Show current Project Folder", {}, [this, tell] {
        if (FolderExists(m_page.Folders.ProjDir))
            tell("Current Project Folder:", m_page.Folders.ProjDir);
    });
    menu.Item("CurrDatafolder1", "Show Datafile (prefix) &Folder", "F5", [this, tell] {
        if (FolderExists(m_page.DatafileFolder))
            tell("Current default Datafile Folder:", m_page.DatafileFolder);
    });
    menu.Item("CurrPrefile1", "Show current &Presetfile", "F9", [this, tell] {
        if (FileExists(m_presets.PresetsFile()))
            tell("Current Presetfile:", m_presets.PresetsFile());
        else
            m_page.Voice.Tell(BoxKind::Note, "No current Presetfile!");
    });
}

/// Enter ends the naming of a preset, and must not go on to RENDER.
void PresetPanel::keyPressEvent(QKeyEvent* event)
{
    // Handles keys that the child widgets left unhandled. Enter, from the main keys or the keypad,
    // is not handed to the base class, which would pass it on to the parent; it stops here even
    // when no preset is being named.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        PageCard::keyPressEvent(event);
    else if (m_presets.Adding())
        m_presets.AddPreset();
}

} // namespace kv
