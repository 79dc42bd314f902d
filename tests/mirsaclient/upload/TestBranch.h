#pragma once
// The branch that the upload's tests and its real-window runner work for: member 000100020003
// (bank 1, zone 2, branch 3), the checker logged in with the password "Check".

#include "mirsaclient/shell/ProcessState.h"

namespace mirsa_test {

inline void LogInTestChecker() {
  mirsa::g_strMemberCode = "000100020003";
  mirsa::g_strBankCode = "1";
  mirsa::g_strZoneCode = "2";
  mirsa::g_strBranchCode = "3";
  mirsa::g_strCheckerPassword = "Check";
  mirsa::g_strServerAddress = "127.0.0.1";
  mirsa::g_strConnectionName = "My Connection";
  mirsa::g_strUserId = "CHECKER";
  mirsa::g_strUserRole = mirsa::kRoleChecker;
}

}  // namespace mirsa_test
