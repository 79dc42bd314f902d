// Reading a record file holds it in memory a bounded number of times: a stored file of 8 MB,
// whether one corrupted line or many sound ones, takes less than three times its size at the
// peak. The test counts the heap itself, so it has its own executable.

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/shell/FileScrambler.h"
#include "mirsaclient/shell/ProcessState.h"
#include "platform/TextMode.h"
#include "tests/mirsaclient/shell/ClientFixture.h"

namespace {

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void Count(void* p) {
  const std::size_t live = g_live += malloc_usable_size(p);
  std::size_t peak = g_peak;
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  Count(p);
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  g_live -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace {

namespace fs = std::filesystem;
using mirsa::RecordFileKind;

constexpr std::size_t kFileSize = 8u << 20;

class RecordFileMemory : public mirsa_test::ClientTest {
 protected:
  RecordFileMemory() {
    mirsa::g_strMemberCode = "000100020003";
    mirsa::g_strBankCode = "1";
    fs::create_directories("MIRSA/NEW");
  }
  static void Store(const std::string& bytes) {
    std::ofstream(mirsa::RecordFilePath(RecordFileKind::New), std::ios::binary) << bytes;
  }
  // The peak of the heap, above what was in use before, while the file is read.
  std::size_t PeakOfReading(std::vector<std::string>& lines) {
    g_peak = g_live.load();
    const std::size_t before = g_live;
    EXPECT_TRUE(mirsa::ReadRecordFile(toolkit, lines, RecordFileKind::New));
    const std::size_t peak = g_peak - before;
    RecordProperty("peak_bytes", std::to_string(peak));
    return peak;
  }
};

TEST_F(RecordFileMemory, OneHugeCorruptedLine) {
  const std::string plain = "000100020003|1\n" + std::string(kFileSize, 'X') + "\nEND";
  Store(mirsa::StoredForm(plain));
  driver.Answer(
      {.text = std::string(mirsa::kCorruptedRecordsMessage) + std::string(200, 'X') + "...\n\n",
       .caption = "TALVO"});
  std::vector<std::string> lines;
  const std::size_t peak = PeakOfReading(lines);
  EXPECT_TRUE(lines.empty());
  EXPECT_LT(peak, 3 * kFileSize) << peak;
}

TEST_F(RecordFileMemory, ManySoundLines) {
  std::string line = "MAKER1";
  for (int i = 0; i < 44; ++i) line += "|FIELD";
  std::string plain = "000100020003|1\n";
  std::size_t count = 0;
  while (plain.size() < kFileSize) {
    plain += line + "\n";
    ++count;
  }
  plain += "END";
  Store(mirsa::StoredForm(plain));
  std::vector<std::string> lines;
  const std::size_t peak = PeakOfReading(lines);
  EXPECT_EQ(lines.size(), count);
  EXPECT_LT(peak, 3 * plain.size()) << peak;
}

}  // namespace
