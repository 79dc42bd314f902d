#include "mirsaclient/entry/checks/SaveValidation.h"

namespace mirsa {

// Until the save rules are written every application passes.
bool ValidateApplication(EntryFormView&, std::string&) {
  return true;
}

}  // namespace mirsa
