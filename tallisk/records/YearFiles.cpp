/*
 * Reads and writes the year's header, data and output files, and parses the header line. Writes go
 * through the platform's atomic replace or append. Reads go through ReadFileText and the line and
 * field splitters, so an unreadable file reads as absent. ParseHeaderLine cuts the member ID into
 * its three parts and rates it, checking the lengths before the numbers.
 */
#include "tallisk/records/YearFiles.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/FileCalls.h"
#include "platform/TextMode.h"
#include "tallisk/fee/DateText.h"
#include "tallisk/records/NumberText.h"
#include "tallisk/records/TextLines.h"

namespace tallisk {

namespace fs = std::filesystem;

std::string HeaderLine(std::string_view memberId, int recordCount, std::string_view totalFee,
                       int year) {
  return std::string(memberId) + "|" + std::to_string(recordCount) + "|" + std::string(totalFee) +
         "|" + MarchThirtyFirstText(year) + "|";
}

// ParseNumber accepts exponents and fractions, so it is the range and whole-number checks here
// that refuse "1e10" and "2.5".
std::optional<int> ParseCount(std::string_view text) {
  const std::optional<double> value = ParseNumber(text);
  if (!value || *value < 0 || *value > std::numeric_limits<int>::max() ||
      *value != std::floor(*value))
    return std::nullopt;
  return static_cast<int>(*value);
}

HeaderContent ParseHeaderLine(std::string_view line) {
  std::vector<std::string_view> parts;
  SplitFields(line, parts);
  HeaderContent header;
  // parts[0] always exists, since SplitFields yields at least one field.
  const std::string_view id = parts[0];
  header.bank = id.substr(0, 4);
  // "001200340056" gives "0012", "0034" and "0056". A ten-character ID gives a branch that
  // overlaps the zone. An ID of four or fewer characters is its own branch with an empty zone, so
  // it is rated InvalidIds.
  header.zone = id.size() > 4 ? id.substr(4, 4) : std::string_view();
  header.branch = id.size() > 4 ? id.substr(id.size() - 4) : id;
  // A line without a count field leaves recordCount empty and still counts as valid.
  bool countValid = true;
  if (parts.size() > 1) {
    header.recordCount = ParseCount(parts[1]);
    countValid = header.recordCount.has_value();
  }
  if (parts.size() > 2) header.totalFee = std::string(parts[2]);
  if (header.bank.size() != 4 || header.zone.size() != 4 || header.branch.size() != 4)
    header.verdict = HeaderContent::Verdict::InvalidIds;
  else if (!IsNumeric(header.bank) || !IsNumeric(header.zone) || !IsNumeric(header.branch) ||
           !countValid)
    header.verdict = HeaderContent::Verdict::InvalidNumbers;
  return header;
}

bool YearFiles::AppendRecord(const PeriodicalRecord& record) const {
  // The append reads the file first: something that is no file in its place fails it.
  std::error_code ec;
  const fs::path data = dataFile();
  // A missing data file is not refused here; only something other than a regular file in its place
  // is.
  if (fs::exists(data, ec) && !fs::is_regular_file(data, ec)) return false;
  return platform::AppendTextFileAtomically(data, ToDataLine(record) + "\n");
}

bool YearFiles::RewriteData(const std::vector<PeriodicalRecord>& records) const {
  std::string text;
  for (const PeriodicalRecord& r : records) text += ToDataLine(r) + "\n";
  return platform::ReplaceTextFileAtomically(dataFile(), text);
}

bool YearFiles::WriteHeader(std::string_view line) const {
  return platform::ReplaceTextFileAtomically(headerFile(), std::string(line) + "\n");
}

std::optional<std::string> YearFiles::ReadHeaderLine() const {
  const auto text = ReadFileText(headerFile());
  if (!text) return std::nullopt;
  const auto lines = ListLines(*text);
  // A readable but empty header file gives an empty line, not nothing.
  return lines.empty() ? std::string() : std::string(lines.front());
}

DataFileContent YearFiles::ReadData() const {
  DataFileContent content;
  const auto text = ReadFileText(dataFile());
  if (!text) return content;
  std::vector<std::string_view> fields;
  for (std::string_view line : ListLines(*text)) {
    // Blank lines are counted but stop nothing. Only a line that FromFields refuses stops the
    // reading, and every line after it is dropped, valid or not.
    if (IsBlankLine(line)) {
      ++content.blankLines;
      continue;
    }
    SplitFields(line, fields);
    auto record = FromFields(fields);
    if (!record) break;
    content.records.push_back(std::move(*record));
  }
  return content;
}

bool YearFiles::WriteOutput(std::string_view memberId,
                            std::optional<std::string_view> lastLine) const {
  const auto header = ReadFileText(headerFile());
  const auto data = ReadFileText(dataFile());
  if (!header || !data) return false;
  const auto headerLines = ListLines(*header);
  // An empty header file gives an empty first line in the output.
  std::string text = std::string(headerLines.empty() ? std::string_view() : headerLines.front());
  text += '\n';
  // The data lines are copied as read, blank and unreadable ones included, with the CR before each
  // LF already removed by ListLines.
  for (std::string_view line : ListLines(*data)) {
    text += line;
    text += '\n';
  }
  if (lastLine) {
    text += *lastLine;
    text += '\n';
  }
  const fs::path output = outputFile(memberId);
  // The folder is gone after the last record's deletion.
  return platform::CreateFolders(output.parent_path()) &&
         platform::ReplaceTextFileAtomically(output, text);
}

void YearFiles::RemoveAll() const {
  std::error_code ec;
  // Each removal is tried whatever the one before did, and errors are ignored.
  fs::remove(headerFile(), ec);
  fs::remove(dataFile(), ec);
  fs::remove_all(files_.OutputDir(), ec);
}

}  // namespace tallisk
