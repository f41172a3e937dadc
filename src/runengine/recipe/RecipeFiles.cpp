/*
 * Copies files and folders and edits the text ones among them, so that the names of temporary
 * files in them stay right at a new place. Edits are passed in as functions from text to text, and
 * the same ones serve files and the command fields of a grid record.
 */
#include "runengine/recipe/RecipeFiles.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/text/Text.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace kv {

bool IsRecipeFile(const QString& file)
{
    static const QStringList extensions{".bat", ".prm", ".mix", ".mmx", ".lst", ".txt", ".csd", ".orc", ".sco"};
    return extensions.contains(LowerExtensionOf(file));
}

// A file of another type, or one that cannot be read, counts as done. The file is written only if
// the text has changed, and then as UTF-8, so an unaffected file keeps its encoding.
Outcome EditRecipeFile(const QString& file, const TextEdit& edit)
{
    const std::optional<QByteArray> bytes = IsRecipeFile(file) ? ReadBytes(file) : std::nullopt;
    if (!bytes)
        return Outcome::Success();
    const QString text = DecodeText(*bytes);
    const QString edited = edit(text);
    return edited == text ? Outcome::Success() : WriteBytes(file, edited.toUtf8());
}

void EditCommand(TCellRec& record, const TextEdit& edit)
{
    for (QString* field : {&record.Program, &record.Params, &record.Flags, &record.Infile2})
        *field = edit(*field);
}

// Names of channel files change too: from A_1 to B_3, "~A_1_c2.wav" becomes "~B_3_c2.wav".
QString RenameCellInText(const QString& text, CellPos from, CellPos to)
{
    return QString(text).replace(QRegularExpression(CellFileBase(from) + R"((?!\d))"), CellFileBase(to));
}

// Only an absolute folder directly before a "~" goes: "copy C:/tmp/~A_1.wav" becomes "copy
// ~A_1.wav", while "C:/cdp/modify" stays.
QString WithoutTempFolders(const QString& text)
{
    // A folder may hold blanks where it opens a line or follows a quote, but not in the middle of a command.
    static const QRegularExpression folder(R"((?:(?:^|(?<="))(?:[A-Za-z]:[\\/]|/)(?:[^"\r\n~\\/]+[\\/])*)"
                                           R"(|(?<=\s)(?:[A-Za-z]:[\\/]|/)(?:[^"\s~\\/]+[\\/])*)(?=~))",
                                           QRegularExpression::MultilineOption);
    return QString(text).remove(folder);
}

// The edit works on the copy, so the source file is never changed.
Outcome CopyRecipeOrFile(const QString& from, const QString& to, const TextEdit& edit)
{
    const Outcome copied = CopyFilePlain(from, to);
    return copied && edit ? EditRecipeFile(to, edit) : copied;
}

Outcome CopyFolder(const QString& from, const QString& to, const TextEdit& edit)
{
    const QString source = AsFolder(from);
    const QString target = AsFolder(to);
    // An unreadable folder would list no files and pass for an empty one that was copied in full.
    if (!QFileInfo(source).isReadable() || !EnsureFolder(target))
        return Outcome::Failure("Cannot copy the folder " + source + "\nto " + target);
    for (const QString& name : FileNamesIn(source)) {
        if (Outcome copied = CopyRecipeOrFile(source + name, target + name, edit); !copied)
            return copied;
    }
    for (const QString& name : FolderNamesIn(source)) {
        // A link may lead back to a folder above, and the copy would then never end.
        if (QFileInfo(source + name).isSymLink())
            continue;
        if (Outcome copied = CopyFolder(source + name, target + name, edit); !copied)
            return copied;
    }
    return Outcome::Success();
}

} // namespace kv
