#pragma once
// The entry form's new-applications list and the two record files behind it. Every stored
// change (an added, modified, deleted or verified application) is written through to the files
// at once, so nothing an officer stored is lost when the process ends. A failed write shows
// "Error Writing to file" and keeps the change in memory: the next write, or the close, tries
// again. The checked-applications file is never held in memory: a verified line is appended to
// it as it is on disk at that moment, since Upload and File Export may move or delete it while
// the form is open.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "mirsaclient/entry/RecordFile.h"

namespace ui {
class Toolkit;
}

namespace mirsa {

inline constexpr const char* kWriteErrorMessage = "Error Writing to file";

class RecordStore {
 public:
  // Writes a list to a record file; WriteRecordFile unless a test injects a fault.
  using Writer = std::function<bool(const std::vector<std::string>&, RecordFileKind)>;

  explicit RecordStore(ui::Toolkit& toolkit, Writer writer = WriteRecordFile);

  // Reads the new-applications file, reporting bad headers and lines as ReadRecordFile does.
  RecordFileLoad Load();

  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const std::string& line(std::size_t i) const { return lines_[i]; }

  // Stored changes, each written through to the new-applications file.
  void Append(std::string line);
  void Replace(std::size_t i, std::string line);
  void Remove(std::size_t i);

  // Moves line i to the checked-applications file as `checkedLine`: the checked file is read
  // from disk, the line appended and the file replaced; only then does the line leave the list
  // and the new file. When either write fails, "Error Writing to file" is shown, both files
  // stay as they were and the line stays in the list, unverified; the answer is false.
  bool Verify(std::size_t i, const std::string& checkedLine);

  // Writes the list to the new-applications file (the close procedure); false after showing
  // the message.
  bool WriteNew();

 private:
  bool Write(const std::vector<std::string>& lines, RecordFileKind kind);

  ui::Toolkit& toolkit_;
  Writer writer_;
  std::vector<std::string> lines_;
};

}  // namespace mirsa
