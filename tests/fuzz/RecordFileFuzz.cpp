// The record files' reader: stored bytes of any kind give sound record lines and a bounded
// report; the sound lines, written again, read back the same.

#include <cstdint>
#include <string>
#include <vector>

#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The report's most: its heading, 20 cut lines each with "..." and a blank line, the tail.
constexpr std::size_t kLargestReport =
    128 + mirsa::kReportedLines * (mirsa::kReportedLineLength + 5) + 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::Require;
  const std::string plain = mirsa::PlainForm(fuzz_support::AsText(data, size));
  for (mirsa::RecordFileKind kind : {mirsa::RecordFileKind::New, mirsa::RecordFileKind::Checked}) {
    std::vector<std::string> lines;
    const mirsa::RecordTextVerdict verdict = mirsa::ReadRecordText(plain, kind, lines);
    Require(verdict.corruptedReport.size() <= kLargestReport, "the report is bounded");
    for (const std::string& line : lines)
      Require(mirsa::CountChar(line, '|') == mirsa::RecordSeparators(kind),
              "a loaded line has the separators of its kind");

    // Written again as WriteRecordFile writes them, they read back the same.
    std::string again = "000100020003|" + std::to_string(lines.size()) + "\n";
    for (const std::string& line : lines) again += line + "\n";
    again += "END";
    if (!mirsa::ReadsBackWhole(again)) continue;
    std::vector<std::string> back;
    const mirsa::RecordTextVerdict second =
        mirsa::ReadRecordText(mirsa::PlainForm(mirsa::StoredForm(again)), kind, back);
    Require(back == lines && second.headerValid && second.corruptedReport.empty(),
            "written record lines read back the same");
  }
  return 0;
}
