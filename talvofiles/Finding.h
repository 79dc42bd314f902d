#pragma once
// What the support command says of a stored file: one finding a line, naming the file, the
// line (when there is one) and what is wrong.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace talvofiles {

struct Finding {
  std::filesystem::path file;
  int line = 0;  // 1 for the first line; 0 when the finding is about the whole file
  std::string what;
};

class Findings {
 public:
  void Add(const std::filesystem::path& file, std::string what) {
    list_.push_back({file, 0, std::move(what)});
  }
  void AddAtLine(const std::filesystem::path& file, int line, std::string what) {
    list_.push_back({file, line, std::move(what)});
  }
  const std::vector<Finding>& list() const { return list_; }
  bool empty() const { return list_.empty(); }

 private:
  std::vector<Finding> list_;
};

// "MIRSA/New/NEWAPP.1:3: 44 separators expected, 43 found"
inline std::ostream& operator<<(std::ostream& out, const Finding& f) {
  out << f.file.string();
  if (f.line > 0) out << ':' << f.line;
  return out << ": " << f.what;
}

}  // namespace talvofiles
