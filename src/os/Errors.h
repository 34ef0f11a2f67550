#pragma once
// The program's exceptions. Handlers called from the window loop may throw
// them; the loop passes everything but EAbort to the application's exception
// hook, which ends the program in order when a file could not be opened.
#include <stdexcept>
#include <string>

struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The silent abort: an action gives up after it has told the pupil why.
struct EAbort : Exception {
    EAbort() : Exception("Operation aborted") {}
};

// A file that could not be opened for reading. The hook recognises it by the
// start of its message.
struct EFOpenError : Exception {
    explicit EFOpenError(const std::string& path) : Exception("Cannot open file \"" + path + "\"") {}
};
