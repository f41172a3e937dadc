#include "processform/preview/RunSignature.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "processform/page/Page.h"
#include "runengine/scripts/ScriptText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

namespace kv {
namespace {

/// The word, or if it names a copied data file (perhaps after a flag), the flag and a digest of the data.
QString WordSignature(const QString& word, const QString& tempDir)
{
    const qsizetype name = word.indexOf('~');
    const std::optional<QByteArray> data = name < 0 ? std::nullopt : ReadBytes(tempDir + word.mid(name));
    return data ? word.left(name) + QCryptographicHash::hash(*data, QCryptographicHash::Sha1).toHex() : word;
}

/// Cells are cleared and filled again, so the name of an input does not tell which sound it is.
QString InputSignature(const QString& path)
{
    const QFileInfo file(path);
    return QString("%1 %2 ").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch()) + path;
}

} // namespace

QStringList RunSignature(const Page& page, const QList<ComStrRec>& commands)
{
    const FormSetup& setup = page.Setup;
    const QString& tempDir = page.Folders.TempDir;

    QStringList signature{InputSignature(setup.Infile)};
    for (const QString& name : TokenizeCommandLine(setup.Infile2))
        signature << InputSignature(IsAbsolutePath(name) ? name : tempDir + name);
    if (setup.UseLoopPoints)
        signature << "selection" << setup.LoopStart << setup.LoopEnd;
    if (setup.OfferBalance && page.Switches.BalanceOutput())
        signature << "balance";

    for (const ComStrRec& command : commands) {
        signature << QString::number(command.ProcessNo) << QString::number(command.Mode) << command.Program;
        for (const QString& word : TokenizeCommandLine(command.Flags + ' ' + command.Params))
            signature << WordSignature(word, tempDir);
    }
    return signature;
}

} // namespace kv
