#pragma once
// What an exported file holds before any scrambling, built in memory from the source's plain
// text (no plain working copy is ever written). Every line ends with a line break.

#include <string>
#include <string_view>

namespace mirsa {

// "H", then the source's lines up to and including the first that is "END" in any case; a
// source without one gives every line and then one empty line.
std::string ExportContent(std::string_view plain);

// "F"; the source's first line followed by "|" and the moment; the following lines up to the
// first "END" in any case; then that line followed by "|MANUAL|FLOPPY" (only "|MANUAL|FLOPPY"
// when the source has no "END" line).
std::string DiskContent(std::string_view plain, std::string_view moment);

}  // namespace mirsa
