#pragma once
// The year's files of the entry form: the data file (one record a line), the header file (one
// line: member ID, record count, total fee, "March 31, YYYY") and the output file that goes to
// the trust (the header line, then the data lines). All are text-mode files (CR LF), and every
// write is atomic: a crash leaves each file as it was before the write or as it is after it, so
// a record saved before is never lost or damaged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tallisk/member/ProgramFiles.h"
#include "tallisk/records/PeriodicalRecord.h"

namespace tallisk {

// "001200340056|3|9567|March 31, 2004|"
std::string HeaderLine(std::string_view memberId, int recordCount, std::string_view totalFee,
                       int year);

// The header file's first line, read: the member ID's three parts, the record count and the
// total fee, and whether the line may be used.
struct HeaderContent {
  enum class Verdict {
    Valid,
    InvalidNumbers,  // IDs of four characters that are no numbers, or a count that is no count
    InvalidIds,      // an ID shorter than four characters
  };
  std::string bank;                // the first four characters of the member ID
  std::string zone;                // the four from the fifth on
  std::string branch;              // the last four
  std::optional<int> recordCount;  // when a count stands and is a whole number within range
  std::optional<std::string> totalFee;
  Verdict verdict = Verdict::Valid;
};
HeaderContent ParseHeaderLine(std::string_view line);

// A record count as a stored file writes it: a whole number from 0 to the largest int; nothing
// for anything else ("1e10", "2.5", "-1", "x").
std::optional<int> ParseCount(std::string_view text);

struct DataFileContent {
  std::vector<PeriodicalRecord> records;  // the records before the first unreadable line
  int blankLines = 0;                     // blank lines met (and skipped) on the way
};

class YearFiles {
 public:
  YearFiles(ProgramFiles files, int year) : files_(std::move(files)), year_(year) {}

  int year() const { return year_; }
  std::filesystem::path headerFile() const { return files_.Header(year_); }
  std::filesystem::path dataFile() const { return files_.Data(year_); }
  std::filesystem::path outputFile(std::string_view memberId) const {
    return files_.Output(memberId, year_);
  }

  // Adds the record's line at the end of the data file (made when missing): the file gains the
  // whole line or stays as it was.
  bool AppendRecord(const PeriodicalRecord& record) const;
  // Replaces the data file with the lines of these records.
  bool RewriteData(const std::vector<PeriodicalRecord>& records) const;
  // Replaces the header file with this one line.
  bool WriteHeader(std::string_view line) const;

  // The header file's first line; nothing when it cannot be read.
  std::optional<std::string> ReadHeaderLine() const;
  // The records of the data file (none when it cannot be read). Reading stops at a line of
  // fewer than 13 fields or with an amount that is no number.
  DataFileContent ReadData() const;

  // Writes the output file: the header file's first line, every line of the data file and, when
  // given, one more line. False, and no file written, when either file cannot be read.
  bool WriteOutput(std::string_view memberId,
                   std::optional<std::string_view> lastLine = std::nullopt) const;

  // Removes the header file, the data file and the "output" directory with its files.
  void RemoveAll() const;

 private:
  ProgramFiles files_;
  int year_;
};

}  // namespace tallisk
