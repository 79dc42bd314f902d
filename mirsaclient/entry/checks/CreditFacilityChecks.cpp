#include "mirsaclient/entry/checks/FieldChecks.h"

namespace mirsa {

std::span<const FieldCheck> CreditFacilityChecks() {
  return {};
}

}  // namespace mirsa
