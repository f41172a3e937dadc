#pragma once

#include "workspace/settings/Folders.h"

#include <QStringList>

namespace kv {

/// The files of the scratch row X in the temporary folder. A preview is run from cell X_-1 into X_0, and its files are
/// then given its number.
class PreviewFiles {
public:
    static constexpr int kInput = -1;
    static constexpr int kOutput = 0;

    explicit PreviewFiles(const Folders& folders) : m_folders(folders) {}

    /// "X_3"
    static QString JobName(int number) { return "X_" + QString::number(number); }
    /// "~X_3": how the preview's files begin, and the name of its data folder.
    static QString Base(int number) { return '~' + JobName(number); }
    QString Path(int number, const QString& ending) const { return m_folders.TempDir + Base(number) + ending; }

    /// Makes copies of a cell's sound and data the input of the next run, with nothing left of an earlier one.
    void TakeInput(const QString& cellName) const;
    /// The output of the run becomes preview `number`.
    void KeepOutput(int number) const;
    /// With the data folder.
    void ErasePreview(int number) const;
    void EraseScratch() const;

private:
    /// What follows `base` in the names of its files, channel files included.
    QStringList Endings(const QString& base) const;
    void EraseFiles(int number) const;

    const Folders& m_folders;
};

} // namespace kv
