/*
 * Carries out the batch commands that work on files and folders. FindFileCommand picks a function
 * from a table; it usually sorts its arguments with Operands, lets Check reject bad ones, turns
 * names into paths and returns an error level, which is 0 for success except in Robocopy with its
 * own scale. Copying and moving go through CopyFiles and MoveFile, which print their own failures.
 * Code that changes a folder must call ForgetListings afterwards, because name lookups rely on
 * remembered listings.
 */
#include "platform/batch/FileCommands.h"

#include "platform/batch/FileNames.h"
#include "platform/batch/Text.h"
#include "platform/batch/Words.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <utility>

namespace kv::batch {
namespace {

using Paths = std::vector<fs::path>;

/// A command's words, sorted into switches and names.
class Operands {
public:
    /// `known` lists the command's switches in lower case, each between slashes: "/s/q/".
    Operands(const Invocation& call, std::string_view known, std::string_view separators = kSeparators)
    {
        for (Word& word : SplitWords(call.Arguments, separators)) {
            if (!TakeSwitches(word.Raw, known))
                Names.push_back(std::move(word));
        }
    }

    bool Has(const std::string& name) const { return m_switches.contains(name); }

    /// Says what is wrong unless there are so many names, none of them empty or an unknown switch.
    bool Check(const Invocation& call, size_t least, size_t most = SIZE_MAX) const
    {
        // A leftover such as "/x" is taken for a mistyped switch if it has one slash, at most
        // three characters after it and no file of that name, so "/tmp" passes where it exists.
        // The level from Error is negated, so it has to be nonzero for Check to fail.
        for (const Word& name : Names) {
            if (name.Raw.starts_with('/') && name.Raw.rfind('/') == 0 && name.Raw.size() <= 4 && !Exists(name.Text))
                return !call.Error("Invalid switch - " + name.Raw);
        }
        if (Names.size() < least || Names.size() > most || std::ranges::count(Names, "", &Word::Text) > 0)
            return !call.Error("The syntax of the command is incorrect:" + std::string(call.Arguments));
        return true;
    }

    std::vector<Word> Names;

private:
    /// "/s/q" is two switches, but only if the command knows both: anything else is an absolute path.
    bool TakeSwitches(const std::string& raw, std::string_view known)
    {
        if (!raw.starts_with('/') || raw.ends_with('/'))
            return false;
        // Gathered apart and merged only once all parts are known, so that "/s/tmp" stays a name
        // without leaving "s" switched on.
        std::set<std::string> found;
        for (const Word& part : SplitWords(raw, "/")) {
            // A value after a colon is dropped: "/r:3" counts as "r". The slashes put around the
            // name keep "mov" from being found inside "/move/".
            const std::string name = Lower(part.Raw.substr(0, part.Raw.find(':')));
            if (known.find('/' + name + '/') == std::string_view::npos)
                return false;
            found.insert(name);
        }
        m_switches.merge(found);
        return true;
    }

    std::set<std::string> m_switches;
};

int NotFound(const Invocation& call, const Word& name)
{
    return call.Complain("Could not find " + name.Text);
}

// Gives 0 when there is no error, so callers can run it after a step unconditionally and join the
// levels with "|=".
int Report(const Invocation& call, const std::string& action, const fs::path& path, const std::error_code& error)
{
    return error ? call.Error("Cannot " + action + " " + path.string() + ": " + error.message()) : 0;
}

/// With nobody to answer, the answer is no.
bool Confirm(const Invocation& call, const Word& name)
{
    call.Print(name.Text + ", Are you sure (Y/N)?");
    return Lower(ReadLine(call.Io.In).value_or("")).starts_with('y');
}

// If the comparison fails, as it does for a missing path, the files count as different.
bool IsSameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// Unlike IsFolder this does not follow links, so a recursion that asks it stays within its tree
// and cannot run in circles.
bool IsRealFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

/// A trailing slash would make a link stand for the folder behind it.
fs::path WithoutTrailingSlash(const fs::path& path)
{
    // In "dir/" the last part is empty, so has_filename is false and parent_path gives "dir".
    return path.has_filename() ? path : path.parent_path();
}

bool NamesFolder(const Word& word)
{
    return !word.HasWildcards() && IsFolder(Locate(word.Text));
}

/// The files that a word names; a folder stands for the files in it.
Paths FilesOf(const Word& word)
{
    if (word.HasWildcards()) {
        Paths files = Matches(word);
        std::erase_if(files, IsFolder);
        return files;
    }
    // A missing name is looked for without regard to case, which reads the whole folder: once is enough.
    const fs::path found = Locate(word.Text);
    if (!IsFolder(found))
        return Exists(found) ? Paths{found} : Paths();
    // Only the folder itself is read, not its subfolders.
    Paths files = ListFolder(found);
    std::erase_if(files, IsFolder);
    return files;
}

// In a folder the file keeps its name. Otherwise a mask that differs from the plain name is the
// sign of wildcards, which are filled from the source's name: "a.txt" with "*.bak" becomes
// "a.bak".
fs::path TargetFor(const fs::path& source, const Word& target)
{
    if (NamesFolder(target))
        return Locate(target.Text) / source.filename();
    fs::path path = LocateNew(target.Text);
    if (MaskOf(target) != path.filename().native())
        path.replace_filename(ApplyMask(source.filename().native(), MaskOf(target)));
    return path;
}

std::error_code Concatenate(const Paths& sources, const fs::path& target)
{
    std::ofstream out(target, std::ios::binary);
    for (const fs::path& source : sources) {
        std::ifstream in(source, std::ios::binary);
        if (!in)
            return std::make_error_code(std::errc::permission_denied);
        // Inserting an empty stream buffer would set the fail bit of the output, and one empty
        // source would spoil the whole copy.
        if (in.peek() != std::ifstream::traits_type::eof())
            out << in.rdbuf();
    }
    // Closing flushes, so a full disk shows up in the state tested next. A target that could not
    // be opened is noticed there too.
    out.close();
    return out ? std::error_code() : std::make_error_code(std::errc::io_error);
}

/// The target is replaced only by a whole copy, which is writable even when its source is not.
int CopyFiles(const Invocation& call, const Paths& sources, const fs::path& target)
{
    // Only a single source is compared. When files are joined, the target may be one of them,
    // since it is read in full before the rename replaces it.
    if (sources.size() == 1 && IsSameFile(sources.front(), target))
        return call.Complain("The file cannot be copied onto itself.");
    // Lies in the target's own folder so that the rename stays within one file system and can
    // replace the target in one step. Remains of an earlier copy are overwritten.
    const fs::path partial = target.parent_path() / "~copying.part";
    std::error_code error;
    if (sources.size() == 1)
        fs::copy_file(sources.front(), partial, fs::copy_options::overwrite_existing, error);
    else
        error = Concatenate(sources, partial);
    // Kept apart from `error` so that a successful clean-up does not wipe out the failure that
    // Report has to print.
    std::error_code ignored;
    fs::permissions(partial, fs::perms::owner_write, fs::perm_options::add, ignored);
    if (!error)
        fs::rename(partial, target, error);
    if (error)
        fs::remove(partial, ignored);
    ForgetListings();
    return Report(call, "copy to", target, error);
}

int MoveFile(const Invocation& call, const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::rename(source, target, error);
    // A rename cannot cross file systems, so a file is copied and its source removed, while a
    // folder keeps the error and is reported. If the copy fails, the source stays and CopyFiles
    // has printed why. The removal also resets the error left by the rename.
    if (error == std::errc::cross_device_link && !IsFolder(source)) {
        if (CopyFiles(call, {source}, target) != 0)
            return 1;
        fs::remove(source, error);
    }
    ForgetListings();
    return Report(call, "move", source, error);
}

int PrintCount(const Invocation& call, size_t done, size_t wanted, const std::string& verb)
{
    call.Print("        " + std::to_string(done) + " file(s) " + verb + ".");
    return done == wanted ? 0 : 1;
}

int ChangeFolder(const Invocation& call)
{
    std::string_view rest = call.Arguments;
    // The switch is skipped and has no other effect.
    TakeSwitch(rest, "/d");
    std::error_code error;
    if (Trim(rest).empty()) {
        call.Print(fs::current_path(error).string());
        return 0;
    }
    const Word folder = ReadWord(Trim(rest));
    // Changes the folder of the whole process, so relative names in later commands start from
    // here.
    fs::current_path(Locate(folder.Text), error);
    return error ? NotFound(call, folder) : 0;
}

int Copy(const Invocation& call)
{
    constexpr std::string_view kSwitches = "/y/-y/a/b/v/";
    Operands operands(call, kSwitches);
    // In "copy a+b c" the plus joins files, unless the words name a file as they stand.
    const bool joining = SplitWords(call.Arguments, "+").size() > 1 && !operands.Names.empty() &&
                         (operands.Names.size() > 2 || Matches(operands.Names.front()).empty());
    // For "copy a+b c" the first pass gave "a+b" and "c"; if no file is called "a+b", this pass
    // splits at the plus too and gives three names. More than two names are valid only when
    // joining, so then no file is looked for.
    if (joining)
        operands = Operands(call, kSwitches, " \t+");
    if (!operands.Check(call, 1, joining ? SIZE_MAX : 2))
        return 1;
    std::vector<Word>& names = operands.Names;
    // Without a target the current folder is meant. The target has to be copied out before the
    // list shrinks; a single name stays in it as the source.
    const Word target = names.size() > 1 ? names.back() : ReadWord(".");
    names.resize(std::max<size_t>(names.size() - 1, 1));

    Paths sources;
    for (const Word& name : names) {
        const Paths files = FilesOf(name);
        // As a source, "nul" adds nothing and is no error: "copy nul a.txt" reaches CopyFiles
        // without sources, which writes an empty file.
        if (files.empty() && !SameIgnoringCase(name.Raw, "nul"))
            return NotFound(call, name);
        sources.insert(sources.end(), files.begin(), files.end());
    }
    if (SameIgnoringCase(target.Raw, "nul"))
        return PrintCount(call, sources.size(), sources.size(), "copied");
    // A plain file name as target receives all sources joined in order, with or without a plus
    // sign, and counts as one file.
    if (!target.HasWildcards() && !NamesFolder(target))
        return PrintCount(call, CopyFiles(call, sources, LocateNew(target.Text)) == 0 ? 1 : 0, 1, "copied");
    size_t copied = 0;
    // With a folder or a mask as target, each source is copied by itself, and a failure does not
    // stop the rest.
    for (const fs::path& source : sources)
        copied += CopyFiles(call, {source}, TargetFor(source, target)) == 0 ? 1 : 0;
    return PrintCount(call, copied, sources.size(), "copied");
}

int Move(const Invocation& call)
{
    const Operands operands(call, "/y/-y/");
    if (!operands.Check(call, 1, 2))
        return 1;
    const Word& name = operands.Names.front();
    const Word target = operands.Names.size() > 1 ? operands.Names.back() : ReadWord(".");
    // Without wildcards the name stands for itself, so a folder is moved whole rather than the
    // files in it. With wildcards only files are taken.
    const Paths sources = name.HasWildcards() ? FilesOf(name) : Matches(name);
    if (sources.empty())
        return NotFound(call, name);
    // Otherwise each file would replace the one moved before it.
    if (sources.size() > 1 && !target.HasWildcards() && !NamesFolder(target))
        return call.Error("Cannot move multiple files to a single file.");
    size_t moved = 0;
    // With a trailing slash the source would have no file name to give to its target.
    for (const fs::path& source : sources)
        moved += MoveFile(call, source, TargetFor(WithoutTrailingSlash(source), target)) == 0 ? 1 : 0;
    return PrintCount(call, moved, sources.size(), "moved");
}

int Rename(const Invocation& call)
{
    const Operands operands(call, "");
    if (!operands.Check(call, 2, 2))
        return 1;
    const Word& newName = operands.Names.back();
    const Paths sources = Matches(operands.Names.front());
    if (sources.empty())
        return NotFound(call, operands.Names.front());
    int level = 0;
    for (const fs::path& found : sources) {
        const fs::path source = WithoutTrailingSlash(found);
        const fs::path folder = source.parent_path();
        const fs::path given(newName.Text);
        // The new name may carry a folder only if it is the one the file is in already; an empty
        // parent means the current folder.
        if (given.has_parent_path() && !IsSameFile(given.parent_path(), folder.empty() ? "." : folder))
            return call.Error("A file cannot be renamed into another folder: " + newName.Text);
        const fs::path target =
            folder / (newName.HasWildcards() ? ApplyMask(source.filename().native(), MaskOf(newName))
                                             : given.filename().string());
        // Existence is tested first because a rename would silently replace the other file. A name
        // that stays the same is passed over.
        if (target != source)
            level |= Exists(target) ? call.Complain("A file of that name exists already: " + target.string())
                                    : MoveFile(call, source, target);
    }
    return level;
}

// Adds to `files` from the whole tree below the folder. Real subfolders are entered whatever their
// name; the mask is tested against the last part of the other entries.
void CollectFiles(const fs::path& folder, const std::string& mask, Paths& files)
{
    for (const fs::path& entry : ListFolder(folder)) {
        if (IsRealFolder(entry))
            CollectFiles(entry, mask, files);
        else if (FitsMask(entry.filename().native(), mask))
            files.push_back(entry);
    }
}

int Delete(const Invocation& call)
{
    const Operands operands(call, "/q/f/s/");
    if (!operands.Check(call, 1))
        return 1;
    int level = 0;
    for (const Word& name : operands.Names) {
        // A folder stands for everything in it, as do "*" and "*.*". Everything is asked about
        // unless /q is given, and a no skips just this name.
        const std::string mask = NamesFolder(name) ? std::string{kAnyRun} : MaskOf(name);
        const bool everything = mask == std::string{kAnyRun} || mask == std::string{kAnyRun, '.', kAnyRun};
        if (everything && !operands.Has("q") && !Confirm(call, name))
            continue;
        Paths files;
        if (operands.Has("s"))
            CollectFiles(Locate(NamesFolder(name) ? fs::path(name.Text) : fs::path(name.Text).parent_path()), mask,
                         files);
        else
            files = FilesOf(name);
        // A missing name is reported but leaves the level alone; only a failed removal raises it.
        if (files.empty() && !everything)
            NotFound(call, name);
        for (const fs::path& file : files) {
            std::error_code error;
            fs::remove(file, error);
            ForgetListings();
            level |= Report(call, "delete", file, error);
        }
    }
    return level;
}

int MakeFolder(const Invocation& call)
{
    const Operands operands(call, "");
    if (!operands.Check(call, 1))
        return 1;
    int level = 0;
    for (const Word& name : operands.Names) {
        std::error_code error;
        // The lookup ignores case, so a folder spelled differently counts as existing. Missing
        // parent folders are created along with the new one.
        if (Exists(Locate(name.Text)))
            level |= call.Complain("A folder or file " + name.Text + " already exists.");
        else
            fs::create_directories(LocateNew(name.Text), error);
        ForgetListings();
        level |= Report(call, "create", name.Text, error);
    }
    return level;
}

bool IsWithin(const fs::path& path, const fs::path& folder)
{
    std::error_code error;
    // Both paths are made absolute and, as far as they exist, freed of links, then compared part
    // by part, so "/ab" is not within "/a". A folder is within itself. A trailing slash on the
    // outer path would add an empty last part that the inner one lacks.
    const fs::path inner = fs::weakly_canonical(fs::absolute(path, error), error);
    const fs::path outer = WithoutTrailingSlash(fs::weakly_canonical(fs::absolute(folder, error), error));
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

int RemoveFolder(const Invocation& call)
{
    const Operands operands(call, "/s/q/");
    if (!operands.Check(call, 1))
        return 1;
    int level = 0;
    for (const Word& name : operands.Names) {
        // Without the slash, removing a link takes away the link and not the contents of the
        // folder behind it.
        const fs::path folder = WithoutTrailingSlash(Locate(name.Text));
        std::error_code error;
        // Besides missing folders, the current folder and those around it are refused, as this
        // process still works in them.
        if (!IsFolder(folder))
            level |= NotFound(call, name);
        else if (IsWithin(".", folder))
            level |= call.Complain("The folder is in use: " + name.Text);
        else if (operands.Has("s") && (operands.Has("q") || Confirm(call, name)))
            fs::remove_all(folder, error);
        else if (!ListFolder(folder).empty())
            level |= call.Complain("The folder is not empty: " + name.Text);
        else
            fs::remove(folder, error);
        ForgetListings();
        level |= Report(call, "remove", folder, error);
    }
    return level;
}

int Type(const Invocation& call)
{
    const Operands operands(call, "");
    if (!operands.Check(call, 1))
        return 1;
    int level = 0;
    for (const Word& name : operands.Names) {
        const Paths files = FilesOf(name);
        // The name "nul" is accepted and prints nothing. Another missing name sets the level, but
        // the remaining files are still printed.
        if (files.empty() && !SameIgnoringCase(name.Raw, "nul"))
            level = NotFound(call, name);
        for (const fs::path& file : files) {
            const Descriptor in = Descriptor::Open(file, Descriptor::Access::Read);
            for (std::string bytes = in.Read(); !bytes.empty(); bytes = in.Read())
                WriteAll(call.Io.Out, bytes);
        }
    }
    return level;
}

/// Copies a folder as robocopy does: /s adds the subfolders that hold files, /e all of them.
class TreeCopy {
public:
    TreeCopy(const Invocation& call, const Operands& operands) : m_call(call), m_operands(operands) {}

    void Run(const fs::path& source, const fs::path& target)
    {
        // Links to folders are neither copied nor entered.
        for (const fs::path& entry : ListFolder(source)) {
            if (!IsFolder(entry)) {
                CopyFile(entry, target);
            } else if (IsRealFolder(entry) && (m_operands.Has("s") || m_operands.Has("e"))) {
                // With /e a subfolder appears even if it stays empty. With /s alone it is left to
                // CopyFile, which creates it once a file fits.
                if (m_operands.Has("e"))
                    Create(target / entry.filename());
                Run(entry, target / entry.filename());
            }
        }
        // The subfolders are done by now, so an emptied folder can go. Removal fails while
        // something is left inside, which does not count as a failure of the copy.
        std::error_code notEmpty;
        if (m_operands.Has("move") && IsRealFolder(source))
            fs::remove(source, notEmpty);
        ForgetListings();
    }

    // An existing folder is no error, so CopyFile can call this again for each file.
    void Create(const fs::path& folder)
    {
        std::error_code error;
        fs::create_directories(folder, error);
        ForgetListings();
        Failed |= Report(m_call, "create", folder, error) != 0;
    }

    // Moved files are counted as well.
    size_t Copied = 0;
    bool Failed = false;

private:
    void CopyFile(const fs::path& file, const fs::path& folder)
    {
        const auto fits = [&](const Word& mask) { return FitsMask(file.filename().native(), mask.Pattern); };
        // The first two names are the folders; further ones are masks, of which at least one must
        // fit. Without masks every file is taken.
        const std::vector<Word>& names = m_operands.Names;
        if (names.size() > 2 && std::none_of(names.begin() + 2, names.end(), fits))
            return;
        Create(folder);
        const fs::path target = folder / file.filename();
        // Both switches move the files, but only /move makes Run remove the emptied folders.
        const bool moving = m_operands.Has("move") || m_operands.Has("mov");
        if ((moving ? MoveFile(m_call, file, target) : CopyFiles(m_call, {file}, target)) == 0)
            ++Copied;
        else
            Failed = true;
    }

    // Both are held by reference, so the call and its operands must outlive this object.
    const Invocation& m_call;
    const Operands& m_operands;
};

int Robocopy(const Invocation& call)
{
    // Levels below 8 are no failure here: 1 means that files were copied, 0 that there was nothing
    // to copy.
    constexpr int kSomeFailed = 8;
    constexpr int kNothingDone = 16;
    // The switches after /mov only govern logging and retries.
    const Operands operands(call, "/s/e/move/mov/r/w/np/nfl/ndl/njh/njs/", kBlanks);
    if (!operands.Check(call, 2))
        return kNothingDone;
    const fs::path source = WithoutTrailingSlash(Locate(operands.Names[0].Text));
    const fs::path target = Locate(operands.Names[1].Text);
    // The recursion would reach a target inside the source and copy it into itself. Equal folders
    // are refused too, since a folder is within itself.
    if (!IsFolder(source) || IsWithin(target, source)) {
        call.Error("Cannot copy the folder " + source.string() +
                   (IsFolder(source) ? " into itself." : ": it does not exist."));
        return kNothingDone;
    }
    TreeCopy copy(call, operands);
    copy.Create(target);
    if (!copy.Failed)
        copy.Run(source, target);
    // Only the message matters here; the level comes from the next line.
    PrintCount(call, copy.Copied, copy.Copied, "copied");
    return copy.Failed ? kSomeFailed : copy.Copied > 0 ? 1 : 0;
}

// The size must change along with the entries: too many do not compile, and too few leave an empty
// name with a null command.
constexpr std::array<std::pair<std::string_view, FileCommand>, 14> kFileCommands{{
    {"cd", ChangeFolder},
    {"chdir", ChangeFolder},
    {"copy", Copy},
    {"move", Move},
    {"ren", Rename},
    {"rename", Rename},
    {"del", Delete},
    {"erase", Delete},
    {"md", MakeFolder},
    {"mkdir", MakeFolder},
    {"rd", RemoveFolder},
    {"rmdir", RemoveFolder},
    {"type", Type},
    {"robocopy", Robocopy},
}};

} // namespace

FileCommand FindFileCommand(std::string_view name)
{
    const auto found = std::ranges::find(kFileCommands, name, [](const auto& entry) { return entry.first; });
    return found == kFileCommands.end() ? nullptr : found->second;
}

} // namespace kv::batch
