/*
 * Defines the process-wide values declared in the header, each starting empty, zero, null or
 * false, and the two helpers that change several of them together.
 */
#include "mirsaclient/shell/ProcessState.h"

namespace mirsa {

std::string g_strMemberCode;
std::string g_strBankName;
std::string g_strBankCode;
std::string g_strZoneCode;
std::string g_strBranchCode;
std::string g_strPlr;
std::string g_strCheckerPassword;
std::string g_strServerAddress;
std::string g_strConnectionName;
std::string g_strUserId;
std::string g_strUserRole;
int g_nFailedLogins = 0;
CApplicationForm* g_pApplicationForm = nullptr;
bool g_bFormOpen = false;
bool g_bAddEnabled = false;
bool g_bModifyEnabled = false;
bool g_bDeleteEnabled = false;
bool g_bVerifyEnabled = false;

void SetApplicationCommandsAvailable(bool available) {
  // A chained assignment gives Add, Modify, Delete and Verify the same value, so this call leaves
  // them in step.
  g_bAddEnabled = g_bModifyEnabled = g_bDeleteEnabled = g_bVerifyEnabled = available;
}

void ResetProcessState() {
  // Clears every string value, the checker password and the user's identity included, so a later
  // login starts from empty values.
  for (std::string* s : {&g_strMemberCode, &g_strBankName, &g_strBankCode, &g_strZoneCode,
                         &g_strBranchCode, &g_strPlr, &g_strCheckerPassword, &g_strServerAddress,
                         &g_strConnectionName, &g_strUserId, &g_strUserRole})
    s->clear();
  g_nFailedLogins = 0;
  g_pApplicationForm = nullptr;
  g_bFormOpen = false;
  // Goes through the helper so that the four command flags are reset together.
  SetApplicationCommandsAvailable(false);
}

}  // namespace mirsa
