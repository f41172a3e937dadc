/*
 * Reads a catalogue folder and writes the generated files into an output folder. Faults in the
 * catalogue are printed together and end the run before anything is written; a file that cannot be
 * written ends it at once, leaving those written before it in place.
 */
#include "catalogue/generator/CatalogueReader.h"
#include "catalogue/generator/Writers.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

#include <QTextStream>

using namespace kv;
using namespace kv::catalogue;

namespace {

Outcome Write(const QString& path, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A file that already holds these bytes is not rewritten, so its modification time stays and
    // whatever depends on it does not look out of date.
    if (ReadBytes(path) == bytes)
        return Outcome::Success();
    EnsureFolder(FolderOf(path));
    return WriteBytes(path, bytes);
}

int Fail(const QString& text)
{
    QTextStream(stderr) << text << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Fail("usage: generate-catalogue CATALOGUE-FOLDER OUTPUT-FOLDER");

    Faults faults;
    const Catalogue catalogue = ReadCatalogue(LoadSources(AsFolder(QString::fromLocal8Bit(argv[1]))), faults);
    if (!faults.Lines().isEmpty())
        return Fail(faults.Lines().join('\n'));

    const QString output = AsFolder(QString::fromLocal8Bit(argv[2]));
    for (const Files& files : {WritePages(catalogue), WriteTables(catalogue), WriteReference(catalogue)}) {
        for (const QString& name : files.keys()) {
            if (const Outcome written = Write(output + name, files[name]); !written)
                return Fail(written.Error);
        }
    }
    return 0;
}
