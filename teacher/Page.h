#pragma once
// The overview as one self-contained web page: inline style, inline SVG
// charts and a short inline script that sorts the tables. A
// Content-Security-Policy lets no other script run and loads nothing from
// anywhere, so a pupil's name can only ever show as text.
#include "Overview.h"

#include <ctime>
#include <string>
#include <string_view>

namespace overview {

struct PageOptions {
    std::time_t Made = 0;    // when the page was made, shown at the top
    std::string SinceText;   // "1. 9. 2026", when the games are filtered by day
    std::string ClassFilter; // the class asked for, when one was
};

std::string PageHtml(const Data& data, const PageOptions& options);

// A page that says why there is no overview, for a teacher who started the
// program from the menu and sees no terminal.
std::string ProblemPageHtml(const std::string& message, std::time_t made);

// Text for HTML: &, <, >, " and ' as references, control characters as blanks.
std::string HtmlEscape(std::string_view text);

// The Content-Security-Policy of the page.
std::string PagePolicy();

} // namespace overview
