#pragma once

#include "platform/batch/Words.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Scripts are written as if file names had no case. A name that exists as written always wins over another case.
namespace kv::batch {

namespace fs = std::filesystem;

bool Exists(const fs::path& path);
/// Folders are read once for all the lookups that follow, so whatever may add, remove or rename an entry (a program,
/// a file command, a redirection) calls this afterwards.
void ForgetListings();
bool IsFolder(const fs::path& path);
/// The entries of a folder in the order of their names; the empty path is the current folder.
std::vector<fs::path> ListFolder(const fs::path& folder);

/// The existing file or folder that the name means; the name itself when there is none.
fs::path Locate(const fs::path& name);
/// Where to create a file: only its folders may be in another case, so no file of a different name is replaced.
fs::path LocateNew(const fs::path& name);
/// The existing files and folders that the word names. Wildcards count in its last part only.
std::vector<fs::path> Matches(const Word& word);

/// The last part of a word's pattern.
std::string MaskOf(const Word& word);
bool FitsMask(std::string_view name, std::string_view mask);
/// The new name that a target mask such as "*.bak" gives: its letters replace those in the same places.
std::string ApplyMask(std::string_view name, std::string_view mask);

bool IsScript(const fs::path& path);
/// The program or script of that name in the current folder, else in the given ones; empty when there is none.
fs::path FindCommand(const std::string& name, std::vector<fs::path> folders);

} // namespace kv::batch
