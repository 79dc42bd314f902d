#pragma once
// A NetworkManager stand-in for the dialer tests: a private message bus (dbus-daemon) that the
// test process uses as its system bus, and on it python-dbusmock's networkmanager template
// with activations that the test plays step by step (tests/support/nm_stand_in.py). No
// system service is touched; both processes are stopped when the objects go.

#include <gio/gio.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

namespace testing_support {

// A private bus, made the process's system bus (DBUS_SYSTEM_BUS_ADDRESS) while it lives.
class PrivateBus {
 public:
  PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  ~PrivateBus();
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
  std::string previous_;
  bool hadPrevious_ = false;
};

class NmStandIn {
 public:
  // Starts the stand-in on `bus` and returns once it owns NetworkManager's name; throws
  // std::runtime_error, with its log, when it does not come up.
  explicit NmStandIn(const PrivateBus& bus);
  NmStandIn(const NmStandIn&) = delete;
  NmStandIn& operator=(const NmStandIn&) = delete;
  ~NmStandIn();

  // An ethernet device "eth0", disconnected.
  std::string AddDevice();
  // A stored connection with this id (a PPPoE connection).
  std::string AddConnection(const std::string& id);
  // An active connection of `connection` on `device`, in `state` (2: activated).
  std::string AddActiveConnection(const std::string& device, const std::string& connection,
                                  std::uint32_t state);
  // ("device", NMDeviceState) or ("active", NMActiveConnectionState) steps.
  void SetActivationScript(const std::string& id,
                           const std::vector<std::pair<std::string, std::uint32_t>>& steps);
  void RefuseActivation(const std::string& id);
  bool Advance();
  std::vector<std::string> Activations();
  std::vector<std::string> Deactivations();

 private:
  GVariant* Call(const char* method, GVariant* parameters, const char* replyType,
                 const char* path = "/org/freedesktop/NetworkManager",
                 const char* iface = "org.freedesktop.DBus.Mock");

  TempDir folder_{false};
  pid_t pid_ = -1;
  GDBusConnection* bus_ = nullptr;
  int connections_ = 0;
};

}  // namespace testing_support
