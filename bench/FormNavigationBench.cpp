// The entry form over a new-applications file of 100,000 records: opening Modify up to the
// first record shown, Next, Last, and Find of the last record.
// Goals: opening under 0.3 s; each move and Find under 20 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/entry/RecordFile.h"
#include "mirsaclient/entry/RecordNavBar.h"
#include "mirsaclient/shell/ProcessState.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

namespace fs = std::filesystem;

// The size of the stored file; BM_FindTheLastRecord expects Find to land on index kRecords - 1,
// which is 99999.
constexpr int kRecords = 100000;

// Builds record i as one stored line. Only the bank reference differs between lines, from BR/0 to
// BR/99999, and it is the text between the second and third "|".
std::string Line(int i) {
  return "MAKER1|12.5|BR/" + std::to_string(i) +
         "|M/S SHREE INDUSTRIES|R K SHARMA|ABCDE1234F|M|12 MIDC ROAD|PUNE|411001|MAHARASHTRA|"
         "PUNE|PART|A KUMAR, B DAS|SSI/99|12/07/1995|E|50000|0|TALVO|100000.5|25000|30000|"
         "10000|5000|Y|N|METAL PRODUCTS|12|900000|100000|B|80000|01/04/2001|13.5|40000|"
         "01/05/2001|L|35000|6|60|20000|02/04/2001|14|15000";
}

// A working folder with the districts file and the stored file, made once.
struct Folder {
  // The current directory is moved to the working folder before the copy and the write, since the
  // districts file is looked up below the current directory. The process globals are set before
  // any form opens.
  Folder() {
    root = fs::temp_directory_path() / "form-navigation-bench";
    fs::create_directories(root / "MIRSA" / "NEW");
    fs::current_path(root);
    fs::copy_file(MIRSA_DISTRICTS_FILE, root / "DISTRICTS.TXT",
                  fs::copy_options::overwrite_existing);
    mirsa::g_strMemberCode = "000100020003";
    mirsa::g_strBankCode = "1";
    mirsa::g_strUserId = "MAKER1";
    mirsa::g_strUserRole = "M";
    std::vector<std::string> lines;
    lines.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) lines.push_back(Line(i));
    mirsa::WriteRecordFile(lines, mirsa::RecordFileKind::New);
  }
  fs::path root;
};

// A function-local static, so the folder and its 100,000 lines are made once, on the first call,
// and shared by every benchmark in the run.
Folder& TheFolder() {
  static Folder folder;
  return folder;
}

// Members are built in declaration order, the toolkit over the driver and the bar over the
// toolkit, and destroyed in reverse, so the form goes before the bar it holds.
struct OpenForm {
  ui::ScriptDriver driver;
  ui::Toolkit toolkit{driver};
  mirsa::CRecordNavBar bar{toolkit};
  std::unique_ptr<mirsa::CApplicationForm> form;

  void Open() {
    form = std::make_unique<mirsa::CApplicationForm>(toolkit, bar);
    form->Create();
    form->Show();
    // OpenInMode returns false after showing its message when the form could not stay open;
    // throwing stops the benchmark instead of timing a form that has destroyed itself.
    if (!form->OpenInMode(mirsa::kModeModify)) throw std::runtime_error("no form");
  }
};

void BM_OpenModify(benchmark::State& state) {
  TheFolder();
  for (auto _ : state) {
    OpenForm open;
    open.Open();
    benchmark::DoNotOptimize(open.form->currentIndex());
    // Only the form's destruction is kept out of the timing; the rest of OpenForm is built inside
    // it on each iteration.
    state.PauseTiming();
    open.form.reset();
    state.ResumeTiming();
  }
}

void BM_NextAndPrevious(benchmark::State& state) {
  TheFolder();
  OpenForm open;
  open.Open();
  bool forward = true;
  for (auto _ : state) {
    // Alternating times each direction in turn rather than walking on through the records.
    forward ? open.form->Next() : open.form->Previous();
    forward = !forward;
  }
}

void BM_LastAndFirst(benchmark::State& state) {
  TheFolder();
  OpenForm open;
  open.Open();
  bool last = true;
  for (auto _ : state) {
    // Each iteration jumps across all 100,000 records, from one end to the other.
    last ? open.form->Last() : open.form->First();
    last = !last;
  }
}

void BM_FindTheLastRecord(benchmark::State& state) {
  TheFolder();
  OpenForm open;
  open.Open();
  const std::string wanted = " br/" + std::to_string(kRecords - 1) + " ";
  for (auto _ : state) open.form->Find(wanted);
  // Checked once, after every iteration has run, against the last index.
  if (open.form->currentIndex() != kRecords - 1) state.SkipWithError("not found");
}

}  // namespace

BENCHMARK(BM_OpenModify)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextAndPrevious)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastAndFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindTheLastRecord)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
