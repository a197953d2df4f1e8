// What a printed job says, read the way a person would: its PostScript turned into the text of each page.
#pragma once

#include <string>
#include <vector>

// The text of each page of a PostScript job, through the system's ghostscript and poppler; empty when the job could
// not be read. Needs the packages ghostscript and poppler-utils, which scripts/test installs.
std::vector<std::string> PrintedPages(const std::string& postScript);
