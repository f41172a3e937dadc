/*
 * Builds the parts of the window that deal with files and ties their widgets to the watched fields
 * of DataEditor and DataFiles. A change of a field updates the widget through Watch or OnChange,
 * and what the user does goes back through Qt signals to the methods of the editor or its files.
 * Where both directions meet in one widget, a comparison or a signal blocker stops the change from
 * coming round again. The callbacks hold references to the editor and its files, so these must
 * outlive the widgets.
 */
#include "editors/column/window/FilePanels.h"

#include "editors/datatext/DataTable.h"
#include "platform/text/Text.h"
#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace kv {
namespace {

QLabel* PathLabel(const QString& name, const Watched<QString>& path, const QString& whenEmpty)
{
    // Eliding on the left keeps the end of a long path, with the file name, in view.
    auto* label = new ElidedLabel({}, Qt::ElideLeft);
    label->setObjectName(name);
    SetLook(label, Look::Muted);
    path.Watch(label, [label, whenEmpty](const QString& text) { label->setText(text.isEmpty() ? whenEmpty : text); });
    return label;
}

// Typing calls Edit, which sets Lines, which comes back to the handler here; loading a file sets
// Lines from the other side.
QPlainTextEdit* MakeMemo(DataFiles& files)
{
    auto* memo = new QPlainTextEdit;
    memo->setObjectName("DataMemo");
    memo->setAccessibleName("Data");
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetLook(memo, Look::Console);
    files.Lines.OnChange(memo, [memo](const QStringList& lines) {
        // After a keystroke the two are equal and the text is left alone. Setting it again would
        // send the cursor to the start and drop the undo history.
        if (SplitLines(memo->toPlainText()) != lines) {
            // Without this, textChanged would call Edit, and a freshly loaded file would count as
            // modified.
            const QSignalBlocker quiet(memo);
            memo->setPlainText(lines.join('\n'));
        }
    });
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                     [memo, &files] { files.Edit(SplitLines(memo->toPlainText())); });
    return memo;
}

QLabel* MakeLengthIndicator(DataEditor& editor)
{
    auto* sign = new QLabel;
    Describe(sign, "Panel3", "Indicates Outfile length, compared with Infile");
    sign->setAlignment(Qt::AlignCenter);
    // One and a half times the font height, so a height of 16 gives 24 and the narrower signs do
    // not shrink the field.
    sign->setMinimumWidth(sign->fontMetrics().height() * 3 / 2);
    editor.Operation.OnChange(sign, [sign, &editor](int) {
        // Length is used as the index, so the order here must match the enumerators: value 1 shows
        // a plus sign on green. A new enumerator needs an entry of its own.
        constexpr std::pair<const char*, const char*> kSigns[] = {
            {"=", "black"}, {"+", "green"}, {"?", "blue"}, {"-", "red"}};
        // With no current operation the sign shown before stays.
        if (const ColumnOperation* operation = editor.CurrentOperation()) {
            const auto [text, colour] = kSigns[int(operation->Length)];
            sign->setText(text);
            sign->setStyleSheet(
                QString("QLabel { background: %1; color: white; font-weight: 600; border-radius: 4px; }").arg(colour));
        }
    });
    return sign;
}

QComboBox* MakeExtensionBox(DataFiles& files)
{
    auto* box = new QComboBox;
    Describe(box, "ExtnBox", "Outfile extension");
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({".brk", ".env", ".pch", ".tun", ".flt", ".ptr", ".txt", ".col"});
    files.ExtensionText.Watch(box, [box](const QString& text) {
        if (box->currentText() != text) {
            // A change that comes from the program must not reach TypeExtension, which would take
            // it for the user's choice and stop the extension from following the input.
            const QSignalBlocker quiet(box);
            box->setEditText(text);
        }
    });
    QObject::connect(box, &QComboBox::editTextChanged, box,
                     [&files](const QString& text) { files.TypeExtension(text); });
    // This fires on Enter and on loss of focus, so the text is judged when the user is done with
    // it and not at each keystroke.
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [&files] { files.FinishExtension(); });
    return box;
}

} // namespace

QWidget* MakeDataDisplay(DataEditor& editor)
{
    DataFiles& files = editor.Files;
    QLabel* counts = StyledLabel({}, Look::Muted);
    counts->setObjectName("LinesPnl");
    // The parameter is generic because the two fields watched have different types; the values are
    // read from files instead.
    const auto showCounts = [counts, &files](const auto&) {
        counts->setText(files.Lines().isEmpty()
                            ? ""
                            : QString("Lines: %1   Columns: %2").arg(files.Lines().size()).arg(files.ColCount()));
    };
    files.Lines.OnChange(counts, showCounts);
    // DataFiles::Show sets Lines before ColCount, so watching Lines alone would leave the column
    // count of the previous file on display.
    files.ColCount.OnChange(counts, showCounts);

    QPushButton* last = TextButton(
        "FilesentBtn", "Show Last InFile", [&files] { files.ToggleLastInfile(); }, "Display the previous IN-File");
    // The caption names what the next click will show, not what is on display now.
    files.ShowingLastInfile.OnChange(last,
                                     [last](bool on) { last->setText(on ? "Show Output File" : "Show Last InFile"); });
    const auto open = [&editor] {
        if (const QString path = editor.Files.ChooseInfile(); !path.isEmpty())
            editor.OpenFile(path);
    };
    const QList<QPushButton*> buttons{
        TextButton("OpenBtn", "Open File", open, "Open data list from file"),
        TextButton(
            "SaveBtn", "Save File", [&files] { files.SaveAs(); }, "Save data list to file"),
        TextButton(
            "DataDirBtn", "Select Folder", [&files] { files.ChooseDataFolder(); }, "Choose data folder for this page"),
        TextButton(
            "ClearBtn", "Clear Display", [&files] { files.ClearDisplay(); }, "Clear the display list"),
        TextButton(
            "BlanksBtn", "Close Gaps", [&files] { files.Edit(CloseGaps(files.Lines())); }, "Clear Blank Lines"),
        last};

    auto* display = new QWidget;
    auto* layout = new QGridLayout(display);
    layout->setContentsMargins({});
    auto* heading = new QHBoxLayout;
    heading->addWidget(PathLabel("MemoLbl", files.ShownFile, "File: [none]"), 1);
    heading->addWidget(counts);
    layout->addLayout(heading, 0, 0, 1, 3);
    layout->addWidget(MakeMemo(files), 1, 0, 1, 3);
    // Three buttons to a row, below the heading and the memo in rows 0 and 1. Button 4, Close
    // Gaps, lands in row 3, column 1.
    for (int i = 0; i < buttons.size(); ++i)
        layout->addWidget(buttons[i], 2 + i / 3, i % 3);
    return display;
}

QWidget* MakeInOutPanel(DataEditor& editor)
{
    DataFiles& files = editor.Files;
    QLineEdit* further = BoundEdit("InfEd2", "Further input files, each in double quotes", files.FurtherInputs);
    editor.Group.Watch(further, [further, &editor](int) {
        // There may be no current group, and then the edit is disabled too.
        further->setEnabled(editor.CurrentGroup() && editor.CurrentGroup()->Input == GroupInput::SeveralFiles);
    });
    QLineEdit* name = BoundEdit("OutfEd", "Outfile name", files.OutName);
    // textEdited is emitted for the user's typing but not for setText, so a name proposed by
    // NextOutfileName does not restart the numbering.
    QObject::connect(name, &QLineEdit::textEdited, name, [&files](const QString& text) {
        files.RestartNumbering();
        // The copy keeps the text intact while OutName, which belongs to this same edit, changes.
        files.TypeOutName(QString(text));
    });
    QLineEdit* input = BoundEdit("InfEd", "Input file", files.InFile);

    auto* panel = new QGroupBox("IN / OUT FILE");
    auto* layout = new QGridLayout(panel);
    layout->addWidget(new QLabel("Infile"), 0, 0);
    layout->addWidget(input, 0, 1, 1, 3);
    layout->addWidget(new QLabel("Infile 2,3..."), 1, 0);
    layout->addWidget(further, 1, 1, 1, 3);
    layout->addWidget(
        TextButton(
            "OutfDirBtn", "Folder", [&files] { files.ChooseOutFolder(); }, "Select new folder for Outfile"),
        2, 0);
    layout->addWidget(PathLabel("OutfDirlbl", files.OutDir, {}), 2, 1, 1, 3);
    layout->addWidget(new QLabel("Outfile"), 3, 0);
    layout->addWidget(name, 3, 1);
    layout->addWidget(MakeExtensionBox(files), 3, 2);
    layout->addWidget(MakeLengthIndicator(editor), 3, 3);
    layout->setColumnStretch(1, 1);
    return panel;
}

QWidget* MakeNewInfilePanel(DataEditor& editor)
{
    auto* panel = new QGroupBox("NEW INFILE");
    auto* layout = new QHBoxLayout(panel);
    // Does nothing when there is no last input or its file is gone.
    layout->addWidget(TextButton(
        "ReselectBtn", "Last Infile", [&editor] { editor.Files.ReselectLastInfile(); }, "Re-select last InFile"));
    layout->addWidget(TextButton(
        "OFIFBtn", "Out --> Infile", [&editor] { editor.OutToInfile(); }, "Select last Outfile as new Infile"));
    return panel;
}

QWidget* MakeActiveColumnPanel(DataEditor& editor)
{
    auto* column = new QSpinBox;
    Describe(column, "ColEdit", "The column that operations work on");
    // The box has Qt's default range of 0 to 99. The two connections do not chase each other,
    // because valueChanged is emitted only when the number really differs.
    editor.Column.Watch(column, [column](int number) { column->setValue(number); });
    QObject::connect(column, &QSpinBox::valueChanged, column, [&editor](int number) { editor.Column = number; });
    QPushButton* put = TextButton(
        "PutColBtn", "PutCol", [&editor] { editor.PutCol(); }, "Put the values back into their table");
    editor.CanPutCol.Watch(put, [put](bool on) { put->setEnabled(on); });

    auto* panel = new QGroupBox("ACTIVE COLUMN");
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(TextButton(
        "GetColBtn", "GetCol", [&editor] { editor.GetCol(); }, "Take the column out as a file of its own"));
    layout->addWidget(column);
    layout->addWidget(put);
    return panel;
}

} // namespace kv
