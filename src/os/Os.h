#pragma once
// Operating-system services for code that has no window: files, the crash-safe
// write, the locale's short date and time, the environment, shared libraries
// loaded by path, and the lock that keeps one copy of the program running.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace os {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// Large blocks (pictures) go back to the system as soon as they are freed
// instead of staying in the heap, so a program that makes big pictures one
// after another keeps only what it holds. Call once at start.
void ReturnLargeBlocksWhenFreed();

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes bytes to a temporary file beside `path`, flushes and syncs it, then
// renames it over `path`, so a crash or a full disk leaves the old file whole.
// On failure returns the reason and leaves `path` untouched. A cache that
// checks what it reads and can make it again passes sync = false: the file is
// still whole or absent for every other reader, only not yet on the disk.
std::optional<std::string> WriteFileAtomic(const std::string& path, std::string_view bytes,
                                           bool sync = true);

// Appends bytes to a file, creating it when it does not exist. Returns the
// reason on failure.
std::optional<std::string> AppendToFile(const std::string& path, std::string_view bytes);

// Appends bytes in one write, so the file gains the whole text or nothing:
// a short write (a full disk) is undone by cutting the file back to its former
// length. The file is synced before it is closed. Creates the file when it is
// missing. Returns the reason on failure.
std::optional<std::string> AppendWhole(const std::string& path, std::string_view bytes);

// AppendWhole for a file of text lines: `header` (with its line end) goes
// first when the file is new or empty, and a line end goes first when the
// file's last line was cut off, so the cut line stays alone and the appended
// lines stay whole.
std::optional<std::string> AppendLinesWhole(const std::string& path, std::string_view header,
                                            std::string_view lines);

// The machine's host name; empty when it has none.
std::string HostName();

// `count` unpredictable bytes from the kernel.
std::string RandomBytes(size_t count);

// An exclusive POSIX record lock (fcntl) on a lock file, which network file
// systems with locking also honour between machines. Released when the object
// goes, or when the process ends, however it ends.
class FileLock {
  public:
    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Creates the lock file when it is missing (with the mode `mode`) and
    // waits at most `timeoutMs` for the lock, trying it every few
    // milliseconds rather than blocking, so a lock held forever (a dead
    // mount, a stuck copy) never hangs the caller.
    static FileLock Acquire(const std::string& path, int timeoutMs, unsigned mode = 0644);

    bool Held() const { return fd_ >= 0; }
    // Why the lock was not had, when it was not.
    const std::string& Error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

// The permission bits of an existing file, or nothing.
std::optional<unsigned> FileMode(const std::string& path);

// Removes the regular files in `dir` whose names begin with `prefix`;
// returns how many went.
int RemoveFilesStartingWith(const std::string& dir, const std::string& prefix);

// Whether the path names something that exists (a file, a directory, ...).
bool PathExists(const std::string& path);

// Creates a directory and its parents; false when it cannot.
bool MakeDirectories(const std::string& path);

// The value of an environment variable, or `fallback` when unset or empty.
std::string Env(const char* name, const std::string& fallback = {});

// The user's home directory.
std::string HomeDir();

// The program's own cache folder: $XDG_CACHE_HOME/orvalda (default
// ~/.cache/orvalda). It may not exist yet.
std::string CacheDir();

// 64-bit FNV-1a of the bytes: a quick content key, not a guard against
// anyone who means to collide it.
std::uint64_t Fnv1a64(std::string_view bytes);

// Date and time in the short formats of the user's locale (LC_TIME): the
// locale's date format, and its time format without seconds.
std::string ShortDateText(std::time_t when);
std::string ShortTimeText(std::time_t when);

// A shared library loaded by its full path; nullptr when it cannot be loaded.
void* OpenLibrary(const std::string& path);
void* LibrarySymbol(void* library, const char* name);
void CloseLibrary(void* library);

// Holds a lock named after `name` for the life of the process; false when
// another process of the same user holds it already. The lock file lies in
// $XDG_RUNTIME_DIR, else in the temporary directory under the user's number.
bool AcquireSingleInstance(const std::string& name);

} // namespace os
