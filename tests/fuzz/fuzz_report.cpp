// The report Vysledky.dat as the overview and forgetting read it back:
// whatever it holds reads without a crash, the records lie in order inside
// the text without overlapping, and a whole record writes back as the same.
#include "Report.h"
#include "ReportReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ReportContents read = ReadReportText(text);
    size_t end = 0;
    for (const ReportRecordRead& r : read.Records) {
        if (r.Begin < end || r.End < r.Begin || r.End > size) __builtin_trap();
        end = r.End;
        if (!r.Whole) continue;
        if (r.TopicNo < 1 || r.TopicNo > 24 || r.Kind < 1 || r.Kind > 4 || r.Grade < 1 || r.Grade > 5)
            __builtin_trap();
        ReportContents again = ReadReportText(text.substr(r.Begin, r.End - r.Begin));
        if (again.Records.size() != 1 || !again.Records[0].Whole || again.Records[0].Name != r.Name ||
            again.Records[0].Right != r.Right)
            __builtin_trap();
    }
    ParseReportDate(text.substr(0, 40));
    return 0;
}
