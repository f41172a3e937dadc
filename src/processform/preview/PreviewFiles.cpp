/*
 * Copies, renames and erases the files of a preview run by their common beginning, keeping
 * whatever follows it.
 */
#include "processform/preview/PreviewFiles.h"

#include "platform/files/FileOperations.h"
#include "workspace/filetypes/FileType.h"

namespace kv {

void PreviewFiles::TakeInput(const QString& cellName) const
{
    EraseScratch();
    const QString cell = '~' + cellName;
    for (const QString& ending : Endings(cell)) {
        if (FileTypeOf(cell + ending) != FileType::None)
            CopyFilePlain(m_folders.TempDir + cell + ending, Path(kInput, ending));
    }
}

void PreviewFiles::KeepOutput(int number) const
{
    // Clears old files of that number but leaves its data folder, which the page may be using.
    EraseFiles(number);
    for (const QString& ending : Endings(Base(kOutput)))
        MoveFilePlain(Path(kOutput, ending), Path(number, ending));
    // Only after the move, as this erases what still bears the output's name.
    EraseScratch();
}

void PreviewFiles::ErasePreview(int number) const
{
    EraseFiles(number);
    EraseFolder(Path(number, "/"));
}

// Scripts name their working files by adding a letter or a word to the cell's name.
void PreviewFiles::EraseScratch() const
{
    for (const QString& name : FileNamesIn(m_folders.TempDir, {Base(kInput) + '*', Base(kOutput) + '*'}))
        EraseFile(m_folders.TempDir + name);
}

QStringList PreviewFiles::Endings(const QString& base) const
{
    QStringList endings;
    // The dot keeps "~X_3" from matching "~X_31.wav". For that base, "~X_3.wav" gives ".wav" and
    // "~X_3_c1.wav" gives "_c1.wav".
    for (const QString& name : FileNamesIn(m_folders.TempDir, {base + ".*", base + "_c*.*"}))
        endings << name.mid(base.size());
    return endings;
}

void PreviewFiles::EraseFiles(int number) const
{
    for (const QString& ending : Endings(Base(number)))
        EraseFile(Path(number, ending));
}

} // namespace kv
