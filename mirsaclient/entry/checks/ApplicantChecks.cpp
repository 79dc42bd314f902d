#include "mirsaclient/entry/checks/FieldChecks.h"

namespace mirsa {

std::span<const FieldCheck> ApplicantChecks() {
  return {};
}

}  // namespace mirsa
