/*
 * Builds the panel for choosing further inputs and ties its controls to SecondaryInputs and its
 * List. State flows one way: the buttons call methods on those objects, and the labels, the type
 * badge, the combo box and the panel's own visibility follow the watched values that those methods
 * change. The panel keeps no copy of the list or of the request. Callbacks hold references to the
 * frame, the inputs and the picker, so these must outlive the panel.
 */
#include "workspace/inputsview/InputsPanel.h"

#include "platform/ui/Controls.h"
#include "workspace/filetypes/FileColours.h"
#include "workspace/processes/ProcessFileTypes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QMouseEvent>

namespace kv {

namespace {

constexpr FileColours kNoTypeColours{0xBBCDD0, 0x000000};

void ShowInputType(QPushButton* badge, FileType type)
{
    // None is handled apart, with its own colours and the text "nil", so neither lookup is asked
    // about it.
    const bool none = type == FileType::None;
    const FileColours colours = none ? kNoTypeColours : CellColours(type);
    // mid(1) drops the leading dot: ".wav" is shown as "wav".
    badge->setText(none ? QString("nil") : ExtensionOfFileType(type).mid(1));
    // QColor ignores the alpha part of a plain number, so 0x000000 gives opaque black, "#000000".
    badge->setStyleSheet(QString("QPushButton { background: %1; color: %2; font-weight: bold; padding: 2px 10px; }")
                             .arg(QColor(colours.Background).name(), QColor(colours.Text).name()));
}

} // namespace

InputsPanel::InputsPanel(MainFrame& frame, WorkspaceState& state, SecondaryInputs& inputs, InputPicker& picker)
    : m_state(state), m_inputs(inputs), m_picker(picker)
{
    Describe(this, "Inf2Pnl", "Add Input 2,3,...(may be optional)");
    SetLook(this, Look::Card);

    // Cutting at the left keeps the end of a long path readable, where the folders differ most.
    auto* folder = new ElidedLabel({}, Qt::ElideLeft);
    folder->setObjectName("Inf2Lbl");
    SetLook(folder, Look::Muted);
    // The folder depends on both the list and the index, so it is refreshed on either change. The
    // parameter is generic because one passes a QStringList and the other an int.
    const auto showFolder = [this, folder](const auto&) { folder->setText(m_inputs.List.FolderLabel()); };
    inputs.List.Entries.OnChange(this, showFolder);
    inputs.List.Shown.Watch(this, showFolder);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    layout->addLayout(MakeHeading());
    layout->addWidget(folder);
    layout->addWidget(MakeList());
    layout->addLayout(MakeListButtons());
    layout->addLayout(MakeDecision(frame));

    frame.Place(Area::Inputs, this);
    // ShowInputsPanel and HideInputsPanel only set this flag; the widget itself is shown and
    // hidden here.
    state.Panels.InputsShowing.Watch(this, [this](bool showing) { setVisible(showing); });
}

QLayout* InputsPanel::MakeHeading()
{
    QLabel* title = StyledLabel({}, Look::Heading);
    title->setObjectName("InputLbl");
    // Serves as badge and button: it shows the required type, and a click opens the picker for it.
    QPushButton* type = TextButton(
        "Inf2typePnl", "nil", [this] { m_picker.OpenForInputType(); }, "Infile 2,3,.. file type");
    m_inputs.InputCode.Watch(this, [title, type](int code) {
        title->setText(code < 0 ? "OPTIONAL INPUTS" : "ADD INPUT");
        ShowInputType(type, InputTypeCode(code));
    });

    auto* row = new QHBoxLayout;
    row->addWidget(title, 1);
    row->addWidget(type);
    return row;
}

QWidget* InputsPanel::MakeList()
{
    auto* combo = new QComboBox;
    Describe(combo, "Inf2Combo", "Inputs 2,3... List");
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    InputsList& list = m_inputs.List;
    // The combo box is rebuilt as a whole, because a label depends on the position in the list.
    // Filling it selects the first item by itself, so the index is set last. When an entry is
    // added, Shown still has its old value here, and the watcher below corrects that.
    list.Entries.Watch(this, [combo, &list](const QStringList& entries) {
        combo->clear();
        for (int i = 0; i < entries.size(); ++i)
            combo->addItem(list.Label(i));
        combo->setCurrentIndex(list.Shown());
    });
    list.Shown.OnChange(this, [combo](int index) { combo->setCurrentIndex(index); });
    // activated is sent for a choice by the user and not for setCurrentIndex, so the two
    // connections do not chase each other.
    connect(combo, &QComboBox::activated, this, [&list](int index) { list.ShowInputItem(index); });
    return combo;
}

QLayout* InputsPanel::MakeListButtons()
{
    InputsList& list = m_inputs.List;
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(IconButton("LoadInf2Btn", glyph::Folder, "Load File List to Infile 2,3...",
                              [&list] { list.ChooseListFile(); }));
    row->addWidget(IconButton("PoolToInf2Btn", glyph::List, "IMPORT file from File list (F7)",
                              [this] { emit PoolImportRequested(); }));
    row->addWidget(
        IconButton("File2ToInf2Btn", glyph::TextFile, "IMPORT Spare File", [this] { m_inputs.ImportSpareFile(); }));
    row->addStretch();
    row->addWidget(IconButton("Inf2DelBtn", glyph::Remove, "Remove item from list", [&list] { list.RemoveShown(); }));
    row->addWidget(IconButton("Inf2ClrBtn", glyph::Trash, "Clear List", [&list] { list.ClearInputs(); }));
    return row;
}

QLayout* InputsPanel::MakeDecision(MainFrame& frame)
{
    const auto accept = [this, &frame] {
        // The focus leaves the button first, because Accept may hide the panel that holds it and
        // start a run that wants the focus itself.
        frame.FocusGrid();
        m_inputs.Accept();
    };
    QPushButton* ok = TextButton("Inf2OKBtn", "OK", accept, "OK: finalise list and proceed");
    SetLook(ok, Look::Primary);

    auto* row = new QHBoxLayout;
    row->addWidget(ok);
    row->addWidget(TextButton(
        "Inf2CancelBtn", "Cancel", [this] { m_inputs.CancelInputs(); }, "CANCEL Infiles and Process"));
    return row;
}

// Receives clicks on the free area, and those that a child such as a label leaves unhandled. A
// left click does the same as the type badge, after putting the request into the status; other
// buttons are ignored.
void InputsPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QString request = "Select second (etc.) Input file";
    m_state.Status.State = request;
    m_state.Status.Caption = kCaptionBase + ": " + request + "...";
    m_picker.OpenForInputType();
}

} // namespace kv
