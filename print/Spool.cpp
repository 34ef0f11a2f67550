#include "Spool.h"

#include "Os.h"

#include <cups/cups.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace worksheet {

std::optional<std::string> DefaultPrinter() {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return std::nullopt;
    std::optional<std::string> name;
    if (dest->name && *dest->name) name = dest->name;
    cupsFreeDests(1, dest);
    return name;
}

std::string LpProgram() {
    return os::Env("ORVALDA_PRINT_LP", "lp");
}
std::string ViewerProgram() {
    return os::Env("ORVALDA_PRINT_VIEWER", "xdg-open");
}

std::vector<std::string> PrintCommand(const std::string& lp, const std::string& printer,
                                      int sheetPages, const std::string& title,
                                      const std::string& file) {
    return {lp, "-d", printer, "-P", "1-" + std::to_string(sheetPages), "-t", title, "--", file};
}

std::vector<std::string> OpenCommand(const std::string& viewer, const std::string& file) {
    // The path is always absolute, so it cannot be read as an option.
    return {viewer, file};
}

std::optional<std::string> FindProgram(const std::string& program) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0 ? std::optional(program) : std::nullopt;
    const std::string path = os::Env("PATH", "/usr/local/bin:/usr/bin:/bin");
    size_t start = 0;
    while (start <= path.size()) {
        size_t colon = path.find(':', start);
        std::string dir =
            path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // Only absolute entries: an empty or relative one would run whatever
        // lies in the current folder.
        if (!dir.empty() && dir.front() == '/') {
            std::string candidate = dir + "/" + program;
            if (::access(candidate.c_str(), X_OK) == 0 && !os::DirectoryExists(candidate))
                return candidate;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return std::nullopt;
}

bool StartDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // Everything the children need is made before the fork: after it only
    // calls that are safe in a copy of a threaded process are made.
    const std::optional<std::string> program = FindProgram(argv.front());
    if (!program) return false;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const int devnull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devnull < 0) return false;

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(devnull);
        return false;
    }
    if (child == 0) {
        const pid_t grandchild = ::fork();
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        // A session of its own: the viewer outlives the program and is not
        // stopped with it.
        ::setsid();
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        // None of our files (the single-instance lock above all) may stay
        // open in a viewer that runs on after the program ends.
        ::close_range(3, ~0U, 0);
        ::execve(program->c_str(), args.data(), environ);
        ::_exit(127);
    }
    ::close(devnull);
    int status = 0;
    pid_t r;
    do
        r = ::waitpid(child, &status, 0);
    while (r < 0 && errno == EINTR);
    // A program that ignores SIGCHLD has no child to wait for; the start
    // went ahead all the same.
    if (r < 0) return errno == ECHILD;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace worksheet
