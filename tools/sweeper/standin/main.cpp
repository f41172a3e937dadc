#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

// KV_SWEEP_PROGRAMS  the folder of the real programs, ending in "/"
// KV_SWEEP_LOG       the file to which each command line is added
int main(int argc, char** argv)
{
    const char* programs = std::getenv("KV_SWEEP_PROGRAMS");
    if (!programs) {
        std::fprintf(stderr, "ERROR: KV_SWEEP_PROGRAMS is not set.\n");
        return 127;
    }
    const std::string called = argv[0];
    const std::string name = called.substr(called.find_last_of('/') + 1);
    if (const char* log = std::getenv("KV_SWEEP_LOG")) {
        std::string line = name;
        for (int word = 1; word < argc; ++word) {
            const std::string text = argv[word];
            line += ' ' + (text.find(' ') == std::string::npos ? text : '"' + text + '"');
        }
        std::ofstream(log, std::ios::app) << line << '\n';
    }
    // Programs that find their own files beside them must see where they really are.
    std::string target = programs + name;
    argv[0] = target.data();
    ::execv(target.c_str(), argv);
    std::perror(target.c_str());
    return 127;
}
