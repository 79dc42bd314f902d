/*
 * Builds in memory what an upload sends and checks. The checked record file is split into lines,
 * then counted and judged well-formed. It is then rewritten line by line into the package: the
 * acknowledgement time goes on its header and the officer on a new closing line. The remote name
 * and the acknowledgement text are made from the same local date-time, and NextSecond steps a
 * date-time across day, month and year ends. VersionAccepted reads the server's version file after
 * its text-mode conversion.
 */
#include "mirsaclient/upload/UploadPackage.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "platform/TextMode.h"

namespace mirsa {
namespace {

// Pads to at least two digits without cutting: 5 gives "05", 12 gives "12", and 123 stays "123".
std::string Two(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Only an exact three-character line matches: "end" and "End" do, but " END" or "END " do not.
bool EqualsEndInAnyCase(std::string_view line) {
  return line.size() == 3 && std::toupper(static_cast<unsigned char>(line[0])) == 'E' &&
         std::toupper(static_cast<unsigned char>(line[1])) == 'N' &&
         std::toupper(static_cast<unsigned char>(line[2])) == 'D';
}

}  // namespace

std::string_view TrimmedText(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits on LF only, and the views point into `plain`, so that text must outlive them. A trailing
// LF adds no empty line: "a\nb\n" and "a\nb" both give two lines, "" gives none, and an empty
// middle line in "a\n\nb" is kept.
std::vector<std::string_view> TextLines(std::string_view plain) {
  std::vector<std::string_view> lines;
  while (!plain.empty()) {
    const std::size_t lf = plain.find('\n');
    lines.push_back(plain.substr(0, lf));
    plain = lf == std::string_view::npos ? std::string_view() : plain.substr(lf + 1);
  }
  return lines;
}

// The header and "END" are subtracted without being checked, so the count means something only for
// a well-formed file: five lines give 3, one line gives -1 and empty text gives -2.
int ApplicationCount(std::string_view plainChecked) {
  return static_cast<int>(TextLines(plainChecked).size()) - 2;
}

// The last line must be "END" in capitals, although PackageText stops at "END" in any case. A
// header "a|b|c", with two bars, fails.
bool IsWellFormedRecordFile(std::string_view plainChecked) {
  const std::vector<std::string_view> lines = TextLines(plainChecked);
  return lines.size() >= 2 && std::count(lines.front().begin(), lines.front().end(), '|') == 1 &&
         lines.back() == "END";
}

// Digits only, so a code cannot add a separator or ".." to a path: "0123" passes, while "" and
// "12345" fail.
bool IsPathCode(std::string_view code) {
  return !code.empty() && code.size() <= 4 && std::all_of(code.begin(), code.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

std::string AcknowledgementTime(const platform::LocalDateTime& t) {
  return Two(t.day) + "/" + Two(t.month) + "/" + std::to_string(t.year) + " " + Two(t.hour) + ":" +
         Two(t.minute) + ":" + Two(t.second);
}

// The blank runs of 33, 51 and 47 characters indent the signature lines. The date here goes
// through std::to_string, so 5 March 2004 prints "Day: 5 Month : 3 Year : 2004".
std::string AcknowledgementText(std::string_view name, std::string_view designation,
                                const platform::LocalDateTime& t) {
  std::string text = "I,";
  text.append(name);
  text +=
      " the authorised officer of the bank/institution,certify that to the best of my "
      "knowledge,\n"
      "a) the information contained herein is complete and accurate\n"
      "b) the credit facilities have been extended to the unit in accordance with the due "
      "diligence\n"
      "requirements of our bank/institution, and they are in conformity with the requirements "
      "of theTALVO.\n\n";
  text += std::string(33, ' ') + "Name of the authorised Officer : ";
  text.append(name).append("\n");
  text += std::string(51, ' ') + "Designation : ";
  text.append(designation).append("\n");
  text += std::string(47, ' ') + "Day: " + std::to_string(t.day) +
          " Month : " + std::to_string(t.month) + " Year : " + std::to_string(t.year);
  return text;
}

// Empty input still yields a package: a lone "|" plus the time, then the END line. Name and
// designation go in unchanged, so a '|' in them would add fields; IsOfficerCharacter is the test
// that excludes it.
std::string PackageText(std::string_view plainChecked, const platform::LocalDateTime& ackTime,
                        std::string_view name, std::string_view designation) {
  const std::vector<std::string_view> lines = TextLines(plainChecked);
  std::string package;
  package.append(lines.empty() ? std::string_view() : lines.front());
  package += "|" + AcknowledgementTime(ackTime) + "\n";
  // Starts at 1 because the header was written above with the time appended. Lines after the first
  // END, in any case, are dropped, and the closing line is always rebuilt with the officer.
  for (std::size_t i = 1; i < lines.size() && !EqualsEndInAnyCase(lines[i]); ++i) {
    package.append(lines[i]).append("\n");
  }
  package.append("END|").append(name).append("|").append(designation).append("\n");
  return package;
}

// The year is not padded. For 5 March 2004 10:00:00 with zone "07", branch "12" and bank "3", the
// name is "T050320041000000712.3".
std::string RemoteName(const platform::LocalDateTime& t, std::string_view zone,
                       std::string_view branch, std::string_view bank) {
  std::string name = "T" + Two(t.day) + Two(t.month) + std::to_string(t.year) + Two(t.hour) +
                     Two(t.minute) + Two(t.second);
  name.append(zone).append(branch).append(".").append(bank);
  return name;
}

// Goes through sys_days plus seconds so the calendar carries the overflow. 31/12/2004 23:59:59
// becomes 01/01/2005 00:00:00, and 28/02/2004 23:59:59 becomes 29/02/2004 00:00:00.
platform::LocalDateTime NextSecond(const platform::LocalDateTime& t) {
  using namespace std::chrono;
  const sys_days day = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                      std::chrono::day{static_cast<unsigned>(t.day)}};
  const sys_seconds next = day + hours{t.hour} + minutes{t.minute} + seconds{t.second} + seconds{1};
  const sys_days nextDay = floor<days>(next);
  const year_month_day ymd{nextDay};
  const hh_mm_ss<seconds> clock{next - nextDay};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

// The search for '=' starts at index 1, so "=1.1" is compared whole and fails, while "v=1.1" gives
// "1.1". The part after '=' is not trimmed again, so "v= 1.1" fails.
bool VersionAccepted(std::string_view versionFile) {
  const std::string plain = platform::FromTextMode(versionFile);
  std::string_view line = TrimmedText(platform::FirstLine(plain));
  const std::size_t equals = line.size() > 1 ? line.find('=', 1) : std::string_view::npos;
  if (equals != std::string_view::npos) line = line.substr(equals + 1);
  return line == kRequiredVersion;
}

// Takes a character code as an int, so any value above 0x7E, a UTF-8 byte among them, is refused.
bool IsOfficerCharacter(int code) {
  return code >= 0x20 && code <= 0x7E && code != '|';
}

}  // namespace mirsa
