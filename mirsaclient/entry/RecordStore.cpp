/*
 * Holds the new-applications lines in lines_. Each stored change rewrites the whole list through
 * writer_. Write shows the error message when a write fails, so callers only see the bool. Verify
 * is two-phase: the checked file is written first and the new file second, and the first is rolled
 * back when the second fails.
 */
#include "mirsaclient/entry/RecordStore.h"

#include <utility>

#include "mirsaclient/resources/Strings.h"
#include "ui/Toolkit.h"

namespace mirsa {

RecordStore::RecordStore(ui::Toolkit& toolkit, Writer writer)
    : toolkit_(toolkit), writer_(std::move(writer)) {}

RecordFileLoad RecordStore::Load() {
  // Cleared first so that a reload replaces the list instead of adding to it.
  lines_.clear();
  return LoadRecordFile(&toolkit_, lines_, RecordFileKind::New);
}

bool RecordStore::Write(const std::vector<std::string>& lines, RecordFileKind kind) {
  if (writer_(lines, kind)) return true;
  toolkit_.MessageBox(kWriteErrorMessage, kCaptionTalvo);
  return false;
}

bool RecordStore::WriteNew() {
  return Write(lines_, RecordFileKind::New);
}

void RecordStore::Append(std::string line) {
  lines_.push_back(std::move(line));
  // The result is not looked at here. On failure the appended line stays in lines_ and is written
  // again by the next change or by WriteNew at close.
  WriteNew();
}

void RecordStore::Replace(std::size_t i, std::string line) {
  // i must be below size(); it is not checked here.
  lines_[i] = std::move(line);
  WriteNew();
}

void RecordStore::Remove(std::size_t i) {
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  WriteNew();
}

bool RecordStore::Verify(std::size_t i, const std::string& checkedLine) {
  std::vector<std::string> checked;
  // Only an unreadable checked file stops the verify. Any other status goes on with the lines that
  // were read.
  if (LoadRecordFile(nullptr, checked, RecordFileKind::Checked).status ==
      RecordFileStatus::Unreadable) {
    toolkit_.MessageBox(kWriteErrorMessage, kCaptionTalvo);
    return false;
  }
  // A copy of the checked file as read, used to put it back if the new file cannot be written.
  const std::vector<std::string> before = checked;
  checked.push_back(checkedLine);
  if (!Write(checked, RecordFileKind::Checked)) return false;

  std::string moved = std::move(lines_[i]);
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
  // writer_ is called directly rather than Write, so the message is shown once, after the list is
  // restored.
  if (writer_(lines_, RecordFileKind::New)) return true;
  // The line would stand in both files: take it back out of the checked file.
  writer_(before, RecordFileKind::Checked);
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), std::move(moved));
  toolkit_.MessageBox(kWriteErrorMessage, kCaptionTalvo);
  return false;
}

}  // namespace mirsa
