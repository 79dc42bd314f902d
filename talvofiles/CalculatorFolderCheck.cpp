/*
 * Checks a calculator folder in three steps. First it checks the account list and looks for
 * temporary files from interrupted writes in the folder and its output folder. Then, for each
 * header file named "header" plus four digits, it reads the year's data file, which yields the
 * records, and checks the header line against those records. Last it checks the output file
 * against the current header and data text, taking the member ID from the header's first field.
 * Every problem becomes a finding. The function returns false only when the folder itself cannot
 * be listed.
 */
#include "talvofiles/CalculatorFolderCheck.h"

#include <cmath>
#include <regex>
#include <string>
#include <system_error>

#include "platform/TextMode.h"
#include "tallisk/fee/DateText.h"
#include "tallisk/fee/ServiceFee.h"
#include "tallisk/member/AccountList.h"
#include "tallisk/member/ProgramFiles.h"
#include "tallisk/records/NumberText.h"
#include "tallisk/records/YearFiles.h"
#include "talvofiles/FolderEntries.h"
#include "talvofiles/TextLines.h"

namespace talvofiles {

namespace fs = std::filesystem;

namespace {

void CheckAccountList(const tallisk::ProgramFiles& files, Findings& findings) {
  const fs::path list = files.AccountList();
  // The error_code overload returns false instead of throwing, so an unreadable path is reported
  // as missing.
  std::error_code ec;
  if (!fs::is_regular_file(list, ec)) {
    findings.Add(list, "missing: put the trust's account list here before the year starts");
    return;
  }
  tallisk::AccountList accounts;
  // Only a failed load is reported, and its description is passed on as the reader gives it.
  if (const auto result = accounts.Load(list); !result.ok)
    findings.Add(list, "cannot be used: " + result.errorDescription);
}

// The header line's fields: member ID, record count, total fee, "March 31, YYYY".
void CheckHeader(const tallisk::YearFiles& year,
                 const std::vector<tallisk::PeriodicalRecord>& records, Findings& findings) {
  const fs::path file = year.headerFile();
  const auto line = year.ReadHeaderLine();
  if (!line) {
    findings.Add(file, "cannot be read");
    return;
  }
  const std::vector<std::string_view> fields = SplitFields(*line);
  // Fields 1 to 3 are read below, so a short line ends the check here.
  if (fields.size() < 4) {
    findings.AddAtLine(file, 1, "fewer than 4 fields: member ID|count|fee|March 31, YYYY|");
    return;
  }
  // The count is compared as text, so "07" against seven records is a finding.
  if (fields[1] != std::to_string(records.size()))
    findings.AddAtLine(file, 1,
                       "counts " + Quoted(fields[1]) + " records, the data file holds " +
                           std::to_string(records.size()));
  double total = 0;
  // The fees stored in the records are summed, not recomputed. The sum must match the header
  // exactly as FormatNumber writes it.
  for (const tallisk::PeriodicalRecord& r : records) total += r.serviceFee;
  if (fields[2] != tallisk::FormatNumber(total))
    findings.AddAtLine(file, 1,
                       "total fee " + Quoted(fields[2]) + ", the records add up to " +
                           tallisk::FormatNumber(total));
  if (fields[3] != tallisk::MarchThirtyFirstText(year.year()))
    findings.AddAtLine(file, 1,
                       "as-on date " + Quoted(fields[3]) + ", expected " +
                           Quoted(tallisk::MarchThirtyFirstText(year.year())));
}

// Every record's fee as the calculator computes it, and the lines it could not read.
std::vector<tallisk::PeriodicalRecord> CheckData(const tallisk::YearFiles& year,
                                                 Findings& findings) {
  const fs::path file = year.dataFile();
  tallisk::DataFileContent content = year.ReadData();
  // The raw text is read again so findings can name lines. Each non-blank line is paired in order
  // with the next parsed record.
  const auto text = platform::ReadTextFile(file);
  const std::vector<std::string_view> lines = SplitLines(text.value_or(""));
  std::size_t read = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    // The parsed records ran out while non-blank lines remain. Example: with 5 non-blank lines and
    // 3 records, the 4th non-blank line is reported and the walk stops.
    if (read == content.records.size()) {
      findings.AddAtLine(file, static_cast<int>(i + 1),
                         "not a record of 13 fields with numbers for the amounts: the calculator "
                         "stops reading here and leaves out the rest");
      break;
    }
    const tallisk::PeriodicalRecord& r = content.records[read++];
    const double fee = tallisk::ServiceFee(
        {r.termCreditSanctioned, r.termCreditOutstanding, r.workingCapitalSanctioned,
         r.workingCapitalOutstanding, r.coverStartDate},
        tallisk::MarchThirtyFirst(year.year()));
    // Half a unit is allowed: a recomputed 1200.4 against a stored 1200 passes, while 1200.5 is a
    // finding.
    if (std::abs(fee - r.serviceFee) >= 0.5)
      findings.AddAtLine(file, static_cast<int>(i + 1),
                         "fee " + tallisk::FormatNumber(r.serviceFee) + " of " + Quoted(r.tvpan) +
                             ", its amounts give " + tallisk::FormatNumber(fee));
  }
  if (content.blankLines > 0)
    findings.Add(file, std::to_string(content.blankLines) +
                           " blank lines: the calculator says \"invalid\" for each");
  // The records go on to CheckHeader, which needs them for the count and the total.
  return std::move(content.records);
}

// The output file: the header line, the data lines, and the payment line once paid.
void CheckOutput(const tallisk::YearFiles& year, std::string_view memberId, Findings& findings) {
  const fs::path file = year.outputFile(memberId);
  std::error_code ec;
  // An absent output file is no finding.
  if (!fs::is_regular_file(file, ec)) return;  // made when the calculator closes
  const auto output = platform::ReadTextFile(file);
  const auto header = year.ReadHeaderLine();
  const auto data = platform::ReadTextFile(year.dataFile());
  if (!output || !header) {
    findings.Add(file, "cannot be read");
    return;
  }
  // The output must begin, byte for byte, with the header line, a line break and the data file's
  // text. An unreadable data file counts as empty text.
  std::string expected = *header + "\n" + data.value_or("");
  std::string_view rest = *output;
  if (!rest.starts_with(expected)) {
    findings.Add(file,
                 "does not hold the header and data files as they are now: the calculator "
                 "writes it again when it closes");
    return;
  }
  rest.remove_prefix(expected.size());
  const std::vector<std::string_view> tail = SplitLines(rest);
  if (tail.empty()) return;
  // Whatever follows must be nothing or exactly one line that starts with "END|" and holds exactly
  // two '|'.
  if (tail.size() > 1 || !tail[0].starts_with("END|") || Separators(tail[0]) != 2)
    findings.Add(file,
                 "ends in " + Quoted(tail.back()) + ", not the payment line END|DD no|DD date");
}

}  // namespace

bool CheckCalculatorFolder(const fs::path& folder, Findings& findings) {
  const auto top = FilesOf(folder);
  if (!top) {
    findings.Add(folder, "cannot be read");
    return false;
  }
  const tallisk::ProgramFiles files{folder};
  CheckAccountList(files, findings);
  // Temporary files are looked for in both the folder and its output folder. An output folder that
  // cannot be listed is skipped silently.
  ReportInterruptedWrites(*top, findings);
  if (const auto output = FilesOf(files.OutputDir())) ReportInterruptedWrites(*output, findings);

  // Names match whole and in any letter case; the four digits become the year passed to YearFiles.
  static const std::regex kHeaderName(R"(header(\d{4})\.txt)", std::regex::icase);
  for (const fs::path& file : *top) {
    std::smatch year;
    const std::string name = file.filename().string();
    if (!std::regex_match(name, year, kHeaderName)) continue;
    const tallisk::YearFiles yearFiles(files, std::stoi(year[1]));
    // The data is read before the header because CheckHeader compares against the records.
    const std::vector<tallisk::PeriodicalRecord> records = CheckData(yearFiles, findings);
    CheckHeader(yearFiles, records, findings);
    const auto header = yearFiles.ReadHeaderLine();
    // SplitFields always returns at least one field, so front() is valid. An unreadable header was
    // already reported by CheckHeader, so the output check is skipped.
    if (header) CheckOutput(yearFiles, SplitFields(*header).front(), findings);
  }
  return true;
}

}  // namespace talvofiles
