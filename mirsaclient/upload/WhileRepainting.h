#pragma once
// Runs slow work (a network call) on a worker thread while the window thread keeps its
// windows painted: it handles window events until the work is done. A dialog that must take
// no input meanwhile drops it itself.

#include <chrono>
#include <future>
#include <utility>

#include "ui/Toolkit.h"

namespace mirsa {

template <typename Work>
auto WhileRepainting(ui::Toolkit& toolkit, Work work) {
  auto done = std::async(std::launch::async, std::move(work));
  while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    toolkit.ProcessEvents();
  }
  return done.get();
}

}  // namespace mirsa
