#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"

namespace kv {

/// The file that the DATA EDITOR works on, its text as displayed, and the name of the next output.
class DataFiles {
public:
    explicit DataFiles(Dialogs& dialogs) : m_dialogs(dialogs) {}

    /// Starts afresh. The input is loaded only when `baseName` is not empty.
    void Begin(const QString& file, const QString& homeFolder, const QString& baseName);

    /// Makes a file the input and proposes the next output name.
    bool LoadInfile(const QString& path);
    /// As LoadInfile, remembering the input so far as the last one.
    void ReplaceInfile(const QString& path);
    void ReselectLastInfile();
    /// Shows the last input, or the present one again.
    void ToggleLastInfile();
    void ClearDisplay();
    /// The displayed text as the user changed it.
    void Edit(const QStringList& lines);

    /// Empty when the dialog was cancelled.
    QString ChooseInfile();
    void AddFurtherInput();
    void Save();
    void SaveAs();
    void ChooseDataFolder();
    void ChooseOutFolder();

    QString OutPath() const { return OutDir() + OutName() + m_outExt; }
    const QString& OutExt() const { return m_outExt; }
    const QString& BaseName() const { return m_baseName; }
    void TypeOutName(const QString& text);
    /// The next automatic name is the base name alone.
    void RestartNumbering() { m_outNumber = 0; }
    void TypeExtension(const QString& text);
    void FinishExtension();

    Watched<QString> InFile;
    /// Quoted paths, separated by blanks.
    Watched<QString> FurtherInputs;
    Watched<QString> ShownFile;
    Watched<QStringList> Lines;
    Watched<int> ColCount;
    Watched<bool> ShowingLastInfile;
    Watched<QString> OutDir;
    Watched<QString> OutName;
    Watched<QString> ExtensionText;
    bool Modified = false;

private:
    bool MayLoad(const QString& path);
    void Show(const QString& path);
    void NextOutfileName();

    Dialogs& m_dialogs;
    QString m_defaultDir;
    QString m_dataDir;
    QString m_lastInFile;
    QString m_baseName;
    QString m_inExt;
    QString m_outExt;
    bool m_extChosen = false;
    int m_outNumber = 0;
};

bool IsDataFileType(const QString& path);

} // namespace kv
