#pragma once
// Sets a worksheet as an A4 PDF: the sheet pages for the pupils first, then
// the answer key on pages of its own, so a teacher can print the sheet alone.
#include "Worksheet.h"

#include <string>

namespace worksheet {

struct Pdf {
    std::string Bytes;
    int SheetPages = 0; // pages 1..SheetPages are the sheet; the key follows
    int TotalPages = 0;
};

// Empty Bytes when cairo could not make the document.
Pdf RenderPdf(const Sheet& sheet);

} // namespace worksheet
