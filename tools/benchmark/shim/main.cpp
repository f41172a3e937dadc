// Stands where a CDP program is looked for, runs the real one of the same name and appends its wall time to a log,
// so that a measurement can tell the programs' own time from the time that the workstation adds around them.

#include "platform/process/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    const char* realDir = std::getenv("KV_BENCH_REAL_DIR");
    const char* log = std::getenv("KV_BENCH_LOG");
    if (!realDir || !log || argc < 1) {
        std::cerr << "ERROR: kelvarinote-bench-shim runs only within a measurement\n";
        return 1;
    }
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    kv::Launch launch{.Program = std::filesystem::path(realDir) / name};
    for (int index = 1; index < argc; ++index)
        launch.Arguments.emplace_back(argv[index]);

    const auto start = std::chrono::steady_clock::now();
    kv::ChildProcess program(launch);
    if (!program.Failure().empty()) {
        std::cerr << "ERROR: " << program.Failure() << '\n';
        return 1;
    }
    const kv::ProcessExit exit = program.Wait();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    std::ofstream(log, std::ios::app) << name << '\t' << took.count() << '\n';
    return exit.Crash.empty() ? exit.Code : 1;
}
