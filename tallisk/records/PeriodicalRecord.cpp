/*
 * Converts a periodical record to and from one data-file line. ToDataLine writes the thirteen
 * fields in a fixed order, the five amounts through FormatNumber, each field followed by "|".
 * FromFields reads them back by the same positions and parses the amounts with ParseNumber.
 */
#include "tallisk/records/PeriodicalRecord.h"

#include <algorithm>

#include "tallisk/records/NumberText.h"

namespace tallisk {

bool IsTvpanShape(std::string_view tvpan) {
  // More than 6 characters means at least five digits: "TV12345" passes and "TV1234" fails.
  return tvpan.size() > 6 && tvpan.starts_with("TV") &&
         std::all_of(tvpan.begin() + 2, tvpan.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ToDataLine(const PeriodicalRecord& r) {
  std::string line;
  // This order is the field order FromFields reads by index, so a change must be made in both.
  for (const std::string& field :
       {r.memberId, r.tvpan, r.borrowerName, r.branchName, FormatNumber(r.termCreditSanctioned),
        FormatNumber(r.termCreditOutstanding), FormatNumber(r.workingCapitalSanctioned),
        FormatNumber(r.workingCapitalOutstanding), r.coverStartDate, FormatNumber(r.serviceFee),
        r.regular, r.status, r.remarks}) {
    line += field;
    line += '|';
  }
  return line;
}

std::optional<PeriodicalRecord> FromFields(const std::vector<std::string_view>& f) {
  // A line split from ToDataLine's output has a fourteenth, empty field after the last bar; fields
  // past the thirteenth are ignored.
  if (f.size() < kRecordFields) return std::nullopt;
  const auto termCreditSanctioned = ParseNumber(f[4]);
  const auto termCreditOutstanding = ParseNumber(f[5]);
  const auto workingCapitalSanctioned = ParseNumber(f[6]);
  const auto workingCapitalOutstanding = ParseNumber(f[7]);
  const auto serviceFee = ParseNumber(f[9]);
  // Only the five amounts are checked; the text fields are taken as they stand.
  if (!termCreditSanctioned || !termCreditOutstanding || !workingCapitalSanctioned ||
      !workingCapitalOutstanding || !serviceFee)
    return std::nullopt;
  return PeriodicalRecord{std::string(f[0]),         std::string(f[1]),
                          std::string(f[2]),         std::string(f[3]),
                          *termCreditSanctioned,     *termCreditOutstanding,
                          *workingCapitalSanctioned, *workingCapitalOutstanding,
                          std::string(f[8]),         *serviceFee,
                          std::string(f[10]),        std::string(f[11]),
                          std::string(f[12])};
}

}  // namespace tallisk
