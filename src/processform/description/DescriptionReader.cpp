/*
 * Turns one process's section of a description file into a ProcessDescription. The file's bytes
 * are decoded, the section's lines are cut out and trimmed, and a SectionParser takes them off one
 * by one as header, modes, parameters and options. The parser does not stop at a fault: it keeps
 * the first, carries on with substitute values, and the half-read description is dropped at the
 * end. Failures are returned as a status with a message for the user.
 */
#include "processform/description/DescriptionReader.h"

#include "platform/files/TextFile.h"
#include "platform/text/TaggedText.h"
#include "platform/text/Text.h"

#include <QStringTokenizer>

#include <climits>
#include <cstdlib>
#include <optional>

namespace kv {

namespace {

constexpr int kEndMark = -99;
constexpr int kValueFieldCount = 14;

/// Four parameters of this process have flags of two letters, the second always "q".
bool HasTwoLetterFlag(int processNo, int param)
{
    constexpr int kProcess = 479;
    return processNo == kProcess && param >= 8 && param <= 11;
}

/// Takes the lines of one section in order and remembers the first thing that is wrong with them.
class SectionParser {
public:
    SectionParser(QStringList lines, int processNo) : m_lines(std::move(lines)), m_processNo(processNo) {}

    ProcessDescription Parse(DescriptionForm form)
    {
        // For example, "[5],-3,2,0,prog,sub,One, two" announces three modes, each a parameter set
        // of its own, two parameters and no options. The title is the rest of the line, commas
        // included: "One, two".
        const QString header = NextLine();
        const int modeField = WholeNumber(header.section(',', 1, 1));
        // INT_MIN has no positive counterpart, so std::abs would overflow; it is turned into 0,
        // which the range check rejects.
        const int modeCount = Count(modeField == INT_MIN ? 0 : std::abs(modeField), 1, kMaxModes, "modes");
        const int paramCount = Count(WholeNumber(header.section(',', 2, 2)), 0, ParamLimit(form), "parameters");
        const int optionCount = Count(WholeNumber(header.section(',', 3, 3)), 0, kMaxOptions, "options");

        ProcessDescription description;
        description.Form = form;
        description.ModeSetCount = modeField < 0 ? modeCount : 1;
        description.Program = header.section(',', 4, 4);
        description.Subprogram = header.section(',', 5, 5);
        description.Title = header.section(',', 6);
        // The three loops draw on the same queue of lines, so their order has to be that of the
        // file.
        for (int mode = 1; mode <= modeCount; ++mode)
            description.Modes << ReadMode(form);
        for (int param = 1; param <= paramCount; ++param)
            description.Params << ReadParam(param);
        for (int option = 1; option <= optionCount; ++option)
            description.Options << ReadNamed<OptionEntry>();
        return description;
    }

    const QString& Fault() const { return m_fault; }

private:
    void Fail(const QString& fault)
    {
        // Later faults are often mere consequences of the first, so only that one is kept.
        if (m_fault.isEmpty())
            m_fault = fault;
    }

    QString NextLine()
    {
        if (!m_lines.isEmpty())
            return m_lines.takeFirst();
        Fail("it has fewer lines than its header announces");
        return {};
    }

    int WholeNumber(const QString& field)
    {
        // A field that is missing or empty fails here too, and the result is then 0.
        bool ok = false;
        const int number = field.toInt(&ok);
        if (!ok)
            Fail("'" + field + "' is not a whole number");
        return number;
    }

    int Count(int count, int least, int most, const QString& what)
    {
        if (count >= least && count <= most)
            return count;
        Fail(QString("it has %1 %2, not %3 to %4").arg(count).arg(what).arg(least).arg(most));
        // With 0 the loops in Parse do not run, so a wrong header cannot start a huge count of
        // reads.
        return 0;
    }

    ModeEntry ReadMode(DescriptionForm form)
    {
        const bool isLong = form == DescriptionForm::Long;
        const QString line = NextLine();
        // The short form has all on one line: "1,Name,Help,1,-2,-99" gives the items 1 and -2. In
        // the long form the description runs to the end of the line and may hold commas, and the
        // items follow on the next line.
        ModeEntry mode{line.section(',', 0, 0), line.section(',', 1, 1), line.section(',', 2, isLong ? -1 : 2), {}};
        for (const QString& field : (isLong ? NextLine() : line.section(',', 3)).split(',')) {
            const int item = WholeNumber(field);
            // Fields after the end mark are not looked at. Without a mark the list ends with the
            // line, but an empty list is a fault, so a mode without parameters needs an entry such
            // as 0.
            if (item == kEndMark)
                break;
            if (item < kEndMark)
                Fail("'" + field + "' is not an item");
            mode.Items << item;
        }
        Count(int(mode.Items.size()), 0, kMaxModeItems, "items in one mode");
        return mode;
    }

    /// The two lines with which parameters and options begin: "-fNAME,short help" and the long help.
    template <typename Entry>
    Entry ReadNamed()
    {
        const QString line = NextLine();
        Entry entry;
        entry.Name = line.section(',', 0, 0);
        if (const qsizetype dash = entry.Name.indexOf('-'); dash >= 0) {
            entry.Flag = entry.Name.mid(dash, 2);
            entry.Name = entry.Name.mid(2);
        }
        entry.ShortHelp = line.section(',', 1);
        entry.LongHelp = NextLine();
        return entry;
    }

    ParamEntry ReadParam(int number)
    {
        auto param = ReadNamed<ParamEntry>();
        // From "-aqNAME" ReadNamed has made the flag "-a" and the name "qNAME"; this moves the
        // letter over, giving "-aq" and "NAME".
        if (HasTwoLetterFlag(m_processNo, number) && !param.Flag.isEmpty()) {
            param.Flag += 'q';
            param.Name = param.Name.mid(1);
        }
        QStringList fields = NextLine().split(',');
        // Missing trailing fields become empty texts, so the indexes up to 13 are valid. Figures
        // that are empty or not numeric read as 0 here without recording a fault.
        fields.resize(kValueFieldCount);
        param.Required = fields[0] != "0";
        param.Kind = ParamKind(fields[1].toInt());
        param.SliderType = fields[2].toInt();
        param.SliderMin = fields[3].toInt();
        param.SliderMax = fields[4].toInt();
        param.SliderPos = fields[5].toInt();
        param.Scaled = fields[6] != "0";
        param.Decimals = fields[7].toInt();
        param.Low = fields[8];
        param.Reference = fields[9];
        param.High = fields[10];
        param.Default = fields[11];
        param.SliderHigh = fields[12];
        param.Example = fields[13];
        return param;
    }

    QStringList m_lines;
    int m_processNo;
    QString m_fault;
};

LoadedDescription Failure(LoadedDescription::Status status, const QString& what)
{
    return {status, what + ". Cannot run process", {}};
}

} // namespace

QStringList FindProcessSection(const QString& text, int processNo)
{
    const qsizetype tag = text.indexOf(TagOf(processNo));
    if (tag < 0)
        return {};
    QStringList section;
    // When the tag is on the very first line, lastIndexOf gives -1 and the section starts at 0.
    // Trimming also removes the carriage return of Windows line ends, so such a blank line still
    // ends the section.
    for (const QStringView line : QStringTokenizer(QStringView(text).mid(text.lastIndexOf('\n', tag) + 1), u'\n')) {
        if (line.trimmed().isEmpty())
            break;
        section << line.trimmed().toString();
    }
    return section;
}

LoadedDescription ParseProcessDescription(const QString& text, int processNo, DescriptionForm form)
{
    const QStringList section = FindProcessSection(text, processNo);
    if (section.isEmpty())
        return Failure(LoadedDescription::Status::NoSection, "Parameter data not found");
    SectionParser parser(section, processNo);
    ProcessDescription description = parser.Parse(form);
    // Only meaningful after Parse. Lines left over after the last option are not a fault.
    if (!parser.Fault().isEmpty()) {
        return Failure(LoadedDescription::Status::Malformed,
                       QString("The description of process %1 in %2 is malformed:\n%3")
                           .arg(QString::number(processNo), DescriptionFileName(form), parser.Fault()));
    }
    return {LoadedDescription::Status::Found, {}, std::move(description)};
}

LoadedDescription LoadProcessDescription(const QString& batFolder, int processNo)
{
    const DescriptionForm form = DescriptionKind(processNo);
    // The name is appended directly, so the folder has to end with a separator.
    const QString path = batFolder + DescriptionFileName(form);
    const std::optional<QByteArray> bytes = ReadBytes(path);
    if (!bytes)
        return Failure(LoadedDescription::Status::NoFile, "File " + path + " not found");
    return ParseProcessDescription(DecodeText(*bytes), processNo, form);
}

} // namespace kv
