#pragma once
// The dial-up line on the desktop: a NetworkManager connection named as the parameters name
// the line (the exact id, else the only one that matches without regard to case). Dialling
// activates it; HangUp deactivates the active connection this dialer brought up and nothing
// else. A connection that is already active counts as connected at once and is left up.
//
// NetworkManager's client library lives on the dialer's own thread, with its own main
// context; that thread is the notifier: it maps what NetworkManager reports to the client's
// connection states and stores them (Dialer::Report), nothing more.
//
// The user name and password of a dial are not used: the connection keeps its own secrets
// (a PPPoE or mobile-broadband connection made in the desktop's network settings).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/dialer/Dialer.h"

namespace platform {

// NetworkManager's device and active-connection states, mapped to the client's states:
//
//   NetworkManager                                   client state
//   activation accepted                              0     "Opening Port.."
//   device PREPARE (40)                              1     "Port Opened.."
//   device CONFIG (50)                               2     "Connecting Device.."
//   device NEED_AUTH (60)                            5     "Authentication in Progress.."
//   device IP_CONFIG (70)                            10    "Projection Phase"
//   device IP_CHECK (80), SECONDARIES (90)           14    "Authenticated."
//   device ACTIVATED (100), connection ACTIVATED     8192  "Connected to Ftp Server"
//   device FAILED, DEACTIVATING, DISCONNECTED after
//   the start; connection DEACTIVATING, DEACTIVATED  8193  "Disconnected."
//
// Any other device state leaves the last state as it was.
std::uint32_t DialStateOfDevice(std::uint32_t deviceState, std::uint32_t current);
std::uint32_t DialStateOfActiveConnection(std::uint32_t activeState, std::uint32_t current);

class NmDialer : public Dialer {
 public:
  // `answerLimit`: how long Dial waits for NetworkManager to accept or refuse.
  explicit NmDialer(std::chrono::milliseconds answerLimit = std::chrono::seconds(20));
  ~NmDialer() override;

  bool Dial(const std::string& entry, const std::string& user,
            const std::string& password) override;
  void HangUp() override;

  // Why the last dial was refused (for people; empty after an accepted dial).
  std::string refusal() const;

 private:
  struct Line;
  std::chrono::milliseconds answerLimit_;
  std::unique_ptr<Line> line_;
};

}  // namespace platform
