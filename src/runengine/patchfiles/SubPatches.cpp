/*
 * Installs a patch as a working copy in the temporary folder, so that a grid cell can run it
 * there. InstallSubPatch checks the patch's names, picks a free name, empties the target folder
 * and then fills it in steps, each run only if the one before succeeded. The mark file written
 * into the copy is what FreeName later reads to tell which folders may be replaced.
 */
#include "runengine/patchfiles/SubPatches.h"
#include "platform/text/Text.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/RecipeFiles.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/grid/CellNames.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace kv {

namespace {

/// Tells a working copy from a folder of the user's. It is hidden, so it is not saved with a patch.
const QString kWorkingCopyMark = QStringLiteral(".working-copy");

// A name is taken if a folder or patch file without the mark has it, or if a cell runs it. With
// "drone" and "drone-2" taken, the result is "drone-3". A marked copy that no cell runs counts as
// free, and the caller erases it.
QString FreeName(const QString& wanted, const QString& tempDir, const GridModel& grid)
{
    const QList<CellPos> cells = OccupiedCells(grid);
    const auto taken = [&](const QString& name) {
        const QString folder = tempDir + name;
        const bool there = QFileInfo::exists(folder) || FileExists(folder + kPatchExtension);
        return (there && !FileExists(folder + '/' + kWorkingCopyMark)) ||
               std::ranges::any_of(cells, [&](CellPos cell) { return SubPatchOf(grid.Cell(cell)) == name; });
    };
    QString name = wanted;
    for (int number = 2; taken(name); ++number)
        name = wanted + '-' + QString::number(number);
    return name;
}

/// The scripts name the CDP folder of the machine on which they were saved.
QString WithOwnPath(const QString& text, const Folders& folders)
{
    // The list search matches whole lines, so a line that begins with "set PATH=" is not replaced.
    static const QRegularExpression pathLine(R"(\s*PATH[ =].*)");
    QStringList lines = SplitLines(text);
    const qsizetype index = lines.indexOf(pathLine);
    if (index < 0)
        return text;
    lines[index] = PathLine({folders.CDPDir, folders.CsoundDir});
    return lines.join('\n') + '\n';
}

// Gives the main batch the copy's name and makes its first "cd" line enter the copy's folder. The
// lines are read before the erase, because the old and the new file are the same one when the name
// has not changed.
Outcome RenameScript(const QString& folder, const QString& oldName, const QString& name)
{
    static const QRegularExpression entering(R"(\s*cd\s.*)", QRegularExpression::CaseInsensitiveOption);
    const QString script = ResolveStoredPath(folder + oldName + ".bat");
    QStringList lines = LinesOf(script);
    if (const qsizetype index = lines.indexOf(entering); index >= 0)
        lines[index] = "cd " + Literal(name) + '\\';
    EraseFile(script);
    return WriteScratchLines(folder + name + ".bat", lines);
}

} // namespace

QString SubPatchOf(const TCellRec& record)
{
    return record.ProcessNo() == process::PatchCell ? record.Params.trimmed() : QString();
}

Outcome InstallSubPatch(const PatchPath& patch, const Folders& folders, const GridModel& grid, QString& name)
{
    if (!IsPlainFileName(patch.Name()))
        return Outcome::Failure('"' + patch.Name() + "\" is not a plain file name.");
    if (Outcome checked = CheckListedNames(patch.Folder()); !checked)
        return checked;
    // The copy is made below the temporary folder, so such a patch would be copied into itself.
    if (folders.TempDir.startsWith(patch.Folder()))
        return Outcome::Failure("The folder of the patch holds the temporary folder.");

    name = FreeName(patch.Name(), folders.TempDir, grid);
    const QString folder = folders.TempDir + name + '/';
    // The patch already lies where its copy would go, and the erase below would delete it.
    if (IsSameFile(folder, patch.Folder()))
        return Outcome::Success();
    if (!EraseFolder(folder) || !EnsureFolder(folder))
        return Outcome::Failure("Cannot make the folder " + folder);

    // The mark comes before the content, so a copy that fails halfway is still known as one and
    // its name can be used again.
    Outcome done = WriteScratchLines(folder + kWorkingCopyMark, {});
    if (done)
        done = CopyFolder(patch.Folder(), folder,
                          [&](const QString& text) { return WithOwnPath(WithoutTempFolders(text), folders); });
    if (done)
        done = RenameScript(folder, patch.Name(), name);
    if (done && FileExists(patch.File))
        done = CopyFilePlain(patch.File, folders.TempDir + name + kPatchExtension);
    return done;
}

} // namespace kv
