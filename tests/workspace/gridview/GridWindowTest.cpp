/*
 * Drives the main window as a user would, with clicks, keys, drops and a command line, and
 * compares its labels with the grid model behind it. Input goes to the widgets and changes the
 * engine, whose display code then fills the fields that the tests read. Dialogs take their replies
 * from User, so answers, texts and paths must be set before the click or key that opens them. Some
 * tests set the model or the display directly where only the drawing matters.
 */
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "tests/support/application/ApplicationTest.h"
#include "tests/support/cells/Cells.h"
#include "workspace/gridview/PatchGridView.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>

namespace kv::test {
namespace {

class GridWindow : public ApplicationTest {
protected:
    PatchGridView& View() { return Find<PatchGridView>(App->Launchfm, "PatchGrid"); }
    GridModel& Grid() { return App->Engine.Grid; }
    QString Label(const QString& name) { return Find<QLabel>(App->Launchfm, name).text(); }

    // The click goes to the viewport because CellRect is measured in its coordinates.
    void ClickCell(CellPos cell)
    {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, View().CellRect(cell).center());
    }

    // Replies are queued before the click, since the question is asked while the click is being
    // handled. Without a typed text an empty one is queued.
    void Command(const QString& name, const QList<Answer>& answers, const QString& typed = {})
    {
        User.Answers = answers;
        User.Texts = {typed};
        Click(App->Launchfm, name);
    }

    // Sends the enter event before the drop, as a real drag does, and then lets the event loop
    // finish any work that the drop has put off.
    void Drop(const QString& file, QWidget* target)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        data.setText(QUrl::fromLocalFile(file).toString()); // as file managers give it
        QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QApplication::sendEvent(target, &drop);
        QApplication::processEvents();
    }
};

TEST_F(GridWindow, SoundsWithAwkwardNamesAreOpenedEditedAndClearedAndStayUntouched)
{
    // Length serves twice: as a number it sets how much sound is written, and as text it is what
    // the label must show, with six decimals.
    struct Sound {
        QString Name;
        int Channels;
        QString Length;
    };
    const Sound sounds[] = {{"bass_clarinet (take 1).wav", 1, "0.500000"},
                            {"rock & roll 100%1 ^!.WAV", 2, "61.250000"},
                            {"~čtyři \"x2\" *?.wav", 8, "0.100000"},
                            {"-bells; it's.AIF", 2, "1.500000"},
                            {"a.b.aiff", 1, "2.000000"}};
    const QString folder = Scratch.Folder("my_cdp é");
    // The bytes as first written, against which the user's files are compared at the end.
    QMap<QString, QByteArray> originals;
    for (const Sound& sound : sounds)
        originals[sound.Name] = *ReadBytes(WriteLevels(folder + sound.Name, sound.Channels, sound.Length.toDouble()));

    // A name that is no file is said to be so.
    Restart(folder + "bass_clarinet (take 2).wav");
    EXPECT_THAT(User.Shown, testing::ElementsAre(Holds("(take 2).wav does not exist.")));
    EXPECT_FALSE(Grid().RowOccupied(1));
    User.Shown.clear();

    // One comes by the command line, one by a drop and the others by the dialog.
    Restart(folder + sounds[0].Name);
    ClickCell({2, 0});
    // Onto a text box, which must not take it for text.
    auto& saveName = Find<QLineEdit>(App->Launchfm, "SaveEdit");
    Drop(folder + sounds[1].Name, &saveName);
    EXPECT_THAT(saveName.text(), testing::Not(Holds("file:")));
    // The first Down leaves row 2, where the drop went. Row 3 takes sounds[2], hence the row - 1.
    for (int row = 3; row <= 5; ++row) {
        QTest::keyClick(&View(), Qt::Key_Down);
        User.Paths = {folder + sounds[row - 1].Name};
        QTest::keyClick(&View(), Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_THAT(User.Shown, testing::IsEmpty());

    // The row advances only in the last statement of the body, so the lines before it still use
    // the row that was clicked.
    for (int row = 1; const Sound& sound : sounds) {
        ClickCell({row, 0});
        EXPECT_EQ(Find<QLineEdit>(App->Launchfm, "InfEd").text(), sound.Name);
        EXPECT_EQ(Label("Flenlbl"), sound.Length);
        EXPECT_EQ(Label("MSPnl"), QString::number(sound.Channels));
        EXPECT_EQ(Find<QComboBox>(App->Launchfm, "PkCombo").count(), sound.Channels);
        EXPECT_EQ(Label("CellStatus"), QString("Cell: %1_0   In: Source  Out: ~%1_0.wav").arg(RowLetter(row++)));
    }

    ClickCell({1, 0});
    for (int added = 0; added < 3; ++added)
        AddProcessCell(App->Engine);
    ClickCell({1, 1});
    // Two copying cells go in after A_1, and the former A_2 and A_3 become A_4 and A_5.
    Command("InsertCell1", {Answer::Yes}, "2");
    EXPECT_EQ(Grid().LastCol(1), 5);
    ClickCell({1, 1});
    // Removes A_1 and moves the others down, which leaves A_1 to A_4. The Delete key then takes
    // the last of them.
    Command("DeleteCell1", {Answer::Yes}, "1");
    User.Answers = {Answer::Yes};
    QTest::keyClick(&View(), Qt::Key_Delete);
    EXPECT_EQ(CellFiles(App->Engine).filter(QRegularExpression("A_.*wav")).join(' '),
              "~A_0.wav ~A_1.wav ~A_2.wav ~A_3.wav");
    // 500 is a copying cell, now first in the row, and 195 is the former A_2, now in column 3.
    EXPECT_EQ(Grid().Cell({1, 1}).ProgId + Grid().Cell({1, 3}).ProgId, "500195");

    ClickCell({3, 0});
    // The tick limits the next clearing to the current row, and only that one: the second press
    // asks about the whole patch though the box was not touched again.
    Click(App->Launchfm, "SingleRowChk");
    Command("ClearPatchBtn", {Answer::Yes});
    EXPECT_TRUE(Grid().RowOccupied(2) && !Grid().RowOccupied(3));
    Command("ClearPatchBtn", {Answer::Yes});
    EXPECT_TRUE(User.Shown.last().startsWith("Clear whole patch?\n")) << User.Shown.last().toStdString();
    EXPECT_TRUE(App->Engine.Clearer.PatchIsEmpty());

    // Neither a file lost nor one added beside the originals would pass, and each must still have
    // its first bytes.
    EXPECT_EQ(FileNamesIn(folder).size(), originals.size());
    for (const QString& name : originals.keys())
        EXPECT_TRUE(ReadBytes(folder + name) == originals[name]) << name.toStdString();
}

TEST_F(GridWindow, ASteepFallOfThePeakIsShownBesideIt)
{
    Grid().Edit({1, 0}).OutFile = "~A_0.wav";
    // One peak per channel, parted by tabs. The loudest channel of each cell is compared: 0.12
    // against 0.8 is 20 * log10(0.15), or -16.5 dB.
    Grid().Edit({1, 0}).Peaks = "0.8\t0.7\t";
    Grid().SetText({1, 1}, "Pitch");
    Grid().Edit({1, 1}).Peaks = "0.1\t0.12\t";
    Grid().SetText({1, 2}, "Blur");
    Grid().Edit({1, 2}).Peaks = "0.09\t";

    // The query of the new file shows its peaks before the cell is shown.
    App->Engine.Display.Peaks = Grid().Cell({1, 1}).PeakList();
    App->Engine.Display.ShowCellFields({1, 1});
    EXPECT_EQ(Label("PeakDropLbl"), "-16.5 dB below A_0");
    // 0.09 against 0.12 is about -2.5 dB, so the label is emptied and hidden again.
    App->Engine.Display.ShowCellFields({1, 2});
    EXPECT_EQ(Label("PeakDropLbl"), "") << "2.5 dB below A_1 is no steep fall";
    EXPECT_TRUE(Find<QLabel>(App->Launchfm, "PeakDropLbl").isHidden());
}

TEST_F(GridWindow, TheCursorStaysInViewAndOnlyOccupiedCellsAreSelected)
{
    Restart(WriteLevels(Scratch.Path("a.wav")));
    AddProcessCell(App->Engine);
    // One press more than there are columns, so the cursor is pushed against the right edge and
    // must stop there.
    for (int presses = 0; presses <= Grid().ColCount(); ++presses)
        QTest::keyClick(&View(), Qt::Key_Right);
    EXPECT_EQ(Grid().Cursor(), (CellPos{1, Grid().ColCount()}));
    EXPECT_TRUE(View().viewport()->rect().contains(View().CellRect(Grid().Cursor())));
    // The cursor crossed empty cells on its way, and the selection stayed behind on the last
    // occupied one.
    EXPECT_EQ(Grid().Selected(), (CellPos{1, 1}));

    ClickCell({1, 0});
    EXPECT_EQ(Grid().Current(), (CellPos{1, 1}));
    // The file vanishes without the grid knowing, so the click has to look at the disk to notice
    // it.
    EraseFile(Grid().Cell({1, 1}).OutFile);
    ClickCell({1, 1});
    EXPECT_EQ(Label("StateStatus"), "Cell A1: File does not exist.");
}

TEST_F(GridWindow, AGridRedrawnPieceByPieceShowsWhatItShowsWhenDrawnWhole)
{
    // Cells are filled, selected and passed by the cursor one at a time, which scrolls the grid both ways.
    GridModel& grid = Grid();
    // Takes the viewport's pixels from the screen, after pending paint events have run, so it sees
    // what the partial updates have left there. grabWindow counts from the window's corner, hence
    // the mapping.
    const auto shown = [this] {
        QApplication::processEvents();
        QWidget& window = App->Launchfm;
        const QRect area(View().viewport()->mapTo(&window, QPoint()), View().viewport()->size());
        return window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height()).toImage();
    };
    // Has the viewport paint itself afresh, which gives the picture that the partial updates must
    // add up to.
    const auto drawnWhole = [this] { return View().viewport()->grab().toImage(); };
    shown();
    for (int row = 1; row <= grid.RowCount(); ++row) {
        grid.Edit({row, 0}).OutFile = Scratch.Path(QString("source %1.wav").arg(row));
        // The step grows with the row, so occupied cells and gaps alternate differently from row
        // to row.
        for (int column = 1; column <= grid.ColCount(); column += row) {
            grid.SetCursor({row, column});
            grid.SetText({row, column}, column % 2 ? "Reverse" : "Speed");
            grid.Edit({row, column}).OutFile = Scratch.Path(QString("~%1.%2").arg(column).arg(row % 2 ? "wav" : "ana"));
            grid.SetSelected({row, column});
            // Painting after every change keeps updates from being merged into one full redraw,
            // which would hide a piece left out.
            shown();
        }
    }
    grid.SetCursor({2, 0});
    shown();
    // Emptying a cell and moving the selection away must also repaint the cells they leave.
    grid.ResetCell({1, 1});
    grid.SetSelected({3, 1});
    EXPECT_EQ(shown(), drawnWhole());
    grid.SetCursor({grid.RowCount() - 1, 3});
    EXPECT_EQ(shown(), drawnWhole());
}

TEST_F(GridWindow, CellDataShowsInTheReportUntilEscAndResetEmptiesThePage)
{
    Restart(WriteLevels(Scratch.Path("a.wav")));
    auto& report = Find<QPlainTextEdit>(App->Launchfm, "RptMemo");
    Click(App->Launchfm, "ShowCellData");
    EXPECT_THAT(report.toPlainText(), Holds("File In :  a.wav\nFile Out:  ~A_0.wav"));
    // The key below goes to the report, so this focus is a condition for the rest of the test.
    ASSERT_TRUE(report.hasFocus());
    QTest::keyClick(&report, Qt::Key_Escape);
    EXPECT_FALSE(report.isVisible());
    EXPECT_TRUE(View().hasFocus());

    Command("ResetPage1", {Answer::Yes, Answer::Yes});
    EXPECT_FALSE(Grid().RowOccupied(1));
    // Without a source the label falls back to its unit.
    EXPECT_EQ(Label("Flenlbl"), "(secs)");
}

TEST_F(GridWindow, EnterOnTheGridRunsTheChosenProcessOnlyWhileTheProcessListIsOpen)
{
    const QString nothingChosen = "Please reselect Process.\nNothing currently selected.";
    // The process list is still closed, so this Enter must ask for nothing.
    QTest::keyClick(&View(), Qt::Key_Return);
    App->Engine.State.Panels.Showing = SidePanel::Processes;
    auto& marker = Find<QLineEdit>(App->Launchfm, "FromEd");
    marker.setFocus();
    // Now the list is open, but Enter belongs to the text box that has the focus. The check below
    // covers both presses, as Shown keeps gathering messages.
    QTest::keyClick(&marker, Qt::Key_Return);
    EXPECT_THAT(User.Shown, testing::Not(testing::Contains(nothingChosen)));

    View().setFocus();
    QTest::keyClick(&View(), Qt::Key_Return);
    EXPECT_THAT(User.Shown, testing::Contains(nothingChosen));
    // The message must not take the focus from the grid.
    EXPECT_TRUE(View().hasFocus());
}

} // namespace
} // namespace kv::test
