#pragma once
// Operating-system services for code that has no window: files, the crash-safe
// write, the locale's short date and time, the environment, shared libraries
// loaded by path, and the lock that keeps one copy of the program running.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace os {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes bytes to a temporary file beside `path`, flushes and syncs it, then
// renames it over `path`, so a crash or a full disk leaves the old file whole.
// On failure returns the reason and leaves `path` untouched.
std::optional<std::string> WriteFileAtomic(const std::string& path, std::string_view bytes);

// Appends bytes to a file, creating it when it does not exist. Returns the
// reason on failure.
std::optional<std::string> AppendToFile(const std::string& path, std::string_view bytes);

// Creates a directory and its parents; false when it cannot.
bool MakeDirectories(const std::string& path);

// The value of an environment variable, or `fallback` when unset or empty.
std::string Env(const char* name, const std::string& fallback = {});

// The user's home directory.
std::string HomeDir();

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
