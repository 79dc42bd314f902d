/*
 * Plays the scripted steps on one player thread per accepted dial. Stop sets stopping_ under the
 * lock, wakes the player and joins it. Dial, HangUp and the destructor each call it first, so at
 * most one player runs.
 */
#include "platform/dialer/ScriptedDialer.h"

namespace platform {

ScriptedDialer::~ScriptedDialer() {
  Stop();
}

bool ScriptedDialer::Dial(const std::string& entry, const std::string& user,
                          const std::string& password) {
  Stop();
  ++dials_;
  entry_ = entry;
  user_ = user;
  password_ = password;
  if (refuse_) return false;
  Report(kDialOpenPort);
  up_ = true;
  {
    std::lock_guard guard(lock_);
    stopping_ = false;
  }
  // The steps are copied, so SetSteps during a play changes only later dials.
  player_ = std::thread([this, steps = steps_] { Play(steps); });
  return true;
}

void ScriptedDialer::Play(std::vector<DialStep> steps) {
  for (const DialStep& step : steps) {
    std::unique_lock guard(lock_);
    if (wake_.wait_for(guard, step.delay, [this] { return stopping_; })) return;
    guard.unlock();
    if (step.state == kDialConnected && onConnected_) onConnected_();
    Report(step.state, step.error);
    const std::uint64_t seen = reads();
    if (lockstep_) {
      guard.lock();
      while (reads() == seen && !stopping_) wake_.wait_for(guard, std::chrono::milliseconds(1));
      if (stopping_) return;
    }
  }
}

void ScriptedDialer::Stop() {
  if (!player_.joinable()) return;
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  wake_.notify_all();
  player_.join();
}

void ScriptedDialer::HangUp() {
  Stop();
  if (!up_) return;
  up_ = false;
  ++hangUps_;
  if (onHangUp_) onHangUp_();
}

}  // namespace platform
