/*
 * Writes and reads the two record files. A write builds the plain text (a header with member code
 * and line count, the lines, then the trailer) and hands it to WriteStoredFile. A read takes the
 * decoded text from ReadStoredFile, splits it with LineReader, skips the header, and keeps lines
 * up to the trailer, each only if its separator count matches the kind. The header's count is
 * never compared with the lines read. LoadRecordFile does the reading; ReadRecordFile only reduces
 * its status to true or false.
 */
#include "mirsaclient/entry/RecordFile.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "mirsaclient/entry/TextValidators.h"
#include "mirsaclient/resources/Strings.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/ProcessState.h"
#include "mirsaclient/shell/WorkingDirs.h"
#include "ui/Toolkit.h"

namespace mirsa {
namespace {

// The trailer is written after the last line with no line break; on reading, the first line equal
// to it ends the records, and anything after it is ignored.
constexpr std::string_view kTrailer = "END";

// Lines of plain text as text-mode line reading gives them: a final line break ends the last
// line without starting another.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}
  // Each call returns the text up to the next LF, and a CR before it stays in the line: "a\nb\n"
  // gives "a", then "b", then nothing.
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const std::size_t lf = rest_.find('\n');
    const std::string_view line = rest_.substr(0, lf);
    rest_ = lf == std::string_view::npos ? std::string_view() : rest_.substr(lf + 1);
    return line;
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::filesystem::path RecordFilePath(RecordFileKind kind) {
  return ClientPath(
      (kind == RecordFileKind::New ? "\\MIRSA\\NEW\\NEWAPP." : "\\MIRSA\\CHECKED\\CHECKAPP.") +
      g_strBankCode);
}

int RecordSeparators(RecordFileKind kind) {
  // These are the counts a line must match when read back; in verify mode BuildRecordLine writes
  // one more separator, after the maker id.
  return kind == RecordFileKind::New ? 44 : 45;
}

bool WriteRecordFile(const std::vector<std::string>& lines, RecordFileKind kind) {
  const std::filesystem::path path = RecordFilePath(kind);
  std::error_code ec;
  if (lines.empty()) {
    // As creating the file would, a missing folder fails.
    if (!std::filesystem::is_directory(path.parent_path(), ec)) return false;
    // Removing a file that is already gone sets no error, so an empty list on a missing file
    // succeeds.
    std::filesystem::remove(path, ec);
    return !ec;
  }
  // The header count is lines.size(); a line holding a line break would be split in two when read
  // back.
  std::string plain = g_strMemberCode + "|" + std::to_string(lines.size()) + "\n";
  for (const std::string& line : lines) plain += line + "\n";
  plain += kTrailer;
  return WriteStoredFile(path, plain);
}

bool ReadRecordFile(ui::Toolkit& toolkit, std::vector<std::string>& lines, RecordFileKind kind) {
  // Missing and Unreadable both give false, so callers of this wrapper cannot tell an empty list
  // from a file that must be kept.
  return LoadRecordFile(&toolkit, lines, kind).status == RecordFileStatus::Read;
}

namespace {

// Why an existing file cannot be read, in the system's words.
std::string UnreadableReason(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "it is a folder";
  // errno is cleared first so that the value read after opening comes from this attempt; when the
  // open sets none, EIO stands in.
  errno = 0;
  std::ifstream probe(path, std::ios::binary);
  const int error = errno;
  if (!probe) return std::generic_category().message(error ? error : EIO);
  // The file opens now, so the earlier failed read is reported as an input error.
  return std::generic_category().message(EIO);
}

}  // namespace

RecordFileLoad LoadRecordFile(ui::Toolkit* toolkit, std::vector<std::string>& lines,
                              RecordFileKind kind) {
  const std::filesystem::path path = RecordFilePath(kind);
  const std::optional<std::string> plain = ReadStoredFile(path);
  if (!plain) {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    // Only a file that exists() reports absent without an error counts as Missing; an error from
    // exists() becomes Unreadable with its message.
    if (!exists && !ec) return {RecordFileStatus::Missing, {}};
    return {RecordFileStatus::Unreadable, ec ? ec.message() : UnreadableReason(path)};
  }
  LineReader reader(*plain);

  const std::string_view header = reader.Next().value_or("");
  // A bad header is only reported; its line is still skipped and the records are read.
  if (CountChar(header, '|') != 1 && toolkit)
    toolkit->MessageBox(kInvalidHeaderMessage, kCaptionTalvo);

  const int separators = RecordSeparators(kind);
  std::string report = kCorruptedRecordsMessage;
  bool corrupted = false;
  // Records are appended after whatever `lines` already holds; the vector is not cleared.
  while (const std::optional<std::string_view> line = reader.Next()) {
    if (*line == kTrailer) break;
    if (CountChar(*line, '|') == separators) {
      lines.emplace_back(*line);
    } else {
      // Each dropped line is quoted whole in the report, followed by two line breaks.
      report.append(*line).append("\n\n");
      corrupted = true;
    }
  }
  if (corrupted && toolkit) toolkit->MessageBox(report, kCaptionTalvo);
  // Read is returned even when the header was bad or lines were dropped.
  return {RecordFileStatus::Read, {}};
}

}  // namespace mirsa
