#pragma once
// Handing a saved worksheet on: to the default CUPS printer with `lp`, or to
// the desktop's viewer with `xdg-open`. Both are started without a shell and
// not waited for.
#include <optional>
#include <string>
#include <vector>

namespace worksheet {

// The name of the CUPS default printer; nothing when there is none or CUPS
// cannot be reached.
std::optional<std::string> DefaultPrinter();

// The programs started. $ORVALDA_PRINT_LP and $ORVALDA_PRINT_VIEWER name
// others in their place (the tests put a harmless one there).
std::string LpProgram();
std::string ViewerProgram();

// lp -d PRINTER -P 1-PAGES -t TITLE -- FILE: the sheet pages only, so the
// answer key stays in the saved file for the teacher.
std::vector<std::string> PrintCommand(const std::string& lp, const std::string& printer,
                                      int sheetPages, const std::string& title,
                                      const std::string& file);

// xdg-open FILE
std::vector<std::string> OpenCommand(const std::string& viewer, const std::string& file);

// The program's full path: as given when it holds a "/", else the first
// executable of that name on $PATH; nothing when there is none.
std::optional<std::string> FindProgram(const std::string& program);

// Starts argv[0] (looked up on $PATH) with the arguments exactly as given and
// returns at once. The program runs in a grandchild that is not ours to wait
// for, so no zombie is left; it gets none of our open files but stdin, stdout
// (both /dev/null) and stderr. False when the program cannot be found or the
// process not made.
bool StartDetached(const std::vector<std::string>& argv);

} // namespace worksheet
