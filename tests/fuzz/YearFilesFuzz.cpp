// The calculator's year files: any header line parses without harm (counts within bounds),
// any data file reads without harm, and the records read, written again, read back the same.

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/TextMode.h"
#include "tallisk/records/NumberText.h"
#include "tallisk/records/YearFiles.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Text fields are compared directly, but amounts are compared through FormatNumber. Two records
// therefore match when their amounts print the same, even where the stored values differ in ways
// the text form does not carry.
bool SameRecord(const tallisk::PeriodicalRecord& a, const tallisk::PeriodicalRecord& b) {
  using tallisk::FormatNumber;
  return a.memberId == b.memberId && a.tvpan == b.tvpan && a.borrowerName == b.borrowerName &&
         a.branchName == b.branchName && a.coverStartDate == b.coverStartDate &&
         a.regular == b.regular && a.status == b.status && a.remarks == b.remarks &&
         FormatNumber(a.termCreditSanctioned) == FormatNumber(b.termCreditSanctioned) &&
         FormatNumber(a.termCreditOutstanding) == FormatNumber(b.termCreditOutstanding) &&
         FormatNumber(a.workingCapitalSanctioned) == FormatNumber(b.workingCapitalSanctioned) &&
         FormatNumber(a.workingCapitalOutstanding) == FormatNumber(b.workingCapitalOutstanding) &&
         FormatNumber(a.serviceFee) == FormatNumber(b.serviceFee);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzz_support::Require;
  // While `installed` lives, every file call made below, by ReadData and RewriteData alike, goes
  // through `calls`.
  fuzz_support::WithoutSync calls;
  platform::ScopedFileCalls installed(calls);
  const std::string_view input = fuzz_support::AsText(data, size);

  // Only the first line, after text-mode conversion, reaches the header parser. The record count
  // is optional, so the bound is checked only when a count was parsed.
  const tallisk::HeaderContent header =
      tallisk::ParseHeaderLine(platform::FirstLine(platform::FromTextMode(input)));
  Require(!header.recordCount || *header.recordCount >= 0, "a count is not negative");

  const tallisk::YearFiles files(tallisk::ProgramFiles{fuzz_support::ScratchDir()}, 2004);
  // The raw fuzz bytes become the year's data file, and truncation drops anything a previous run
  // left, so ReadData sees exactly this input.
  std::ofstream(files.dataFile(), std::ios::binary | std::ios::trunc)
      .write(input.data(), static_cast<std::streamsize>(input.size()));
  const tallisk::DataFileContent first = files.ReadData();
  // A rewrite that fails ends the run quietly; only a rewrite that succeeds must survive the round
  // trip.
  if (!files.RewriteData(first.records)) return 0;
  const tallisk::DataFileContent second = files.ReadData();
  // The rewritten file must give back as many records as were read and must hold no blank lines,
  // even when the input had some.
  Require(second.records.size() == first.records.size() && second.blankLines == 0,
          "records written again read back, all of them");
  // Records are compared pairwise in order, so a rewrite that reorders them fails.
  for (std::size_t i = 0; i < first.records.size(); ++i)
    Require(SameRecord(first.records[i], second.records[i]), "each the same");
  return 0;
}
