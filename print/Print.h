#pragma once
// One print from start to end: read the settings and the topic's section,
// draw the sheet, set the PDF, keep it in the documents folder, and hand it
// to the default printer or, without one, to the desktop's viewer.
#include "Worksheet.h"
#include "WorksheetPdf.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace worksheet {

// What a print reaches outside the process; the tests put their own here.
struct Services {
    std::function<std::optional<std::string>()> DefaultPrinter;
    std::function<bool(const std::vector<std::string>&)> Start;
    std::function<std::time_t()> Now;
    std::optional<uint32_t> Seed; // none: seeded from the clock
};

Services RealServices();

enum class Delivery { Nothing, Printed, Opened };

struct Outcome {
    Sheet sheet;
    Pdf pdf;
    std::string File; // empty when nothing could be saved
    Delivery How = Delivery::Nothing;
    std::vector<std::string> Command; // the program started, with its arguments
};

// Never throws for bad input; every failure ends in an Outcome.
Outcome PrintWorksheet(const Request& request, const Services& services);

} // namespace worksheet
