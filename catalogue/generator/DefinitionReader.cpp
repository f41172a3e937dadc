/*
 * Turns definition files into finished processes in two passes. The first splits the files into
 * blocks, one for each "process" or "shared" line; the second resolves each block on demand, so a
 * block can draw on one that is defined later or in another file. Each block is read once and its
 * result is kept for others to copy. Shared blocks serve only as sources, while process blocks are
 * completed and checked before they are returned. Faults are collected rather than thrown, so the
 * code has to cope with incomplete lines after reporting them.
 */
#include "catalogue/generator/DefinitionReader.h"

#include "catalogue/generator/ItemReader.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace kv::catalogue {

namespace {

// A page has fewer buttons and working check boxes than its tables have room for.
constexpr int kModeButtons = 16;

int OptionLimit(DescriptionForm form)
{
    return form == DescriptionForm::Long ? 6 : 8;
}

/// A `process` or `shared` line with the lines under it, and what they come to.
struct Block {
    // Reading marks a block whose lines are still being worked through; meeting it again in that
    // state means that the definitions form a circle.
    enum class State { Unread, Reading, Read };

    SourceLine Head;
    QString Family;
    QList<SourceLine> Body;
    State Progress = State::Unread;
    Process Result;
    // The words of the "command" line after the first two, kept for the mode that Complete makes
    // up when none is defined.
    QString SoleModeWords;
};

/// Replaces the item of the same key, or appends.
template <typename T>
void Put(QList<T>& items, int number, const T& item)
{
    // Replacing in place keeps the item's number, so a process that redefines an inherited
    // parameter leaves the numbering of the others alone.
    if (number > 0)
        items[number - 1] = item;
    else
        items << item;
}

class Reader {
public:
    Reader(const QStringList& examples, Faults& faults) : m_examples(examples), m_faults(faults) {}

    void AddFile(const QString& name, const QString& text)
    {
        Block* block = nullptr;
        for (const SourceLine& line : SplitSource(name, text)) {
            m_faults.Require(!line.Rest.contains('['), line, "'[' would be taken for the start of a tag");
            if (line.Keyword == "process" || line.Keyword == "shared") {
                // Processes and shared blocks live in one map under their first word, so a shared
                // block cannot reuse a process number.
                const auto [place, added] = m_blocks.try_emplace(line.Words.value(0));
                block = &place->second;
                // The message needs the place of the earlier block, so it comes before the reset.
                // After a duplicate, the later definition replaces the earlier one.
                m_faults.Require(added, line, place->first + " is already defined at " + block->Head.Place);
                *block = Block();
                block->Head = line;
                block->Family = QFileInfo(name).completeBaseName();
            } else if (m_faults.Require(block != nullptr, line, "the line belongs to no process")) {
                block->Body << line;
            }
        }
    }

    QMap<int, Process> Processes()
    {
        QMap<int, Process> processes;
        for (auto& [key, block] : m_blocks) {
            // Does nothing if another block has already drawn on this one.
            Read(block);
            if (block.Head.Keyword != "process")
                continue;
            const Process process = Complete(block);
            CheckNames(process, block.Head);
            CheckPage(process, block.Head);
            processes[process.Number] = process;
        }
        return processes;
    }

private:
    void Read(Block& block)
    {
        if (block.Progress != Block::State::Unread)
            return;
        block.Progress = Block::State::Reading;
        QSet<QString> seen;
        for (const SourceLine& line : block.Body) {
            // The keyword is noted only after its line has been read, so the first line of a kind
            // still counts as the first.
            ReadLine(line, block, !seen.contains(line.Keyword));
            seen << line.Keyword;
        }
        block.Progress = Block::State::Read;
    }

    void ReadLine(const SourceLine& line, Block& block, bool firstOfItsKind)
    {
        Process& process = block.Result;
        const QString& keyword = line.Keyword;
        if (keyword == "like") {
            Inherit(line, block);
        } else if (keyword == "use") {
            Borrow(line, process);
        } else if (keyword == "menu") {
            process.ModeCaptions[line.Words.value(0).toInt()] = line.Fields.value(0);
        } else if (keyword == "hint") {
            process.Hint = line.Rest;
        } else if (keyword == "help") {
            // The first own help line drops inherited help and later ones add to it: after "like"
            // a process with three help lines, two own lines leave two, not five. Modes follow the
            // same rule.
            process.Help = (firstOfItsKind ? QStringList() : process.Help) << line.Rest;
        } else if (keyword == "command") {
            process.Command = line.Words.mid(0, 2);
            block.SoleModeWords = line.Words.mid(2).join(' ');
        } else if (keyword == "program") {
            process.ShownProgram = line.Rest;
        } else if (keyword == "everymode") {
            process.EveryMode = true;
        } else if (keyword == "mode") {
            process.Modes = (firstOfItsKind ? QList<Mode>() : process.Modes) << ReadMode(line);
        } else if (keyword == "param") {
            const Param param = ReadParam(line, m_faults);
            m_faults.Require(param.Example.isEmpty() || m_examples.contains(param.Example), line,
                             "there is no example " + param.Example);
            Put(process.Params, process.ParamNumber(param.Key), param);
        } else if (keyword == "unused") {
            // An empty parameter takes up a number, so that those after it keep their positions.
            process.Params << Param();
        } else if (keyword == "option") {
            const Item option = ReadOption(line, m_faults);
            Put(process.Options, process.OptionNumber(option.Key), option);
        } else {
            m_faults.Add(line, "unknown keyword '" + keyword + "'");
        }
    }

    Mode ReadMode(const SourceLine& line)
    {
        const QStringList& fields = line.Fields;
        // The size is tested before the fields are indexed. Below, value() yields empty strings
        // where fields are lacking, so reading can go on after the fault.
        m_faults.Require(!line.Words.isEmpty() && fields.size() == 3 && !fields[0].isEmpty() && !fields[2].isEmpty(),
                         line, "a mode has its words, a name, its items and a description");
        const QString words = line.Words.join(' ');
        // A lone "-" stands for a mode that adds no words to the command.
        return {words == "-" ? QString() : words, fields.value(0), fields.value(1).split(' ', Qt::SkipEmptyParts),
                fields.value(2)};
    }

    // Finds the block that a line refers to and reads it to the end first. Returns null, with a
    // fault added, if the name is unknown or the block is still being read, as when a block names
    // itself.
    const Block* Source(const SourceLine& line)
    {
        const auto found = m_blocks.find(line.Words.value(0));
        if (!m_faults.Require(found != m_blocks.end(), line, "'" + line.Words.value(0) + "' is not defined"))
            return nullptr;
        Block& source = found->second;
        if (!m_faults.Require(source.Progress != Block::State::Reading, line, "the definitions go round in a circle"))
            return nullptr;
        Read(source);
        return &source;
    }

    void Inherit(const SourceLine& line, Block& block)
    {
        // The assignment below replaces the whole result, so anything read before it would be
        // lost.
        m_faults.Require(line.Place == block.Body.first().Place, line, "'like' comes first");
        if (const Block* source = Source(line)) {
            block.Result = source->Result;
            // The menu captions and the hint describe the source process itself and are not passed
            // on.
            block.Result.ModeCaptions.clear();
            block.Result.Hint.clear();
            block.SoleModeWords = source->SoleModeWords;
        }
    }

    // Without keys it appends the source's whole lists, unused slots included. With keys it takes
    // just those items, and each replaces an item of the same key that is already there.
    void Borrow(const SourceLine& line, Process& process)
    {
        const Block* block = Source(line);
        if (!block)
            return;
        const Process& source = block->Result;
        if (line.Words.size() == 1) {
            process.Params << source.Params;
            process.Options << source.Options;
        }
        for (const QString& key : line.Words.mid(1)) {
            if (const int param = source.ParamNumber(key))
                Put(process.Params, process.ParamNumber(key), source.Params[param - 1]);
            else if (const int option = source.OptionNumber(key))
                Put(process.Options, process.OptionNumber(key), source.Options[option - 1]);
            else
                m_faults.Add(line, line.Words.first() + " has no '" + key + "'");
        }
    }

    static Process Complete(const Block& block)
    {
        // Works on a copy, so the block's result stays as other blocks see it.
        Process process = block.Result;
        process.Number = block.Head.Words.value(0).toInt();
        process.Name = block.Head.Words.mid(1).join(' ');
        process.Caption = block.Head.Fields.value(0);
        process.Family = block.Family;
        const bool hasItems = !process.Params.isEmpty() || !process.Options.isEmpty();
        // A process with a command or items but no modes gets a single mode that takes everything:
        // "command a b c" with a parameter "gain" gives the words "c" and the item "gain". With
        // neither, the list stays empty and no page section is written.
        if (process.Modes.isEmpty() && (hasItems || !process.Command.isEmpty())) {
            // Summary falls back on the caption if there is no hint, so the caption must be set by
            // now.
            Mode sole{block.SoleModeWords, process.Name, {}, process.Summary()};
            for (const Param& param : process.Params) {
                if (!param.Unused())
                    sole.Items << param.Key;
            }
            for (const Item& option : process.Options)
                sole.Items << option.Key;
            process.Modes << sole;
        }
        return process;
    }

    void CheckNames(const Process& process, const SourceLine& head)
    {
        static const QRegularExpression folderName("^[A-Za-z0-9][A-Za-z0-9_-]{0,15}$");
        m_faults.Require(process.Number > 0 && !process.Caption.isEmpty() && !process.Help.isEmpty(), head,
                         "a process has a number, a caption and help");
        m_faults.Require(folderName.match(process.Name).hasMatch(), head,
                         "'" + process.Name + "' cannot be a short name");
        // Names are compared in lower case because the reference pages use the lower-case name as
        // their file name.
        const auto [first, added] = m_namePlaces.try_emplace(process.Name.toLower(), head.Place);
        m_faults.Require(added, head, "the short name " + process.Name + " is taken at " + first->second);
    }

    void CheckPage(const Process& process, const SourceLine& head)
    {
        const DescriptionForm form = DescriptionKind(process.Number);
        m_faults.Require(process.Params.size() <= ParamLimit(form), head, "more parameters than its page can hold");
        m_faults.Require(process.Options.size() <= OptionLimit(form), head, "more options than its page can hold");
        m_faults.Require(process.Modes.size() <= kModeButtons, head, "more modes than its page can hold");
        for (const Mode& mode : process.Modes) {
            for (const QString& key : mode.Items) {
                // Exactly one of the two must hold: a key that names nothing fails, and so does
                // one that names both a parameter and an option.
                m_faults.Require((process.ParamNumber(key) > 0) != (process.OptionNumber(key) > 0), head,
                                 "mode '" + mode.Name + "': '" + key + "' must name one parameter or option");
            }
        }
    }

    // A reference, so the list has to outlive the reader; in ReadDefinitions both last for the
    // call.
    const QStringList& m_examples;
    Faults& m_faults;
    // Walked in the order of the texts, so "10" comes before "9"; the returned map sorts by
    // number.
    std::map<QString, Block> m_blocks;
    std::map<QString, QString> m_namePlaces;
};

} // namespace

QMap<int, Process> ReadDefinitions(const QMap<QString, QString>& files, const QStringList& examples, Faults& faults)
{
    Reader reader(examples, faults);
    for (const QString& name : files.keys())
        reader.AddFile(name, files[name]);
    return reader.Processes();
}

} // namespace kv::catalogue
