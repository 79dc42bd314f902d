/*
 * Builds the two in-memory export texts from a source's plain text: it splits the text into lines,
 * writes a marker line first, and stops at the first line that equals END in any case. Lines keeps
 * each line's content exactly, so a carriage return before a line feed stays, and "END\r" does not
 * count as the trailer.
 */
#include "mirsaclient/export/ExportContent.h"

#include <vector>

#include "platform/CaseBlindPath.h"

namespace mirsa {
namespace {

// The lines as text-mode line reading gives them: a final line break ends the last line
// without starting another.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    lines.push_back(text.substr(0, lf));
    // A text ending in '\n' leaves an empty remainder, so no empty last line is added; "a\n\nb"
    // gives a, an empty line and b.
    text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
  }
  return lines;
}

bool IsTrailer(std::string_view line) {
  return platform::EqualsIgnoringCase(line, "END");
}

void AppendLine(std::string& out, std::string_view line) {
  out.append(line).push_back('\n');
}

}  // namespace

std::string ExportContent(std::string_view plain) {
  std::string out;
  AppendLine(out, "H");
  for (std::string_view line : Lines(plain)) {
    AppendLine(out, line);
    if (IsTrailer(line)) return out;
  }
  // Reached only when no line was the trailer.
  AppendLine(out, "");
  return out;
}

std::string DiskContent(std::string_view plain, std::string_view moment) {
  const std::vector<std::string_view> lines = Lines(plain);
  std::string out;
  AppendLine(out, "F");
  // An empty source still gives a line of "|" and the moment.
  AppendLine(out, std::string(lines.empty() ? std::string_view() : lines.front()) + "|" +
                      std::string(moment));
  std::string_view trailer;
  // Starts at 1 because the first line was already written with the moment, so a first line
  // reading END is not taken as the trailer.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (IsTrailer(lines[i])) {
      trailer = lines[i];
      break;
    }
    AppendLine(out, lines[i]);
  }
  AppendLine(out, std::string(trailer) + "|MANUAL|FLOPPY");
  return out;
}

}  // namespace mirsa
