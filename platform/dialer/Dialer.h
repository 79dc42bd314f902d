#pragma once
// A dial-up line brought up by name. The client dials the connection named in its parameters
// with a user name and a password; the request is answered at once (accepted or refused), and
// while the line comes up the dialer's own thread stores each connection state into one atomic
// 32-bit value that the window thread reads afresh on every pass of its wait. HangUp takes
// down what this dialer brought up, and nothing else.

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

// The connection states the client knows, numbered as its status texts are.
enum DialState : std::uint32_t {
  kDialOpenPort = 0,
  kDialPortOpened = 1,
  kDialConnectDevice = 2,
  kDialDeviceConnected = 3,
  kDialAllDevicesConnected = 4,
  kDialAuthenticate = 5,
  kDialAuthProject = 10,
  kDialAuthenticated = 14,
  kDialConnected = 8192,
  kDialDisconnected = 8193,
};

class Dialer {
 public:
  Dialer() = default;
  Dialer(const Dialer&) = delete;
  Dialer& operator=(const Dialer&) = delete;
  virtual ~Dialer() = default;

  // Starts bringing up the connection `entry`. Answers at once: false when the request is
  // refused (no such connection, no service); true when accepted, and the states follow.
  // The state is set to kDialOpenPort and the error to 0 before the request is made.
  virtual bool Dial(const std::string& entry, const std::string& user,
                    const std::string& password) = 0;

  // Takes down the line the last Dial brought up (also one still coming up); nothing when
  // there is none, or when the connection was up before this dialer was asked for it.
  virtual void HangUp() = 0;

  // The last state reported, and the error reported with it (0: none).
  std::uint32_t state() const {
    reads_.fetch_add(1, std::memory_order_relaxed);
    return state_.load(std::memory_order_acquire);
  }
  std::uint32_t error() const { return error_.load(std::memory_order_acquire); }

 protected:
  // The notifier: the only thing the dialer's thread does with what it learns.
  void Report(std::uint32_t state, std::uint32_t error = 0) {
    error_.store(error, std::memory_order_release);
    state_.store(state, std::memory_order_release);
  }
  // How often the state was read (a scripted line can wait to be seen before it moves on).
  std::uint64_t reads() const { return reads_.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::uint32_t> state_{kDialOpenPort};
  std::atomic<std::uint32_t> error_{0};
  mutable std::atomic<std::uint64_t> reads_{0};
};

}  // namespace platform
