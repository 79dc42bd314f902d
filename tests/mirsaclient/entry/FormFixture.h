#pragma once
// Entry form tests: the main window of a logged-in branch over a fresh folder with the
// shipped districts file, the stored record files written and decoded by the tests' own code
// (XOR 0xC7 over text-mode bytes), and record lines made field by field.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mirsaclient/entry/ApplicationForm.h"
#include "mirsaclient/entry/RecordNavBar.h"
#include "mirsaclient/entry/checks/CheckState.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/resources/MainMenuIds.h"
#include "mirsaclient/shell/MainFrame.h"
#include "tests/mirsaclient/entry/EntryFixture.h"

namespace mirsa_test {

inline const std::filesystem::path kNewFile = "MIRSA/NEW/NEWAPP.1";
inline const std::filesystem::path kCheckedFile = "MIRSA/Checked/CHECKAPP.1";

// The plain lines of a stored record file: header, records, "END". Empty when it is absent.
struct Decoded {
  bool exists = false;
  std::string header;
  std::vector<std::string> records;
  bool trailer = false;
};

// Stored form: the plain text (LF line breaks) with every byte XOR 0xC7, written in text mode
// (a byte that comes out as LF is written CR LF).
inline Decoded DecodeStored(const std::filesystem::path& path) {
  Decoded d;
  std::ifstream in(path, std::ios::binary);
  if (!in) return d;
  d.exists = true;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string plain;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x1a') break;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    plain.push_back(static_cast<char>(bytes[i] ^ 0xC7));
  }
  std::vector<std::string> lines;
  std::istringstream text(plain);
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  if (lines.empty()) return d;
  d.header = lines.front();
  d.trailer = lines.size() > 1 && lines.back() == "END";
  d.records.assign(lines.begin() + 1, lines.end() - (d.trailer ? 1 : 0));
  return d;
}

inline void WriteStored(const std::filesystem::path& path,
                        const std::vector<std::string>& records) {
  std::filesystem::create_directories(path.parent_path());
  std::string plain = "000100020003|" + std::to_string(records.size()) + "\n";
  for (const auto& r : records) plain += r + "\n";
  plain += "END";
  std::string stored;
  for (char c : plain) {
    const char s = static_cast<char>(c ^ 0xC7);
    if (s == '\n') stored.push_back('\r');
    stored.push_back(s);
  }
  std::ofstream(path, std::ios::binary) << stored;
}

inline std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "|" : "") + fields[i];
  return line;
}

inline std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '|')
      fields.emplace_back();
    else
      fields.back().push_back(c);
  }
  return fields;
}

// A new record of `maker` with bank reference `ref`: term credit, new unit, as the form builds it.
inline std::vector<std::string> RecordFields(const std::string& maker, const std::string& ref) {
  return {maker,
          "12.5",
          ref,
          "UNIT " + ref,
          "R K SHARMA",
          "ABCDE1234F",
          "M",
          "12 MG ROAD",
          "PUNE",
          "411001",
          "MAHARASHTRA",
          "PUNE",
          "PROP",
          "",
          "SSI/1",
          "12/07/1995",
          "N",
          "",
          "",
          "TALVO",
          "100000",
          "25000",
          "30000",
          "10000",
          "5000",
          "N",
          "N",
          "METAL PRODUCTS",
          "12",
          "900000",
          "",
          "T",
          "80000",
          "01/04/2001",
          "13.5",
          "40000",
          "01/05/2001",
          "R",
          "35000",
          "6",
          "60",
          "",
          "",
          "",
          ""};
}
inline std::string Record(const std::string& maker, const std::string& ref) {
  return Join(RecordFields(maker, ref));
}

// Both facilities and an existing unit: the boxes that disabling would empty are all filled.
inline std::string FullRecord(const std::string& maker, const std::string& ref) {
  auto f = RecordFields(maker, ref);
  f[12] = "PART";
  f[13] = "A KUMAR";
  f[16] = "E";
  f[17] = "50000";
  f[18] = "0";
  f[31] = "B";
  f[41] = "20000";
  f[42] = "02/04/2001";
  f[43] = "14";
  f[44] = "15000";
  return Join(f);
}

// The checked line the checker's Verify must store for a stored new line.
inline std::string CheckedOf(const std::string& stored, const std::string& checker) {
  auto f = Split(stored);
  f.insert(f.begin() + 1, checker);
  return Join(f);
}

// What a maker types for a term-credit application that the save-time validation accepts: the
// mandatory boxes in entry order, so that no field check prompts on the way. The state is the
// caller's to choose.
inline void TypeTermCreditApplication(ui::ScriptDriver& d, const std::string& ref,
                                      const std::string& unit) {
  using namespace mirsa;
  d.Type(IDC_BANK_REFERENCE, ref)
      .Type(IDC_UNIT_NAME, unit)
      .Type(IDC_ADDRESS, "12 MG ROAD")
      .Type(IDC_CITY, "PUNE")
      .Type(IDC_PIN, "411001")
      .Type(IDC_CHIEF_PROMOTER, "R K SHARMA")
      .Type(IDC_IT_PAN, "ABCDE1234F")
      .Type(IDC_PROJECT_COST, "100000")
      .Type(IDC_NEF, "10000")
      .Type(IDC_OTHER_EQUITY, "5000")
      .Type(IDC_PEOPLE_EMPLOYED, "12")
      .Type(IDC_PROJECTED_SALES, "900000")
      .Type(IDC_TC_AMOUNT_SANCTIONED, "80000")
      .Type(IDC_TC_SANCTION_DATE, "01042001")
      .Type(IDC_TC_INTEREST_RATE, "13.5")
      .Type(IDC_MORATORIUM, "6")
      .Type(IDC_REPAYMENT, "60");
}

class FormTest : public ClientTest {
 protected:
  FormTest() {
    mirsa::ResetDateCheckState();
    mirsa::ResetCheckState();
    CopyShippedDistricts();
    std::filesystem::create_directories("MIRSA");
    mirsa::g_strMemberCode = "000100020003";
    mirsa::g_strBankName = "FIRST BANK MAIN BRANCH";
    mirsa::g_strBankCode = "1";
    mirsa::g_strPlr = "12.5";
    LogIn("MAKER1", "M");
    frame.ShowMaximized();  // the driver gives shown frames their idle time after every step
  }
  ~FormTest() override {
    mirsa::ResetDateCheckState();
    mirsa::ResetCheckState();
  }

  void LogIn(const std::string& id, const std::string& role) {
    mirsa::g_strUserId = id;
    mirsa::g_strUserRole = role;
  }

  // Runs a menu command as the user would choose it (only when it is available).
  void Command(int command) { frame.OnCommand(command); }
  mirsa::CApplicationForm& form() {
    EXPECT_NE(mirsa::g_pApplicationForm, nullptr);
    return *mirsa::g_pApplicationForm;
  }
  mirsa::CRecordNavBar& bar() { return frame.navBar(); }
  // Plays the queued steps against the open form, then lets closed windows go.
  void Play() {
    driver.Play(form());
    driver.RunPosted();
  }
  std::string Text(int id) { return form().GetDlgItemText(id); }
  bool Enabled(int id) { return form().control(id).enabled(); }
  std::vector<bool> FormArrows() {
    return {Enabled(mirsa::IDC_FIRST_RECORD), Enabled(mirsa::IDC_PREVIOUS_RECORD),
            Enabled(mirsa::IDC_NEXT_RECORD), Enabled(mirsa::IDC_LAST_RECORD)};
  }
  std::vector<bool> BarArrows() {
    return {!bar().firstOff(), !bar().previousOff(), !bar().nextOff(), !bar().lastOff()};
  }

  mirsa::CMainFrame frame{toolkit, [] {}};
};

}  // namespace mirsa_test
