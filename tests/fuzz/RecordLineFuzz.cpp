// A record line read onto the entry form: any line is shown without harm, and a line that the
// form built, shown and built again, stays the same.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "mirsaclient/entry/Districts.h"
#include "mirsaclient/entry/RecordLayout.h"
#include "mirsaclient/resources/ApplicationFormIds.h"
#include "mirsaclient/resources/ApplicationFormTemplate.h"
#include "mirsaclient/shell/ProcessState.h"
#include "tests/fuzz/FuzzSupport.h"
#include "ui/Dialog.h"
#include "ui/ScriptDriver.h"
#include "ui/Toolkit.h"

namespace {

// A user who answers every message box with its first button.
class AnsweringDriver : public ui::ScriptDriver {
 public:
  ui::Answer ShowMessageBox(const ui::MessageBoxSpec&) override { return ui::Answer::Ok; }
};

struct Form {
  Form() {
    std::filesystem::current_path(fuzz_support::ScratchDir());
    std::ofstream("DISTRICTS.TXT") << "MAHARASHTRA|PUNE|NASIK\r\nGOA|NORTH GOA|SOUTH GOA\r\n";
    mirsa::g_strUserId = "MAKER1";
    mirsa::LoadStateList(dialog.control(mirsa::IDC_STATE));
  }
  AnsweringDriver driver;
  ui::Toolkit toolkit{driver};
  ui::Dialog dialog{toolkit, mirsa::ApplicationFormTemplate()};
};

}  // namespace

// Shows `line` on the form and builds the line the form then holds.
std::string ShownAndBuilt(Form& form, std::string_view line) {
  mirsa::RecordFormState state;
  state.mode = mirsa::kModeModify;
  mirsa::FillFromRecordLine(form.dialog, line, state);
  return mirsa::BuildRecordLine(form.dialog, state);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Form form;
  // A line that no form built may settle once (a missing combo code reads as the combo's first
  // item, as its look-up by prefix selects); from then on it stays.
  const std::string settled =
      ShownAndBuilt(form, ShownAndBuilt(form, fuzz_support::AsText(data, size)));
  fuzz_support::Require(ShownAndBuilt(form, settled) == settled,
                        "a built line, shown and built again, stays the same");
  return 0;
}
