#pragma once

#include "editors/band/list/Band.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"

namespace kv {

/// The bands in their two parallel forms, and the commands that edit, load and save them.
class BandList {
public:
    explicit BandList(Dialogs& dialogs) : m_dialogs(dialogs) {}

    void Add(const Band& band);
    /// Before the band `selected`, which is -1 when none is.
    void Insert(const Band& band, int selected);
    void Delete(int selected);
    void Clear();

    void Open();
    /// True when both files were written.
    bool Save();
    bool SaveAs(const QString& proposal = "Splidata.bnd");
    /// The file that CDP reads.
    QString CdpFile() const;

    Watched<QStringList> Lines;
    Watched<QString> DataFile;
    QString DataDir;

private:
    bool Accepts(const Band& band);
    void InsertAt(qsizetype position, const Band& band);
    bool Write(const QString& file);

    Dialogs& m_dialogs;
    QStringList m_cdpLines;
};

} // namespace kv
