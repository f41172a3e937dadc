/*
 * Shows one group of processes as a table and runs the one that is clicked or chosen with Enter. A
 * request from MenuCommands leads to ShowProcessGrid, which reads the group's file, fills the
 * table and fits the window to it. Each process cell carries its number and description as item
 * data, so later clicks and moves need nothing but the cell. The chosen number goes back to
 * MenuCommands after the window has closed.
 */
#include "workspace/menus/processgrid/TProcsFm.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Controls.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include <algorithm>

namespace kv {
namespace {

// Holds the process number of a cell. Heading cells have no such data, which reads as 0.
constexpr int kProcessRole = Qt::UserRole;
constexpr int kNarrowestColumn = 84;
constexpr int kRowPadding = 8;

// With smaller type, and long rows continued on a second line, the largest group fits a laptop's screen.
constexpr double kTypeScale = 0.85;
constexpr int kCellsToALine = 12;

struct GroupNames {
    const char* Caption;
    const char* Heading;
};

// Groups count from 1, so a group's names are at index group - 1.
constexpr GroupNames kGroupNames[kProcessGridGroups] = {
    {"EDIT/MIX", "EDIT / MIX"}, {"SOUNDFILES", "SOUNDFILES"}, {"SPECTRAL", "SPECTRAL"},
    {"PITCH", "PITCH "},        {"INFO etc.", "INFO PLUS"},
};

/// The headings are cells, not header sections, because the corner has a text and answers to a click.
QTableWidgetItem* HeadingCell(const QString& text, const QWidget& grid)
{
    auto* cell = new QTableWidgetItem(text);
    QFont font = grid.font();
    font.setBold(true);
    cell->setFont(font);
    cell->setBackground(grid.palette().button());
    // Enabled but not selectable, which keeps the hover handler from making a heading the current
    // cell.
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

} // namespace

TProcsFm::TProcsFm(QWidget& mainWindow, const Folders& folders, Dialogs& user, MenuCommands& commands,
                   const MenuHints& hints)
    : QWidget(&mainWindow, Qt::Dialog), m_folders(folders), m_user(user), m_commands(commands), m_hints(hints),
      m_grid(new QTableWidget), m_description(new ElidedLabel)
{
    setObjectName("ProcsFm");
    setWindowTitle("CDP PROCESSES:");
    m_grid->setObjectName("ProcessGrid");
    m_grid->setAccessibleName("Processes");
    QFont type = font();
    // fontInfo gives a real point size even where the font was set in pixels, for which font()
    // itself would report -1.
    type.setPointSizeF(fontInfo().pointSizeF() * kTypeScale);
    m_grid->setFont(type);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, itemEntered would come just while a mouse button is held down.
    m_grid->setMouseTracking(true);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->hide();
    m_grid->horizontalHeader()->setMinimumSectionSize(kNarrowestColumn);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(0);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + kRowPadding);

    // Adding the two widgets to this layout makes the form their parent, so it deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_description);

    connect(m_grid, &QTableWidget::cellClicked, this, &TProcsFm::RunCellProcess);
    connect(m_grid, &QTableWidget::itemEntered, this, [this](QTableWidgetItem* cell) {
        if (cell->flags().testFlag(Qt::ItemIsSelectable))
            m_grid->setCurrentItem(cell);
    });
    // Hovering and the arrow keys both change the current item, so the description is updated here
    // for either.
    connect(m_grid, &QTableWidget::currentItemChanged, this, [this](const QTableWidgetItem* cell) {
        m_description->setText(cell ? cell->data(Qt::AccessibleDescriptionRole).toString() : QString());
    });
    connect(&commands, &MenuCommands::ProcessGridRequested, this, &TProcsFm::ShowProcessGrid);
}

void TProcsFm::ShowProcessGrid(int group)
{
    // The table must be filled before FitToGrid measures it.
    LoadGridFile(group);
    setWindowTitle(QString("CDP PROCESSES: ") + kGroupNames[group - 1].Caption);
    FitToGrid();
    PlaceWindow(this, parentWidget());
    show();
    raise();
    activateWindow();
}

void TProcsFm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        RunCellProcess(m_grid->currentRow(), m_grid->currentColumn());
    else
        QWidget::keyPressEvent(event);
}

void TProcsFm::LoadGridFile(int group)
{
    const QString name = ProcessGridFileName(group);
    if (const std::optional<QStringList> lines = ReadLines(ResolveStoredPath(name, m_folders.HomeDir)))
        FillGrid(kGroupNames[group - 1].Heading, ParseProcessGrid(*lines));
    else
        m_user.Warn("Sorry! Grid File " + name + " not found.");
}

// Expects at least one row: the first supplies the top line, whose corner shows the group's
// heading in place of the row's own.
void TProcsFm::FillGrid(const QString& heading, const QList<ProcessGridRow>& rows)
{
    const auto widest = std::ranges::max_element(rows, {}, [](const ProcessGridRow& row) { return row.Cells.size(); });
    // AppendRow adds below the existing rows, so the last group's rows and spans have to go first.
    m_grid->setRowCount(0);
    m_grid->clearSpans();
    // One column more than the cells, for the headings: a widest row of 7 gives 8 columns, one of
    // 15 gives 13.
    m_grid->setColumnCount(std::min(int(widest->Cells.size()), kCellsToALine) + 1);

    AppendRow({heading, rows.first().Cells});
    // Columns that the first row leaves unused are headed by their number: with 3 cells there and
    // 13 columns in all, these are 4 to 12.
    for (int column = int(rows.first().Cells.size()) + 1; column < m_grid->columnCount(); ++column) {
        QTableWidgetItem* number = HeadingCell(QString::number(column), *m_grid);
        number->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(0, column, number);
    }
    for (const ProcessGridRow& row : rows.mid(1))
        AppendRow(row);
    m_grid->setCurrentCell(1, 1);
}

void TProcsFm::AppendRow(const ProcessGridRow& row)
{
    const int top = m_grid->rowCount();
    // 12 cells take one line and 13 take two; a row without cells still gets a line for its
    // heading.
    const int lines = 1 + std::max(0, int(row.Cells.size()) - 1) / kCellsToALine;
    m_grid->setRowCount(top + lines);
    m_grid->setItem(top, 0, HeadingCell(row.Heading, *m_grid));
    if (lines > 1)
        m_grid->setSpan(top, 0, lines, 1);
    // Index 14 lands on the second line in column 3, since column 0 belongs to the heading.
    for (int index = 0; index < row.Cells.size(); ++index)
        m_grid->setItem(top + index / kCellsToALine, 1 + index % kCellsToALine, ProcessCell(row.Cells[index]));
}

QTableWidgetItem* TProcsFm::ProcessCell(const ProcessGridCell& cell) const
{
    auto* item = new QTableWidgetItem(cell.Name);
    item->setData(kProcessRole, cell.Process);
    // The description is the menu caption without its "&" marks.
    item->setData(Qt::AccessibleDescriptionRole, m_hints.Captions().CaptionOf(cell.Process).remove('&'));
    return item;
}

void TProcsFm::FitToGrid()
{
    QHeaderView* columns = m_grid->horizontalHeader();
    // A stretched last column would count the window's present width into the total, so stretching
    // is off while measuring.
    columns->setStretchLastSection(false);
    m_grid->resizeColumnsToContents();
    const int frame = 2 * m_grid->frameWidth();
    const QSize grid(columns->length() + frame, m_grid->verticalHeader()->length() + frame);
    columns->setStretchLastSection(true);
    // The form's hint less the table's hint leaves the margins, spacing and description line; the
    // table's measured size is added to that.
    ResizeWithinScreen(this, sizeHint() - m_grid->sizeHint() + grid);
}

void TProcsFm::RunCellProcess(int row, int column)
{
    const QTableWidgetItem* cell = m_grid->item(row, column);
    const int process = cell ? cell->data(kProcessRole).toInt() : 0;
    // The corner closes the window without running anything; other cells without a process do
    // nothing.
    if (process != 0 || (row == 0 && column == 0))
        close();
    if (process != 0)
        m_commands.RunGridSelection(process);
}

} // namespace kv
