/*
 * Keeps the folder, name and extension under which a process writes its output, and judges whether
 * that would replace a file. SetOutfilePanel takes folder and name from the table of proposals,
 * and ExpectType sets the extension for the current mode. The user's changes then come through
 * SetName, ChooseExtension and ChooseFolder. OutfilePath joins the three parts, and WouldOverwrite
 * tests the result on disk.
 */
#include "processform/page/OutputFile.h"

#include "platform/files/Paths.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"

namespace kv {

namespace {

enum class Place { Temp, UserData };
// Decides whether the page offers the name. With Never, the folder and name are still filled in
// and OutfilePath still returns them, but Offered stays false and WouldOverwrite is false with it.
enum class Named { Always, UnlessOnGrid, Never };

struct Proposal {
    ProcessSet Processes;
    const char* Name;
    Place Folder = Place::Temp;
    Named When = Named::Always;
};

// Shorthand for rows whose output needs a name only when it does not go to the grid.
constexpr Proposal OffGrid(ProcessSet processes, const char* name)
{
    return {processes, name, Place::Temp, Named::UnlessOnGrid};
}

constexpr Proposal kProposals[] = {
    {"80", "~octvu"},
    {"81", "~peakamp"},
    {"82", "~peakfrq"},
    {"83", "~specprint"},
    {"86", "~hmcamps"},
    {"146", "~findgrns"},
    {"235", "prtsnd"},
    {"305", "recsf"},
    {"2251", "~maxirpt"},
    {"84", "peaks", Place::UserData},
    {"85", "peaksfile", Place::UserData, Named::UnlessOnGrid},
    {"189", "bankfreqs", Place::UserData},
    {"304", "earlyref", Place::UserData},
    {"315", "dshift", Place::UserData},
    {"1492", "graintimes", Place::UserData},
    {"1772-1777", "transit", Place::UserData},
    {"1841", "mchmix", Place::UserData},
    {"1842", "panorama", Place::UserData},
    {"1843-1846", "tangent", Place::UserData},
    {"1892", "filtrand", Place::UserData},
    {"1962", "sinedata", Place::UserData},
    {"2165", "onsetsMC", Place::UserData},
    {"2166", "onsets", Place::UserData},
    {"2302", "peaktimes", Place::UserData},
    {"2851", "specanal2", Place::UserData},
    {"4802", "fturanal", Place::UserData},
    {"4810", "spectfmt", Place::UserData},
    {"4820", "specvu", Place::UserData},
    OffGrid("87", "multimorph"),
    OffGrid("95", "slice"),
    OffGrid("164", "tgrid"),
    OffGrid("172", "inbetw"),
    OffGrid("173", "inbetwz"),
    OffGrid("216", "gatextr"),
    OffGrid("218", "zxtract"),
    OffGrid("471", "perm"),
    OffGrid("1182", "cyccut"),
    OffGrid("2062", "packet"),
    OffGrid("2081", "mzcut"),
    OffGrid("2091", "mcut"),
    OffGrid("2092", "envcut"),
    OffGrid("2102", "syll"),
    OffGrid("2103", "cantor"),
    OffGrid("2132", "rcuts"),
    OffGrid("2133", "rchunks"),
    OffGrid("2181", "partition"),
    OffGrid("2182", "isolate"),
    OffGrid("2218", "repair"),
    OffGrid("2480, 2481", "hfchords"),
    OffGrid("2754", "shrink"),
    {"2303", "~start", Place::Temp, Named::Never},
    {"2392", "addsynth", Place::Temp, Named::Never},
};

/// Processes that write a type of file under another extension than its usual one.
struct OtherExtension {
    ProcessSet Processes;
    FileType Type;
    const char* Extension;
};

// The type has to match as well as the process: 48 gives ".ana" for Pitch, but any other type it
// writes keeps its usual extension.
constexpr OtherExtension kOtherExtensions[] = {
    {"48", FileType::Pitch, ".ana"},
    {"49", FileType::Breakpoint, ".ana"},
    {"1501", FileType::Breakpoint, ".env"},
    {"1772-1777, 1841-1846", FileType::Mix, ".mmx"},
};

// Where browsing starts is separate from the folder proposed: process 80 proposes the temporary
// folder, yet its folder dialog opens in the user's.
constexpr ProcessSet kBrowsesFromUserData{"80-83, 146, 189, 235, 304, 315, 437, 1492, 1772-1777, 1892, 1962, 2165, "
                                          "2166, 2220-2225, 2251, 2302, 2851, 4802, 4810, 4820"};
constexpr ProcessSet kTakesBareName{"2372"};

// The exchange works one way. ".aif" may stand in for an expected ".wav", but ".wav" is not
// accepted where ".aif" is expected.
bool IsAlternative(const QString& extension, const QString& expected, int processNo)
{
    return (expected == ".wav" && extension == ".aif") ||
           (expected == ".txt" && (extension == ".mix" || extension == ".mmx")) ||
           (processNo == process::CreateEnvelope && extension == ".evl") ||
           (processNo == process::CreateEnvelopeFile && (extension == ".env" || extension == ".brk"));
}

} // namespace

void OutputFile::SetOutfilePanel()
{
    // A process without a row gets the temporary folder, an empty name and no offer.
    const Proposal* proposal = RowOfProcess(kProposals, m_setup.ProcessNo);
    m_folder = proposal && proposal->Folder == Place::UserData ? m_folders.UserDir : m_folders.TempDir;
    m_name = proposal ? proposal->Name : "";
    Offered = proposal &&
              (proposal->When == Named::Always || (proposal->When == Named::UnlessOnGrid && !m_setup.OutputsToGrid));
}

void OutputFile::ExpectType(FileType type)
{
    const OtherExtension* other = RowOfProcess(kOtherExtensions, m_setup.ProcessNo);
    m_expectedExtension = other && other->Type == type ? other->Extension : ExtensionOfFileType(type);
    // An extension the user chose earlier is dropped here, since it may not suit the type that the
    // new mode writes.
    m_extension = m_expectedExtension;
    if (type == FileType::None)
        m_name = "";
}

void OutputFile::SetName(const QString& name)
{
    // For the processes that take a bare name, "Take.One.wav" is cut at its first dot and becomes
    // "take". A name without a dot keeps its capitals, and other processes keep the text just as
    // given, folder included.
    const QString bare = FileNameOnly(name);
    if (kTakesBareName.Contains(m_setup.ProcessNo))
        m_name = bare.contains('.') ? bare.section('.', 0, 0).toLower() : bare;
    else
        m_name = name;
}

bool OutputFile::ChooseExtension(const QString& extension)
{
    if (extension != m_expectedExtension && !IsAlternative(extension, m_expectedExtension, m_setup.ProcessNo)) {
        m_voice.Tell(BoxKind::Error, "File extension does not match expected type");
        return false;
    }
    m_extension = extension;
    return true;
}

void OutputFile::ChooseFolder()
{
    const QString start = kBrowsesFromUserData.Contains(m_setup.ProcessNo) ? m_folders.UserDir : m_folders.TempDir;
    const QString folder = m_voice.Boxes.SelectFolder({"Select new folder for Outfile", start});
    if (folder.isEmpty())
        return;
    // This has to come before the test below, which reads the new folder through OutfilePath. The
    // warning does not undo the choice.
    m_folder = AsFolder(folder);
    if (WouldOverwrite())
        m_voice.Tell(BoxKind::Warning, "Outfile already exists. Please rename",
                     "Message:  Outfile already exists. Please rename");
}

QString OutputFile::OutfilePath() const
{
    // The parts are joined without a separator, so m_folder must end in one. The expected
    // extension is tested rather than the chosen one, as it tells whether the mode writes a file
    // at all.
    return m_expectedExtension.isEmpty() || m_name().isEmpty() ? QString() : m_folder() + m_name() + m_extension();
}

bool OutputFile::WouldOverwrite() const
{
    const Proposal* proposal = RowOfProcess(kProposals, m_setup.ProcessNo);
    // A report counts as scratch only while name and folder are both as proposed. "~octvu" of
    // process 80 may be replaced silently in the temporary folder, but not once it is moved or
    // renamed, and "prtsnd" of 235 lacks the tilde and is always checked.
    const bool scratch =
        proposal && m_name() == proposal->Name && m_name().startsWith('~') && m_folder() == m_folders.TempDir;
    return Offered() && !scratch && FileExists(OutfilePath());
}

} // namespace kv
