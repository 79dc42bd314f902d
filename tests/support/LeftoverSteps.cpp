// The shared check of every test executable: a scripted driver that goes with steps still
// queued fails the test that made it (the script expected the user to do more than happened).
#include <gtest/gtest.h>

#include <string>

#include "ui/ScriptDriver.h"

namespace {

void ReportLeftoverSteps(const std::string& message) {
  ADD_FAILURE() << message;
}

const bool installed = [] {
  ui::ScriptDriver::SetLeftoverStepsHandler(&ReportLeftoverSteps);
  return true;
}();

}  // namespace
