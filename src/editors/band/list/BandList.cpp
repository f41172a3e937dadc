/*
 * Keeps each band as two lines of text, one for display and one for CDP, in two lists that must
 * stay the same length and order. An edit changes both at the same index, and m_cdpLines goes
 * first so that whoever watches Lines finds them in step. On disk the lists are a data file and
 * its twin with the extension .SPL. Open rebuilds the CDP lines when the twin does not fit, and
 * Save and SaveAs both end in Write.
 */
#include "editors/band/list/BandList.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"

namespace kv {
namespace {

const QString kFilter = "Band Files (*.bnd)|*.bnd|Text Files (*.txt)|*.txt|Any files (*.*)|*.*";

QString TwinOf(const QString& file)
{
    return ResolveStoredPath(WithExtension(file, ".SPL"));
}

// Blank lines are dropped, because Open compares line counts and pairs the two files by index.
QStringList BandLinesOf(const QString& file)
{
    QStringList lines = LinesOf(file);
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

} // namespace

bool BandList::Accepts(const Band& band)
{
    const QStringList faults = CheckBandInput(band);
    for (const QString& fault : faults)
        m_dialogs.Error(fault);
    return faults.isEmpty();
}

// A position equal to the size appends, which is how Add uses it.
void BandList::InsertAt(qsizetype position, const Band& band)
{
    QStringList lines = Lines();
    lines.insert(position, DisplayLine(band));
    m_cdpLines.insert(position, CdpLine(band));
    Lines = lines;
}

void BandList::Add(const Band& band)
{
    if (Accepts(band))
        InsertAt(Lines().size(), band);
}

void BandList::Insert(const Band& band, int selected)
{
    if (!Accepts(band))
        return;
    if (Lines().isEmpty()) {
        m_dialogs.Note("List is empty.\nPlease click ADD BAND instead");
    } else if (selected < 0) {
        m_dialogs.Inform("First click on the line ONE BELOW where you want to Insert a new line. \n"
                         "Then click \"INSERT\". Click \"ADD\" to insert a line at the bottom");
    } else {
        InsertAt(selected, band);
    }
}

void BandList::Delete(int selected)
{
    QStringList lines = Lines();
    // The index is tested before lines[selected] is read, so -1 ends here without a question.
    if (selected < 0 || !m_dialogs.Confirm("Remove: " + lines[selected] + "?"))
        return;
    lines.removeAt(selected);
    m_cdpLines.removeAt(selected);
    Lines = lines;
}

// Forgetting the file name as well makes the next Save ask for one. The files on disk stay.
void BandList::Clear()
{
    m_cdpLines.clear();
    Lines = QStringList();
    DataFile = QString();
}

void BandList::Open()
{
    const QString file = m_dialogs.OpenFile({.Folder = DataDir, .Filter = kFilter});
    if (file.isEmpty())
        return;
    const QStringList lines = BandLinesOf(file);
    QStringList cdpLines = BandLinesOf(TwinOf(file));
    // Only the counts are compared. With 5 display lines and 4 in the twin, all 5 CDP lines are
    // made anew.
    if (cdpLines.size() != lines.size()) {
        cdpLines.clear();
        for (const QString& line : lines) {
            const std::optional<Band> band = BandOfDisplayLine(line);
            if (!band) {
                m_dialogs.Error("This line of " + FileNameOnly(file) + " is not a band:\n" + line);
                // Nothing has been assigned yet, so a bad line leaves the present bands as they
                // were.
                return;
            }
            cdpLines << CdpLine(*band);
        }
        m_dialogs.Warn("No CDP-format file associated with this Data. Save again to create one.");
    }
    m_cdpLines = cdpLines;
    Lines = lines;
    DataFile = file;
}

bool BandList::Save()
{
    // An existing file is overwritten without a question. Otherwise only the name is proposed, so
    // "takes" becomes "takes.bnd" in the dialog.
    if (FileExists(DataFile()))
        return Write(DataFile());
    const QString name = FileNameOnly(DataFile());
    return name.isEmpty() ? SaveAs() : SaveAs(ExtensionOf(name).isEmpty() ? name + ".bnd" : name);
}

bool BandList::SaveAs(const QString& proposal)
{
    const QString file =
        m_dialogs.SaveFile({.Folder = DataDir, .Filter = kFilter, .FileName = proposal, .DefaultExt = ".bnd"});
    // Replacing a band file includes its twin; a twin on its own is somebody else's.
    const bool twinIsOurs = FileExists(file) || LowerExtensionOf(file) == ".spl";
    // A cancelled dialog stops at the first test. A .spl name skips the question about the twin,
    // since Write turns it down.
    return !file.isEmpty() && (twinIsOurs || m_dialogs.MayOverwrite(TwinOf(file))) && Write(file);
}

bool BandList::Write(const QString& file)
{
    if (LowerExtensionOf(file) == ".spl") {
        m_dialogs.Warn("File Extension \".SPL\" reserved for use by Kelvarinote.\nSave again with different Extn.");
        return false;
    }
    // DataFile changes only after both files are written, so a failure leaves the earlier name in
    // place.
    if (!m_dialogs.Check(WriteLines(file, Lines())) || !m_dialogs.Check(WriteLines(TwinOf(file), m_cdpLines)))
        return false;
    DataFile = file;
    return true;
}

QString BandList::CdpFile() const
{
    return TwinOf(DataFile());
}

} // namespace kv
