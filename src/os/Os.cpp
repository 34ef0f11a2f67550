#include "Os.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <thread>

namespace os {

namespace {

std::string ErrnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string DirectoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The user's LC_TIME locale, looked up once; the C locale when the
// environment names none that exists.
locale_t TimeLocale() {
    static locale_t loc = [] {
        locale_t l = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
        if (!l) l = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
        return l;
    }();
    return loc;
}

std::string Format(const std::string& fmt, std::time_t when) {
    std::tm tm{};
    localtime_r(&when, &tm);
    char buf[128];
    size_t n = strftime_l(buf, sizeof buf, fmt.c_str(), &tm, TimeLocale());
    return std::string(buf, n);
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = 0; (pos = s.find(from, pos)) != std::string::npos; pos += to.size())
        s.replace(pos, from.size(), to);
}

} // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

void ReturnLargeBlocksWhenFreed() {
    // A fixed threshold also stops glibc from raising it after each large
    // free, which is what keeps freed pictures in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

std::optional<std::string> WriteFileAtomic(const std::string& path, std::string_view bytes,
                                           bool sync) {
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return ErrnoText("cannot create a temporary file beside " + path);
    // Keep the mode of the file we replace, so a shared data directory stays shared.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    else
        ::fchmod(fd, 0644);
    std::optional<std::string> err;
    if (!WriteAll(fd, bytes))
        err = ErrnoText("cannot write " + tmp);
    else if (sync && ::fsync(fd) != 0)
        err = ErrnoText("cannot sync " + tmp);
    if (::close(fd) != 0 && !err) err = ErrnoText("cannot close " + tmp);
    if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = ErrnoText("cannot replace " + path);
    if (err) {
        ::unlink(tmp.c_str());
        return err;
    }
    if (!sync) return std::nullopt;
    // Make the rename itself durable.
    int dfd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return std::nullopt;
}

std::optional<std::string> AppendToFile(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText("cannot open " + path);
    std::optional<std::string> err;
    if (!WriteAll(fd, bytes)) err = ErrnoText("cannot write " + path);
    if (::close(fd) != 0 && !err) err = ErrnoText("cannot close " + path);
    return err;
}

namespace {

// Appends `lead` (the part of it the file's state asks for) and `bytes` in one
// write to the open file; a short write is cut back.
std::optional<std::string> AppendWholeTo(int fd, const std::string& path, std::string_view header,
                                         std::string_view bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return "not a regular file: " + path;
    std::string text;
    if (st.st_size == 0) {
        text = header;
    } else if (!header.empty()) {
        char last = 0;
        if (::pread(fd, &last, 1, st.st_size - 1) != 1) return ErrnoText("cannot read " + path);
        if (last != '\n') text = "\r\n"; // the last line was cut off: it stays alone
    }
    text += bytes;
    ssize_t n;
    do
        n = ::write(fd, text.data(), text.size());
    while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(text.size())) {
        std::string err = n < 0 ? ErrnoText("cannot write " + path) : "short write to " + path;
        // Half a record would glue the next one to it: cut back what went in.
        if (n > 0 && ::ftruncate(fd, st.st_size) != 0) err += ErrnoText("; cannot cut it back");
        return err;
    }
    if (::fsync(fd) != 0) return ErrnoText("cannot sync " + path);
    return std::nullopt;
}

std::optional<std::string> AppendWholeFile(const std::string& path, std::string_view header,
                                           std::string_view bytes) {
    // Read access too: a file of lines is checked for a cut-off last line.
    int fd = ::open(path.c_str(),
                    (header.empty() ? O_WRONLY : O_RDWR) | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoText("cannot open " + path);
    std::optional<std::string> err = AppendWholeTo(fd, path, header, bytes);
    if (::close(fd) != 0 && !err) err = ErrnoText("cannot close " + path);
    return err;
}

} // namespace

std::optional<std::string> AppendWhole(const std::string& path, std::string_view bytes) {
    return AppendWholeFile(path, {}, bytes);
}

std::optional<std::string> AppendLinesWhole(const std::string& path, std::string_view header,
                                            std::string_view lines) {
    return AppendWholeFile(path, header, lines);
}

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    size_t got = 0;
    while (got < count) {
        ssize_t n = ::getrandom(bytes.data() + got, count - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got < count) {
        // No kernel source (a very old kernel): the clock, the process and the
        // address of this frame, mixed.
        uint64_t x =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<uint64_t>(::getpid()) << 32) ^ reinterpret_cast<uintptr_t>(&bytes);
        for (size_t i = got; i < count; ++i) {
            x ^= x << 13, x ^= x >> 7, x ^= x << 17;
            bytes[i] = static_cast<char>(x);
        }
    }
    return bytes;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_), error_(std::move(other.error_)) {
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        error_ = std::move(other.error_);
        other.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    // Closing the descriptor releases the process's record locks on the file.
    if (fd_ >= 0) ::close(fd_);
}

FileLock FileLock::Acquire(const std::string& path, int timeoutMs, unsigned mode) {
    FileLock lock;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        // Made here: give it the mode the other copies need to lock it too.
        ::fchmod(fd, mode & 0666);
    } else if (errno == EEXIST) {
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    }
    if (fd < 0) {
        lock.error_ = ErrnoText("cannot open " + path);
        return lock;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        struct flock fl{};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (::fcntl(fd, F_SETLK, &fl) == 0) {
            lock.fd_ = fd;
            return lock;
        }
        if (errno != EACCES && errno != EAGAIN && errno != EINTR) {
            lock.error_ = ErrnoText("cannot lock " + path);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            lock.error_ = "another copy of the program holds " + path;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd);
    return lock;
}

std::optional<unsigned> FileMode(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mode & 07777;
}

int RemoveFilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool PathExists(const std::string& path) {
    struct stat st{};
    return ::lstat(path.c_str(), &st) == 0;
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return DirectoryExists(path);
}

std::string Env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return (v && *v) ? std::string(v) : fallback;
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string CacheDir() {
    return Env("XDG_CACHE_HOME", HomeDir() + "/.cache") + "/orvalda";
}

std::uint64_t Fnv1a64(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string ShortDateText(std::time_t when) {
    std::string fmt = nl_langinfo_l(D_FMT, TimeLocale());
    if (fmt.empty()) fmt = "%d.%m.%Y";
    return Format(fmt, when);
}

std::string ShortTimeText(std::time_t when) {
    std::string fmt = nl_langinfo_l(T_FMT, TimeLocale());
    if (fmt.empty()) fmt = "%H:%M";
    // Hours and minutes only, in the locale's 12- or 24-hour style.
    ReplaceAll(fmt, "%T", "%H:%M");
    ReplaceAll(fmt, "%r", "%I:%M %p");
    for (const char* sec : {":%S", ".%S", "%S"})
        ReplaceAll(fmt, sec, "");
    return Format(fmt, when);
}

void* OpenLibrary(const std::string& path) {
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* LibrarySymbol(void* library, const char* name) {
    return library ? dlsym(library, name) : nullptr;
}

void CloseLibrary(void* library) {
    if (library) dlclose(library);
}

bool AcquireSingleInstance(const std::string& name) {
    std::string dir = Env("XDG_RUNTIME_DIR");
    std::string file = dir.empty() ? "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock"
                                   : dir + "/" + name + ".lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without a lock file the program runs rather than refusing to start.
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true; // the descriptor stays open until the process ends
}

} // namespace os
