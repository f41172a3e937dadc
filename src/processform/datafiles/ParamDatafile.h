#pragma once

#include "platform/observe/Watched.h"
#include "processform/page/Page.h"

#include <QObject>
#include <QSet>

namespace kv {

/// Where the dialogs for data files begin.
enum class DataFolder { Default, Temp, Project };

/// The text of the current parameter's data file. Changes are stored as a scratch copy beside the output cell, so the
/// user's own file is written only by the two Save commands.
class ParamDatafile : public QObject {
    Q_OBJECT

public:
    explicit ParamDatafile(Page& page);

    Watched<bool> Shown;
    /// The parameter that the text belongs to; 0 for none.
    Watched<int> Param;
    /// The full name of the file, which need not exist.
    Watched<QString> CurrentDatafile;
    Watched<QString> Text;
    /// The text differs from the file.
    Watched<bool> Modified;
    Watched<DataFolder> DialogFolder;
    /// The seconds last asked for when an envelope was drawn from nothing.
    double EnvelopeLength = 0;

    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    /// The seconds over which the data runs, in whole milliseconds; 0 when that is not known.
    double Length() const;

    /// Shows the file that the parameter names.
    void LoadParamDatafile(int param);
    void ChooseAndOpen();
    void FileDropped(const QString& path);
    void UseDefaultFile();
    /// Makes `path` the parameter's data file.
    void UseFile(const QString& path);

    /// False when the text could not be written.
    bool StoreDatafileChanges();
    /// The parameter's own file among the output cell's data.
    QString ScratchFile() const;
    void SaveOrOverwrite();
    void SaveAs();
    void ScaleTimes();

    void SelectDatafileFolder();
    void SelectProjectFolder();

    /// Says so when there is none.
    bool HasCurrentParam();

signals:
    /// The file was read, written or given up.
    void FileChanged();

private:
    void ParamSelected(int param);
    void ReloadParamDatafiles();
    void Forget();
    void ShowFile(const QString& path);
    void OfferBasicDatafile();
    void OpenParamDatafile(const QString& path);
    /// Writes the text and points the parameter at the file.
    bool WriteTo(const QString& path);
    QString FolderForDialog() const;
    QString TempDataFolder() const;
    QString ProjectFolder() const;
    int OpenFilterIndex() const;

    Page& m_page;
    Dialogs& m_dialogs;
    QString m_projectFolder;
    /// Missing files that the user did not want made; a question is not repeated with every click.
    QSet<QString> m_declined;
    bool m_settingUp = false;
};

/// The processes that make an envelope without an input, whose length therefore has to be asked for.
bool CreatesEnvelope(int processNo);

} // namespace kv
