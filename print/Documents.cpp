#include "Documents.h"

#include "Os.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace worksheet {

std::optional<std::string> DocumentsDirFromUserDirs(std::string_view text,
                                                    const std::string& home) {
    std::optional<std::string> found;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
        if (line.substr(0, kKey.size()) != kKey) continue;
        line.remove_prefix(kKey.size());
        std::string value;
        bool closed = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size())
                value += line[++i];
            else if (line[i] == '"') {
                closed = true;
                break;
            } else
                value += line[i];
        }
        if (!closed) continue;
        // The file holds either "$HOME/…" or an absolute path; anything else
        // is not a folder we can use. The last assignment counts, as in a shell.
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0)
            found = home + value.substr(5);
        else if (!value.empty() && value.front() == '/')
            found = value;
    }
    if (found)
        while (found->size() > 1 && found->back() == '/')
            found->pop_back();
    return found;
}

std::string DocumentsDir() {
    const std::string home = os::HomeDir();
    const std::string config = os::Env("XDG_CONFIG_HOME", home + "/.config");
    if (auto text = os::ReadWholeFile(config + "/user-dirs.dirs"))
        if (auto dir = DocumentsDirFromUserDirs(*text, home)) return *dir;
    return home + "/Documents";
}

std::string WorksheetBaseName(const std::string& title, std::time_t when) {
    std::string name;
    for (unsigned char c : title) {
        constexpr std::string_view kUnfit = "/\\:*?\"<>|";
        if (c < 0x20 || c == 0x7F || kUnfit.find(static_cast<char>(c)) != std::string_view::npos)
            name += '-';
        else
            name += static_cast<char>(c);
    }
    // Room for the time, a counter and ".pdf" within a file name's 255 bytes,
    // cut between two UTF-8 characters.
    constexpr size_t kMaxTitle = 200;
    if (name.size() > kMaxTitle) {
        size_t cut = kMaxTitle;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    if (name.empty() || name.front() == '.' || name.front() == '-')
        name.insert(0, "Pracovný list ");
    std::tm tm{};
    localtime_r(&when, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, " %Y-%m-%d %H.%M", &tm);
    return name + stamp;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::optional<std::string> SaveNewFile(const std::string& dir, const std::string& base,
                                       std::string_view bytes, std::string_view ext) {
    if (!os::MakeDirectories(dir)) return std::nullopt;
    for (int n = 1; n <= 1000; ++n) {
        std::string path =
            dir + "/" + base + (n == 1 ? "" : " (" + std::to_string(n) + ")") + std::string(ext);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        bool ok = WriteAll(fd, bytes);
        ok = (::close(fd) == 0) && ok;
        if (ok) return path;
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace worksheet
