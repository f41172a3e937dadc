#include "starter/signal/Refusal.h"
#include "starter/signal/SignalFile.h"
#include "tests/double/Outputs.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

using namespace kv::starter;

namespace {

std::string LineOf(const Words& words)
{
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + (word.find(' ') == std::string::npos ? word : '"' + word + '"');
    return line;
}

void FailIfTold(const std::string& line, const Call& call)
{
    const char* doomed = std::getenv("KV_DOUBLE_FAIL");
    if (!doomed || !*doomed || !line.starts_with(doomed))
        return;
    for (const Call::Word& output : call.All('>'))
        std::ofstream(output.Text, std::ios::app);
    std::printf("\r0 min  0.00 sec");
    throw Refusal("CANNOT ACHIEVE TASK");
}

/// Dies as a crashing program does: once it has begun its output, or once it has written all of it.
void CrashIfTold(const std::string& line, const Call& call, bool written)
{
    const char* doomed = std::getenv("KV_DOUBLE_CRASH");
    const char* late = std::getenv("KV_DOUBLE_CRASH_LATE");
    if (!doomed || !*doomed || !line.starts_with(doomed) || (late && *late) != written)
        return;
    for (const Call::Word& output : call.All('>')) {
        if (!written)
            std::ofstream(output.Text) << "RIFF";
    }
    std::fflush(stdout);
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
}

/// Splitting every channel of a 24-bit sound at once writes the first channel and then fails, as CDP does.
void SplitAsCdpDoes(const Words& words)
{
    if (words.size() != 4 || words[0] != "housekeep" || words[1] != "chans" || words[2] != "2")
        return;
    const fs::path sound = SoundPath(words[3]);
    const FileFacts facts = ReadFacts(sound);
    if (facts.Type != SampleType::Int24 || facts.Channels < 2)
        return;
    RunCommand({"housekeep", "chans", "1", sound.string(), "1"});
    throw Refusal("Cannot open output file " + fs::path(sound).replace_extension().string() + "_c2.wav");
}

void SpoilPeak(const fs::path& sound, float level)
{
    std::fstream file(sound, std::ios::in | std::ios::out | std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const size_t chunk = bytes.find("PEAK");
    if (chunk == std::string::npos)
        return;
    constexpr size_t kFirstLevel = 16; // after the chunk's name and size, its version and its time
    file.clear();
    file.seekp(std::streamoff(chunk + kFirstLevel));
    file.write(reinterpret_cast<const char*>(&level), sizeof level);
}

/// A merge leaves nonsense in the first channel's peak, and the programs that deal a sound out to several files
/// leave silence there, as CDP's do.
void SpoilPeaksAsCdpDoes(const Words& words)
{
    if (words.size() < 5)
        return;
    const std::string command = words[0] + ' ' + words[1];
    if (command == "submix merge")
        SpoilPeak(SoundPath(words[4]), 6.24e9F);
    static const std::set<std::string> kDealers{"cantor set",    "envspeak envspeak",   "isolate isolate",
                                                "packet packet", "partition partition", "shrink shrink"};
    if (!kDealers.contains(command))
        return;
    const fs::path stem = SoundPath(words[4]).replace_extension();
    const std::string prefix = stem.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(stem).parent_path())) {
        const std::string name = entry.path().filename().string();
        std::string number = name.substr(0, name.size() - std::min(name.size(), size_t{4}));
        if (!name.starts_with(prefix) || !name.ends_with(".wav") || number.size() <= prefix.size())
            continue;
        number.erase(0, prefix.size() + (number[prefix.size()] == '_' ? 1 : 0));
        if (!number.empty() && std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
            SpoilPeak(entry.path(), 0.0F);
    }
}

/// Writes a file that no reader takes for a sound, and says nothing of it.
bool WroteJunkIfTold(const std::string& line, const Call& call)
{
    const char* doomed = std::getenv("KV_DOUBLE_JUNK");
    if (!doomed || !*doomed || !line.starts_with(doomed))
        return false;
    for (const Call::Word& output : call.All('>'))
        std::ofstream(output.Text) << "RIFF\x24\0\0\0WAVEjunk";
    return true;
}

/// The operations that the starter program lacks copy their input, or print it when they answer on standard output.
void RunColumns(const Words& words)
{
    try {
        RunCommand(words);
    } catch (const Refusal& refusal) {
        // The starter program knows the printing form of only some flags.
        if (words.size() == 3) {
            std::cout << std::ifstream(words[1]).rdbuf() << std::flush;
            return;
        }
        if (!std::string_view(refusal.what()).ends_with("needs CDP.") || words.size() < 4)
            throw;
        fs::copy_file(words[1], words[words.size() - 2], fs::copy_options::overwrite_existing);
    }
}

void Run(const Words& words, const fs::path& folder)
{
    const std::string line = LineOf(words);
    if (const char* log = std::getenv("KV_DOUBLE_LOG"))
        std::ofstream(log, std::ios::app) << line + '\n';
    if (words.front() == "columns") {
        FailIfTold(line, {});
        RunColumns(words);
        return;
    }
    const Call call = Understand(words, folder / "Signatures.txt");
    const std::vector<Input> inputs = CheckInputs(call);
    FailIfTold(line, call);
    CrashIfTold(line, call, false);
    if (WroteJunkIfTold(line, call))
        return;
    const bool reports = call.All('>').empty() && call.Remark("names").empty();
    // What the starter programs can do is really done, so that lengths and samples are true.
    if (IsStarterCommand(words)) {
        SplitAsCdpDoes(words);
        RunCommand(words);
        SpoilPeaksAsCdpDoes(words);
        CrashIfTold(line, call, true);
        return;
    }
    WriteOutputs(call, inputs);
    SpoilPeaksAsCdpDoes(words);
    CrashIfTold(line, call, true);
    std::puts(reports ? ("INFO: report of " + call.Command).c_str() : "\r0 min  0.50 sec\r0 min  1.00 sec");
}

} // namespace

int main(int argc, char** argv)
{
    return MultiCallMain(argc, argv, [&](const Words& words) { Run(words, fs::path(argv[0]).parent_path()); });
}
