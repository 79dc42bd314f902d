/*
 * One function-local static CheckState serves the whole process; resetting assigns fresh defaults.
 */
#include "mirsaclient/entry/checks/CheckState.h"

namespace mirsa {

CheckState& TheCheckState() {
  static CheckState state;
  return state;
}

void ResetCheckState() {
  TheCheckState() = CheckState{};
}

}  // namespace mirsa
