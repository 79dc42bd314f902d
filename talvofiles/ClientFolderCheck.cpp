/*
 * Checks a client working folder: the "MIRSA" folder below it, found in any letter case. It looks
 * for upload leftovers, checks the parameter file, then the record files in "NEW" and "CHECKED",
 * then the packages in "SENT". The parameter set read first feeds the record checks: its bank code
 * names the record file and its member code is compared with each record header. Stored files are
 * decoded through the client's ReadStoredFile. A missing MIRSA folder is a finding but still
 * returns true; only an unreadable folder returns false.
 */
#include "talvofiles/ClientFolderCheck.h"

#include <optional>
#include <regex>
#include <string>
#include <system_error>

#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/parameters/ParameterChecks.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/ParameterFile.h"
#include "mirsaclient/shell/StartUp.h"
#include "platform/CaseBlindPath.h"
#include "talvofiles/FolderEntries.h"
#include "talvofiles/TextLines.h"
#include "ui/Text.h"

namespace talvofiles {

namespace fs = std::filesystem;

namespace {

// N fields are joined by N-1 separators.
constexpr int kParameterSeparators = mirsa::kParameterFieldCount - 1;

// The stored file's plain text, or a finding that it cannot be read.
std::optional<std::string> PlainOf(const fs::path& file, Findings& findings) {
  const auto stored = mirsa::ReadStoredFile(file);
  if (!stored) {
    findings.Add(file, "cannot be read");
    return std::nullopt;
  }
  return *stored;
}

std::optional<mirsa::ParameterSet> CheckParameterFile(const fs::path& root, Findings& findings) {
  const fs::path file = platform::ResolveCaseBlind(root, "Param.tlv");
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    findings.Add(file, "missing: the client starts with its first-run parameter dialog");
    return std::nullopt;
  }
  const auto plain = PlainOf(file, findings);
  if (!plain) return std::nullopt;
  const std::vector<std::string_view> lines = SplitLines(*plain);
  // An empty file is checked as one empty line, which reports "1 fields".
  const std::string_view line = lines.empty() ? std::string_view() : lines.front();
  // Only too few separators are reported; extra ones pass.
  if (const int separators = Separators(line); separators < kParameterSeparators)
    findings.AddAtLine(file, 1,
                       std::to_string(separators + 1) + " fields, " +
                           std::to_string(mirsa::kParameterFieldCount) + " expected");
  if (lines.size() > 1)
    findings.Add(file, std::to_string(lines.size() - 1) +
                           " lines after the first, which the client never reads");

  const mirsa::ParameterSet p = mirsa::SplitParameterLine(line);
  // The later code checks derive from the member code, so a malformed one ends the check. The set
  // is still returned because its bank code names the record files.
  if (!mirsa::IsWellFormedMemberCode(p[mirsa::kMemberCode])) {
    findings.AddAtLine(file, 1,
                       "member code " + Quoted(p[mirsa::kMemberCode]) +
                           " is not 12 digits: the client deletes the file at its start as "
                           "improperly formatted");
    return p;
  }
  const mirsa::MemberCodeGroups groups = mirsa::SplitMemberCode(p[mirsa::kMemberCode]);
  // Each entry holds a reference into groups, which outlives the loop.
  const struct {
    mirsa::ParameterField field;
    const std::string& expected;
    const char* name;
  } codes[] = {{mirsa::kBankCode, groups.bank, "bank code"},
               {mirsa::kZoneCode, groups.zone, "zone code"},
               {mirsa::kBranchCode, groups.branch, "branch code"}};
  for (const auto& code : codes) {
    if (p[code.field] != code.expected)
      findings.AddAtLine(file, 1,
                         std::string(code.name) + " " + Quoted(p[code.field]) +
                             " does not follow from the member code (" + Quoted(code.expected) +
                             ")");
  }
  const struct {
    mirsa::ParameterField field;
    const char* name;
  } users[] = {{mirsa::kMaker1Id, "maker 1's user id"},
               {mirsa::kMaker2Id, "maker 2's user id"},
               {mirsa::kCheckerId, "the checker's user id"}};
  for (const auto& user : users) {
    // A user ID of only whitespace counts as empty.
    if (ui::TrimWhitespace(p[user.field]).empty())
      findings.AddAtLine(file, 1,
                         std::string(user.name) + " is empty: nobody can log in as that user");
  }
  return p;
}

// How to find and read one kind of record file.
struct RecordFileRules {
  const char* folder;  // below the working root
  const char* prefix;  // the file name before the bank code
  mirsa::RecordFileKind kind;
};

void CheckRecordLines(const fs::path& file, const RecordFileRules& rules,
                      const std::optional<mirsa::ParameterSet>& parameters, Findings& findings) {
  const auto plain = PlainOf(file, findings);
  if (!plain) return;
  std::vector<std::string> sound;
  // The client's own reader decides whether the header is valid and which lines are corrupted. The
  // checks below only explain its verdict.
  const mirsa::RecordTextVerdict verdict = mirsa::ReadRecordText(*plain, rules.kind, sound);
  const std::vector<std::string_view> lines = SplitLines(*plain);

  const std::string_view header = lines.empty() ? std::string_view() : lines.front();
  if (!verdict.headerValid) {
    findings.AddAtLine(file, 1,
                       "header " + Quoted(header) +
                           " without exactly one '|': the client shows \"Wrong File Format. "
                           "Invalid Header\"");
  }
  // The trailer is the first line after the header that is exactly "END". With lines header, a, b,
  // END, trailer is 3 and recordLines is 2. Without an END, every line after the header counts.
  std::size_t trailer = 1;
  while (trailer < lines.size() && lines[trailer] != "END") ++trailer;
  const std::size_t recordLines = trailer - 1;
  if (trailer == lines.size())
    findings.Add(file, "no \"END\" line: the file was cut short");
  else if (trailer + 1 < lines.size())
    findings.AddAtLine(file, static_cast<int>(trailer + 2),
                       std::to_string(lines.size() - trailer - 1) +
                           " lines after \"END\", which the client never reads");

  if (verdict.headerValid) {
    // A valid header has exactly one '|', so fields[0] and fields[1] both exist.
    const std::vector<std::string_view> fields = SplitFields(header);
    // The member code is compared only when the parameter file gave a well-formed one.
    if (parameters && mirsa::IsWellFormedMemberCode((*parameters)[mirsa::kMemberCode]) &&
        fields[0] != (*parameters)[mirsa::kMemberCode])
      findings.AddAtLine(file, 1,
                         "member code " + Quoted(fields[0]) + " is not the branch's " +
                             Quoted((*parameters)[mirsa::kMemberCode]));
    // Compared as text: a header count of "02" against 2 record lines is a finding.
    if (fields[1] != std::to_string(recordLines))
      findings.AddAtLine(file, 1,
                         "header counts " + Quoted(fields[1]) + " applications, the file holds " +
                             std::to_string(recordLines));
  }
  const int expected = mirsa::RecordSeparators(rules.kind);
  for (const int number : verdict.corruptedLines) {
    // The reader's line numbers start at 1, hence number - 1 as the index.
    findings.AddAtLine(file, number,
                       std::to_string(Separators(lines[static_cast<std::size_t>(number - 1)])) +
                           " separators, " + std::to_string(expected) +
                           " expected: the client reports this application as corrupted and "
                           "leaves it out");
  }
}

void CheckRecordFolder(const fs::path& root, const RecordFileRules& rules,
                       const std::optional<mirsa::ParameterSet>& parameters, Findings& findings) {
  const fs::path dir = platform::ResolveCaseBlind(root, rules.folder);
  const auto files = FilesOf(dir);
  if (!files) return;  // no folder: no applications of that kind
  // Without a parameter set the bank code is empty, so only a file named by the bare prefix, such
  // as "NEWAPP.", is read.
  const std::string bankCode = parameters ? (*parameters)[mirsa::kBankCode] : std::string();
  const std::string recordName = rules.prefix + bankCode;
  for (const fs::path& file : *files) {
    const std::string name = file.filename().string();
    if (platform::EqualsIgnoringCase(name, recordName)) {
      CheckRecordLines(file, rules, parameters, findings);
    } else if (platform::EqualsIgnoringCase(name, recordName + "$$$")) {
      findings.Add(file, "backup left by an upload that did not finish");
    } else if (!TemporaryFileTarget(name)) {
      findings.Add(file, "not the record file of bank code " + Quoted(bankCode) + " (" +
                             Quoted(recordName) + "): the client never reads it");
    }
  }
  ReportInterruptedWrites(*files, findings);
}

// "T" and the moment (ddmmyyyyhhmmss), the zone and branch codes, ".", the bank code.
const std::regex kPackageName(R"(T\d{14}\d*\.\d*)");
// This matches the digit pattern only; the ranges of day, month and time are not checked.
const std::regex kPackageTime(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");

void CheckPackage(const fs::path& file, Findings& findings) {
  // A badly named file is still read and checked.
  if (!std::regex_match(file.filename().string(), kPackageName))
    findings.Add(file, "not named as an upload package (T, the moment, the codes, the bank)");
  const auto plain = PlainOf(file, findings);
  if (!plain) return;
  const std::vector<std::string_view> lines = SplitLines(*plain);
  const std::vector<std::string_view> header =
      SplitFields(lines.empty() ? std::string_view() : lines.front());
  // This also catches an empty file: it splits into one empty field, which ensures lines is
  // non-empty below.
  if (header.size() != 3 || !std::regex_match(std::string(header[2]), kPackageTime)) {
    findings.AddAtLine(file, 1, "header is not member code|count|dd/mm/yyyy hh:mm:ss");
    return;
  }
  const std::string_view trailer = lines.back();
  // The trailer needs at least one line before it, must start with "END|" and must hold exactly
  // two '|'.
  if (lines.size() < 2 || !trailer.starts_with("END|") || Separators(trailer) != 2) {
    findings.AddAtLine(file, static_cast<int>(lines.size()),
                       "no trailer END|officer|designation: the package was cut short");
    return;
  }
  const int checkedSeparators = mirsa::RecordSeparators(mirsa::RecordFileKind::Checked);
  // Each line between the header and the trailer must have as many separators as a checked record.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (Separators(lines[i]) != checkedSeparators)
      findings.AddAtLine(file, static_cast<int>(i + 1),
                         std::to_string(Separators(lines[i])) + " separators, " +
                             std::to_string(checkedSeparators) + " expected");
  }
}

void CheckSentFolder(const fs::path& root, Findings& findings) {
  const auto files = FilesOf(platform::ResolveCaseBlind(root, "SENT"));
  if (!files) return;
  for (const fs::path& file : *files) {
    const std::string name = file.filename().string();
    // This test, unlike the record folders, is case-sensitive.
    if (name.ends_with("$$$"))
      findings.Add(file,
                   "staging file of an upload that did not finish: the applications are "
                   "still in the checked file, and the next upload replaces this one");
    else if (!TemporaryFileTarget(name))
      CheckPackage(file, findings);
  }
  ReportInterruptedWrites(*files, findings);
}

}  // namespace

bool CheckClientFolder(const fs::path& folder, Findings& findings) {
  const auto top = FilesOf(folder);
  if (!top) {
    findings.Add(folder, "cannot be read");
    return false;
  }
  const fs::path root = platform::ResolveCaseBlind(folder, "MIRSA");
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    findings.Add(root, "missing: this is no working folder of the client");
    // True, not false, so "check" exits with 1 rather than 2.
    return true;
  }
  for (const fs::path& file : *top) {
    // This leftover sits in the folder given, beside MIRSA, not inside it.
    if (platform::EqualsIgnoringCase(file.filename().string(), "TempOld.tlv"))
      findings.Add(file, "copy of the checked file left by an upload that did not finish");
  }
  const auto rootFiles = FilesOf(root);
  if (rootFiles) ReportInterruptedWrites(*rootFiles, findings);

  // Checked first because the record checks need its bank and member codes.
  const auto parameters = CheckParameterFile(root, findings);
  const RecordFileRules recordFiles[] = {
      {"NEW", "NEWAPP.", mirsa::RecordFileKind::New},
      {"CHECKED", "CHECKAPP.", mirsa::RecordFileKind::Checked},
  };
  for (const RecordFileRules& rules : recordFiles)
    CheckRecordFolder(root, rules, parameters, findings);
  CheckSentFolder(root, findings);
  return true;
}

}  // namespace talvofiles
