#include "Os.h"
#include "UProgram.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    os::ReturnLargeBlocksWhenFreed();
    int code = 1;
    try {
        code = RunProgram(argc, argv);
    } catch (const std::exception& e) {
        // An error of start-up itself, outside every handler: reported, and
        // nothing is written.
        std::fprintf(stderr, "orvalda: %s\n", e.what());
        code = 1;
    }
    tk::ShutdownSound();
    tk::Shutdown();
    return code;
}
