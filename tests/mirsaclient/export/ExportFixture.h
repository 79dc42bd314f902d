#pragma once
// Export dialog tests: the client fixture with the branch's bank code, the clock fixed at
// 09:05:03 on 7 March 2004, the working folders, and the tests' own encoder of stored files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "mirsaclient/export/ExportDlg.h"
#include "mirsaclient/resources/ExportIds.h"
#include "platform/Clock.h"
#include "platform/TextMode.h"
#include "tests/mirsaclient/shell/ClientFixture.h"

namespace mirsa_test {

namespace fs = std::filesystem;

// The stored form of plain text that holds letters, digits, '|', '/', ':', blanks and line
// breaks: each byte XOR 0xC7 (none of them becomes a line break, so text mode adds nothing).
inline std::string Encode(std::string_view plain) {
  std::string out;
  for (char c : plain) {
    const char stored = static_cast<char>(c ^ 0xC7);
    EXPECT_NE(stored, '\n') << "the tests' encoder handles plain text only";
    out.push_back(stored);
  }
  return out;
}

// Lines joined by CR LF, each ending with one.
inline std::string CrLf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view line : lines) out.append(line).append("\r\n");
  return out;
}

inline std::string Bytes(const fs::path& file) {
  return platform::ReadBinaryFile(file).value_or("<missing>");
}

inline void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A checked file of two applications, as the entry form stores it.
inline constexpr std::string_view kCheckedPlain =
    "000100020003|2\nMAKER1|CHECKER|0001|UNIT ONE\nMAKER2|CHECKER|0002|UNIT TWO\nEND";
inline constexpr std::string_view kNewPlain = "000100020003|1\nMAKER1|0003|UNIT THREE\nEND";

class ExportTest : public ClientTest {
 protected:
  ExportTest() {
    mirsa::g_strBankCode = "1";
    mirsa::g_strMemberCode = "000100020003";
    for (const char* folder : {"MIRSA/NEW", "MIRSA/Checked", "MIRSA/SENT", "MIRSA/Export"})
      fs::create_directories(folder);
  }

  fs::path Here() const { return fs::current_path(); }
  fs::path Checked() const { return Here() / "MIRSA/Checked/CHECKAPP.1"; }
  fs::path New() const { return Here() / "MIRSA/NEW/NEWAPP.1"; }
  void StoreRecordFiles() {
    WriteBytes(New(), Encode(kNewPlain));
    WriteBytes(Checked(), Encode(kCheckedPlain));
  }

  // Runs the dialog; the script must be used up.
  void Run() {
    mirsa::CExportDlg dialog(toolkit);
    dialog.DoModal();
    EXPECT_TRUE(driver.scriptDone()) << driver.stepsLeft() << " steps left";
  }
  void Choose(const std::string& name) {
    driver.Do([name](ui::Dialog& d) {
      const int item = d.control(mirsa::IDC_EXPORT_FILES).FindItemExact(name);
      ASSERT_GE(item, 0) << name << " is not listed";
      d.Choose(mirsa::IDC_EXPORT_FILES, item);
    });
  }
  void ExpectBox(const std::string& text, const std::string& caption,
                 ui::Icon icon = ui::Icon::Information, ui::Buttons buttons = ui::Buttons::Ok,
                 ui::Answer answer = ui::Answer::Ok) {
    driver.Answer({.text = text, .caption = caption, .icon = icon, .buttons = buttons}, answer);
  }
  void ExpectFocus(int id) {
    driver.Do([id](ui::Dialog& d) {
      ASSERT_NE(d.focus(), nullptr);
      EXPECT_EQ(d.focus()->id(), id);
    });
  }
  void ExpectFileError(const fs::path& path, const std::string& reason) {
    ExpectBox(path.string() + ": " + reason, "TALVO-EXPORT", ui::Icon::Warning);
  }
  void Cancel() { driver.Click(ui::IDCANCEL); }

  platform::ScopedFixedClock clock{{2004, 3, 7, 9, 5, 3}};
};

}  // namespace mirsa_test
