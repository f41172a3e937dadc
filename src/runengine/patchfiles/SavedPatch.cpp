/*
 * Reads a patch from disk and writes its header file. A patch is a small text file with a folder
 * of the same name beside it, and PatchPath derives the folder and the script from the path of
 * that file. SavedPatch::Read loads the cell files, sorts them and then checks the names in the
 * patch's lists; the row and column questions work on the sorted cells, so they are asked after
 * it.
 */
#include "runengine/patchfiles/SavedPatch.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/recipe/RecipeFiles.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace kv {

namespace {

const QString kRunListHeading = QStringLiteral("[RUN AS]");
// Enough for a letter, an underscore and two digits, as in "P_12".
constexpr int kLongestCellName = 4;

// Gives -1 if no line contains the text, and otherwise the first that does.
qsizetype LineHolding(const QStringList& lines, const QString& text)
{
    const auto found = std::ranges::find_if(lines, [&](const QString& line) { return line.contains(text); });
    return found == lines.end() ? -1 : found - lines.begin();
}

Outcome CheckList(const QString& list)
{
    for (const QString& line : LinesOf(ResolveStoredPath(list))) {
        // Quotes and temporary folders are taken off first, so a path into a temporary folder
        // passes if its bare name is plain. Blank lines are skipped.
        const QString name = WithoutTempFolders(UnquoteName(line));
        if (!name.isEmpty() && !IsPlainFileName(name))
            return Outcome::Failure(FileNameOnly(list) + ": \"" + name + "\" is not a plain file name.");
    }
    return Outcome::Success();
}

} // namespace

QString PatchPath::Name() const
{
    return NameWithoutExt(FileNameOnly(File));
}

QString PatchPath::Folder() const
{
    return AsFolder(ResolveStoredPath(PathWithoutExt(File)));
}

QString PatchPath::Script() const
{
    return ResolveStoredPath(Folder() + Name() + ".bat");
}

Outcome WritePatchHeader(const QString& file, const std::optional<QString>& description, const QStringList& runList)
{
    QStringList lines{"[NAME]", PatchPath{file}.Name(), "[DESCRIPTION]"};
    // The heading stands even without a description. ReadPatchDescription then meets the run list
    // heading next and returns an empty text.
    if (description)
        lines << *description;
    return WriteLines(file, lines << kRunListHeading << runList);
}

QString ReadPatchDescription(const QString& file)
{
    const QStringList lines = LinesOf(file);
    // Matches the beginning of the heading only, so a different ending is accepted too.
    const qsizetype heading = LineHolding(lines, "[DESCRIP");
    for (const QString& line : heading < 0 ? QStringList() : lines.mid(heading + 1)) {
        if (line.trimmed() == kRunListHeading)
            break;
        if (!line.trimmed().isEmpty())
            return line;
    }
    return {};
}

QStringList ReadRunList(const QString& file)
{
    const QStringList lines = LowerExtensionOf(file) == kPatchExtension ? LinesOf(file) : QStringList();
    QStringList names;
    // Without the heading the result of the search becomes 0, and reading starts at the second
    // line. With the heading at index 3 it starts at index 4.
    for (const QString& line : lines.mid(std::max<qsizetype>(LineHolding(lines, kRunListHeading), 0) + 1)) {
        const QString name = line.trimmed().toUpper();
        if (!name.isEmpty() && name.size() <= kLongestCellName)
            names << name;
    }
    // If the first name has no underscore, the lines are not a list of cells and none of them is
    // used.
    return names.value(0).contains('_') ? names : QStringList();
}

bool PatchScriptIsStale(const QString& script)
{
    const QStringList lines = LinesOf(script);
    // Lines that start with "::" are comments in a batch file, so "%1" in them does not count. A
    // script without lines is stale as well.
    return lines.isEmpty() || std::ranges::any_of(lines, [](const QString& line) {
               return !line.startsWith("::") && line.contains("%1");
           });
}

Outcome CheckListedNames(const QString& folder)
{
    QStringList lists{folder + kSourcesList};
    // Each subfolder is asked for a list of inputs, whichever cell it belongs to.
    for (const QString& name : FolderNamesIn(folder))
        lists << folder + name + '/' + kInputsListName;
    for (const QString& list : lists) {
        if (Outcome checked = CheckList(list); !checked)
            return checked;
    }
    return Outcome::Success();
}

Outcome SavedPatch::Read(const QString& tempDir)
{
    // Rows A to P with one or two digits, in either case; other files in the folder are ignored.
    static const QRegularExpression cellFile(R"(^[A-P]_\d\d?\.cel$)", QRegularExpression::CaseInsensitiveOption);
    const QString folder = Path.Folder();
    for (const QString& name : FileNamesIn(folder).filter(cellFile)) {
        // The place comes from the file name and has to be set before ReadCellFile uses it.
        StoredCell cell{.Place = CellOfName(NameWithoutExt(name))};
        if (Outcome read = ReadCellFile(folder + name, tempDir, cell); !read)
            return read;
        Cells << cell;
    }
    if (Cells.isEmpty())
        return Outcome::Failure("The folder " + folder + " holds no cells.");
    // By number, since by name A_10 would come before A_2. PatchRowCount relies on the last cell
    // being in the lowest row of the grid.
    std::ranges::sort(Cells, {}, [](const StoredCell& cell) { return std::pair(cell.Place.Row, cell.Place.Col); });
    return CheckListedNames(folder);
}

QList<int> SavedPatch::Rows() const
{
    QList<int> rows;
    for (const StoredCell& cell : Cells) {
        if (!rows.contains(cell.Place.Row))
            rows << cell.Place.Row;
    }
    return rows;
}

int SavedPatch::PatchRowCount() const
{
    // The number of the last row, not how many are used: cells in A and C alone give 3, while
    // Rows() gives 1 and 3.
    return Cells.isEmpty() ? 0 : Cells.last().Place.Row;
}

int SavedPatch::PatchColCount() const
{
    int count = 0;
    for (const StoredCell& cell : Cells)
        count = std::max(count, cell.Place.Col);
    return count;
}

QString SavedPatch::DataFolder(CellPos cell) const
{
    // The folder may bear the cell's name or the base name of its files; the first that exists
    // wins, and an empty text means there is none.
    for (const QString& name : {CellName(cell), CellFileBase(cell)}) {
        if (const QString folder = ResolveStoredPath(name, Path.Folder()); FolderExists(folder))
            return folder;
    }
    return {};
}

} // namespace kv
