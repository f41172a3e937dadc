// libFuzzer calls in here with each input it makes; the target is chosen once, by name.

#include "fuzz/targets/FuzzTargets.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

const kv::fuzz::FuzzTarget* g_target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Temporary folders and text codecs want an application object.
    static QCoreApplication application(*argc, *argv);
    const char* name = std::getenv("KV_FUZZ_TARGET");
    if (name && std::string_view(name) == "list") {
        for (const kv::fuzz::FuzzTarget& target : kv::fuzz::FuzzTargets())
            std::cout << target.Name << '\n';
        std::exit(0);
    }
    for (const kv::fuzz::FuzzTarget& target : kv::fuzz::FuzzTargets())
        if (name && std::string_view(name) == target.Name)
            g_target = &target;
    if (!g_target) {
        std::cerr << "Set KV_FUZZ_TARGET to \"list\" or one of:";
        for (const kv::fuzz::FuzzTarget& target : kv::fuzz::FuzzTargets())
            std::cerr << ' ' << target.Name;
        std::cerr << '\n';
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_target->Read({data, size});
    return 0;
}
