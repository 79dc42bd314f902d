#pragma once
// A dialer for tests: it plays a list of (state, error, delay) steps on its own thread, as a
// real line reports its states, and counts dials and hang-ups. Hooks let a test do something
// when the line comes up or goes down (start and stop an FTP server that only "the line"
// reaches, for example).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/dialer/Dialer.h"

namespace platform {

struct DialStep {
  std::uint32_t state = kDialConnected;
  std::uint32_t error = 0;
  std::chrono::milliseconds delay{0};  // before the step is reported
};

class ScriptedDialer : public Dialer {
 public:
  ScriptedDialer() = default;
  ~ScriptedDialer() override;

  // What the next dials do: refuse at once, or play these steps. Each dial plays them anew.
  void Refuse(bool refuse) { refuse_ = refuse; }
  void SetSteps(std::vector<DialStep> steps) { steps_ = std::move(steps); }
  // Each state waits until it has been read before the next one is reported, so that a
  // waiting loop sees every state whatever the scheduling.
  void SetLockstep(bool lockstep) { lockstep_ = lockstep; }
  // Run on the dialer's thread just before the state kDialConnected is stored, and on the
  // calling thread when a line that was dialled is hung up.
  void OnConnected(std::function<void()> hook) { onConnected_ = std::move(hook); }
  void OnHangUp(std::function<void()> hook) { onHangUp_ = std::move(hook); }

  bool Dial(const std::string& entry, const std::string& user,
            const std::string& password) override;
  void HangUp() override;

  int dials() const { return dials_; }
  int hangUps() const { return hangUps_; }
  const std::string& lastEntry() const { return entry_; }
  const std::string& lastUser() const { return user_; }
  const std::string& lastPassword() const { return password_; }

 private:
  void Play(std::vector<DialStep> steps);
  void Stop();

  bool refuse_ = false;
  bool lockstep_ = false;
  std::vector<DialStep> steps_{{kDialConnected, 0, std::chrono::milliseconds(0)}};
  std::function<void()> onConnected_;
  std::function<void()> onHangUp_;
  int dials_ = 0;
  int hangUps_ = 0;
  bool up_ = false;  // a dial was accepted and not hung up
  std::string entry_, user_, password_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread player_;
};

}  // namespace platform
