/*
 * Finds files whose names may be written in another case, and matches and rewrites names by
 * wildcard masks. Locate tries a path as written and only then compares its parts with folder
 * listings; Matches, LocateNew and FindCommand build on it. The listings are remembered until
 * ForgetListings is called, so that call must follow whatever changes a folder. Failing file
 * system queries are not thrown but show up as missing files or shorter lists.
 */
#include "platform/batch/FileNames.h"

#include "platform/batch/Text.h"
#include "platform/process/ChildProcess.h"

#include <algorithm>
#include <unordered_map>

namespace kv::batch {
namespace {

constexpr auto kNowhere = std::string_view::npos;

/// The names in a folder as last read, in the order the system gives them. Scripts look into the temporary folder
/// for nearly every line, and it holds every file of the patch, so a folder is read again only once something may
/// have changed it.
class Listings {
public:
    // The reference holds until Forget or, if no absolute path can be formed, until the next such
    // call. Adding other folders does not move stored lists. A folder that cannot be read is
    // remembered as empty.
    const std::vector<std::string>& NamesIn(const fs::path& folder)
    {
        const fs::path given = folder.empty() ? "." : folder;
        // By the whole path, since a script may change its current folder in between.
        std::error_code error;
        const std::string key = fs::absolute(given, error).native();
        if (error)
            return m_uncached = Read(given);
        const auto known = m_names.find(key);
        return known != m_names.end() ? known->second : m_names.emplace(key, Read(key)).first->second;
    }

    void Forget() { m_names.clear(); }

private:
    static std::vector<std::string> Read(const fs::path& folder)
    {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string_view path = it->path().native();
            names.emplace_back(path.substr(path.find_last_of(fs::path::preferred_separator) + 1));
        }
        return names;
    }

    std::unordered_map<std::string, std::vector<std::string>> m_names;
    std::vector<std::string> m_uncached;
};

Listings& KnownListings()
{
    // There is one per thread, so no lock is needed, and forgetting affects only the calling
    // thread.
    thread_local Listings listings;
    return listings;
}

fs::path LocateIn(const fs::path& folder, const fs::path& name)
{
    if (Exists(folder / name))
        return folder / name;
    // Of several names that differ only in case, the first in sorted order, whatever order the system lists them in.
    std::string found;
    // For "readme", "README" wins over "ReadMe" because capitals sort first. Without a match the
    // name is kept as given.
    for (const std::string& entry : KnownListings().NamesIn(folder)) {
        if (SameIgnoringCase(entry, name.native()) && (found.empty() || entry < found))
            found = entry;
    }
    return folder / (found.empty() ? name : fs::path(found));
}

/// On a mismatch only the latest "*" needs to take one more character.
bool FitsWhole(std::string_view name, std::string_view mask)
{
    size_t inMask = 0;
    size_t afterRun = kNowhere;
    size_t runEnd = 0;
    // With "abab" and "*ab", the star first takes nothing and "ab" fits, but the mask ends at
    // inName 2. The search resumes at 1, where "b" is not "a", then at 2, where "ab" fits up to
    // the end.
    for (size_t inName = 0; inName < name.size();) {
        const char wanted = inMask < mask.size() ? mask[inMask] : '\0';
        if (wanted == kAnyRun) {
            afterRun = ++inMask;
            runEnd = inName;
        } else if (wanted == kAnyOne || Lower(wanted) == Lower(name[inName])) {
            ++inMask;
            ++inName;
        } else if (afterRun != kNowhere) {
            inMask = afterRun;
            inName = ++runEnd;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask may stand for nothing.
    return mask.find_first_not_of(kAnyRun, inMask) == kNowhere;
}

std::vector<std::string> CommandFileNames(const std::string& name)
{
    const fs::path path(name);
    // A program asked for as "tool.exe" is also found as plain "tool". In both lists the first
    // name found wins.
    if (SameIgnoringCase(path.extension().native(), ".exe"))
        return {name, fs::path(path).replace_extension().string()};
    return {name, name + ".exe", name + ".bat", name + ".cmd"};
}

} // namespace

bool Exists(const fs::path& path)
{
    // The link itself is examined, so one that points nowhere still exists.
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

void ForgetListings()
{
    KnownListings().Forget();
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<fs::path> ListFolder(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    // Reads the disk on each call, past the remembered listings. An empty folder name reads the
    // current folder but leaves the entries without "./". On an error the iterator becomes the
    // end, which cuts the list short.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; it != end; it.increment(error))
        entries.push_back(folder / it->path().filename());
    std::ranges::sort(entries, {}, &fs::path::native);
    return entries;
}

fs::path Locate(const fs::path& name)
{
    if (Exists(name))
        return name;
    // Empty for a relative name, so its first part is sought in the current folder. If the path is
    // not found, the name comes back as written, not half corrected.
    fs::path found = name.root_path();
    for (const fs::path& part : name.relative_path())
        found = LocateIn(found, part);
    return Exists(found) ? found : name;
}

fs::path LocateNew(const fs::path& name)
{
    // Only the folder is looked up; the last part keeps its spelling for the new file.
    return Locate(name.parent_path()) / name.filename();
}

std::vector<fs::path> Matches(const Word& word)
{
    const std::string mask = MaskOf(word);
    const fs::path path(word.Text);
    // Equal texts mean that there are no wildcards, so at most one path results, which may be a
    // folder.
    if (mask == path.filename().native()) {
        const fs::path found = Locate(path);
        return Exists(found) ? std::vector{found} : std::vector<fs::path>();
    }
    const fs::path folder = Locate(path.parent_path());
    std::vector<std::string> names;
    for (const std::string& entry : KnownListings().NamesIn(folder)) {
        if (FitsMask(entry, mask))
            names.push_back(entry);
    }
    std::ranges::sort(names);
    std::vector<fs::path> entries;
    entries.reserve(names.size());
    for (const std::string& name : names)
        entries.push_back(folder / name);
    return entries;
}

std::string MaskOf(const Word& word)
{
    return fs::path(word.Pattern).filename().string();
}

bool FitsMask(std::string_view name, std::string_view mask)
{
    // A name without a dot counts as having an empty extension, so that "*.*" means everything.
    return FitsWhole(name, mask) || (name.find('.') == kNowhere && FitsWhole(std::string(name) + '.', mask));
}

std::string ApplyMask(std::string_view name, std::string_view mask)
{
    std::string result;
    const auto take = [&](size_t count) {
        const std::string_view taken = name.substr(0, count);
        name.remove_prefix(taken.size());
        return taken;
    };
    // For "report.old.txt" and "*.bak", the star takes all before the last dot, "report.old"; the
    // dot replaces the dot, and "bak" uses up "txt", giving "report.old.bak". Other characters do
    // not step over a dot, which keeps name and extension aligned.
    for (size_t i = 0; i < mask.size(); ++i) {
        const size_t oneUnlessDot = name.starts_with('.') ? 0 : 1;
        if (mask[i] == kAnyRun) {
            result += take(i + 1 < mask.size() ? name.rfind(mask[i + 1]) : kNowhere);
        } else if (mask[i] == kAnyOne) {
            result += take(oneUnlessDot);
        } else {
            take(mask[i] == '.' ? name.find('.') : oneUnlessDot);
            take(mask[i] == '.' ? 1 : 0);
            result += mask[i];
        }
    }
    // Lets "*." strip an extension: "a.txt" gives "a." and then "a".
    while (result.ends_with('.'))
        result.pop_back();
    return result;
}

bool IsScript(const fs::path& path)
{
    const std::string extension = Lower(path.extension().native());
    return (extension == ".bat" || extension == ".cmd") && Exists(path) && !IsFolder(path);
}

fs::path FindCommand(const std::string& name, std::vector<fs::path> folders)
{
    // A name that includes a folder is not sought in the given folders.
    if (fs::path(name).has_parent_path())
        folders.clear();
    folders.insert(folders.begin(), ".");
    // The exact pass covers all folders first, so an exact name in a later folder wins over one in
    // the current folder that differs in case.
    for (const bool exactCase : {true, false}) {
        for (const fs::path& folder : folders) {
            for (const std::string& fileName : CommandFileNames(name)) {
                const fs::path path = exactCase ? folder / fileName : Locate(folder / fileName);
                if (IsScript(path) || IsExecutableFile(path))
                    return path;
            }
        }
    }
    return {};
}

} // namespace kv::batch
