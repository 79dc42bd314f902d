#include "mirsaclient/entry/checks/FieldChecks.h"

namespace mirsa {

std::span<const FieldCheck> ProjectChecks() {
  return {};
}

}  // namespace mirsa
