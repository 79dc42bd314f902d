#include "tests/support/NmStandIn.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(15);

// Starts `args` with standard output into a pipe (answered in `out`, -1 when not wanted) and
// standard error into `log`.
pid_t Start(std::vector<std::string> args, const std::string& log, int* out) {
  int fds[2] = {-1, -1};
  // The pipe is close-on-exec, so the child keeps only the copy duplicated onto its standard
  // output; the parent then closes its write end, so reads on `out` see end of file once the child
  // exits.
  if (out != nullptr && ::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out != nullptr) {
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  } else {
    // Without a pipe the child's output goes to /dev/null rather than to the test's own standard
    // output.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // The log is truncated on each start and can be read only by its owner (0600).
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // argv needs non-const char*, which is why `args` is taken by value and its strings' own buffers
  // are passed; they stay alive until posix_spawn returns.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so args[0] must be a full path.
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (out != nullptr) {
    ::close(fds[1]);
    *out = fds[0];
  }
  // The spawn result is checked only after the file actions are destroyed and the pipe's write end
  // is closed.
  if (spawned != 0) throw std::runtime_error("cannot start " + args[0]);
  return pid;
}

// Collects output until a newline arrives, the pipe closes or kStartLimit passes. It returns the
// text before the first newline; with no newline it returns everything read, and an empty string
// when nothing came.
std::string FirstLine(int fd) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    // The 100 ms poll lets the deadline be checked again while the child stays silent.
    if (::poll(&p, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    line.append(buffer, static_cast<std::size_t>(n));
  }
  return line.substr(0, line.find('\n'));
}

// Asks the process to end with SIGTERM and reaps it; a pid of 0 or less is ignored, so a stopped
// or never-started process can be passed.
void Stop(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  // 200 checks 10 ms apart give the process about two seconds to exit; after that it gets SIGKILL
  // and is reaped by a blocking wait.
  for (int i = 0; i < 200; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

std::string ReadLog(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// --print-address=1 makes dbus-daemon write its address to file descriptor 1, which is the pipe;
// --nofork keeps the daemon as the spawned process, so Stop reaches it.
PrivateBus::PrivateBus() {
  int out = -1;
  pid_ = Start({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1"}, "/dev/null",
               &out);
  address_ = FirstLine(out);
  ::close(out);
  // An empty address means the daemon wrote no line in time or exited. The daemon is stopped
  // before throwing because no destructor runs for a constructor that throws.
  if (address_.empty()) {
    Stop(pid_);
    throw std::runtime_error("PrivateBus: dbus-daemon gave no address");
  }
  // Both the old value and whether there was one at all are kept, so the destructor can restore
  // the variable or remove it.
  if (const char* previous = std::getenv("DBUS_SYSTEM_BUS_ADDRESS")) {
    hadPrevious_ = true;
    previous_ = previous;
  }
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.c_str(), 1);
}

// Puts the system bus address back as it was before construction, then stops the daemon.
PrivateBus::~PrivateBus() {
  if (hadPrevious_) {
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", previous_.c_str(), 1);
  } else {
    ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  }
  Stop(pid_);
}

// The log lives in the object's own temporary folder so that a start-up failure can quote it.
NmStandIn::NmStandIn(const PrivateBus& bus) {
  const std::string log = (folder_.path() / "stand-in.log").string();
  // --system makes dbusmock register on the system bus, which here resolves to the private bus;
  // its output is discarded and only its error stream is logged.
  pid_ = Start(
      {"/usr/bin/python3", "-m", "dbusmock", "--system", "--template", TALVO_NM_STAND_IN_SCRIPT},
      log, nullptr);
  GError* error = nullptr;
  // A separate connection from the test process, as a message-bus client that authenticates and
  // registers with the daemon; it is used for the readiness check and for every Call.
  bus_ = g_dbus_connection_new_for_address_sync(
      bus.address().c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (bus_ == nullptr) {
    const std::string why = error ? error->message : "";
    g_clear_error(&error);
    Stop(pid_);
    throw std::runtime_error("NmStandIn: cannot reach the bus: " + why);
  }
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  for (;;) {
    GVariant* owned = g_dbus_connection_call_sync(
        bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", "org.freedesktop.NetworkManager"),
        G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    gboolean has = FALSE;
    if (owned != nullptr) {
      g_variant_get(owned, "(b)", &has);
      g_variant_unref(owned);
    }
    if (has) break;
    if (std::chrono::steady_clock::now() > deadline) {
      Stop(pid_);
      pid_ = -1;
      throw std::runtime_error("NmStandIn: the stand-in did not come up:\n" + ReadLog(log));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

NmStandIn::~NmStandIn() {
  if (bus_ != nullptr) g_object_unref(bus_);
  Stop(pid_);
}

// Calls `method` on NetworkManager's bus name, by default on the mock control interface of the
// main object, with a 10 s timeout; a floating `parameters` GVariant is consumed by the call. The
// caller owns the reply, already checked against replyType, and must unref it. Any failure throws
// std::runtime_error naming the method and the D-Bus error message.
GVariant* NmStandIn::Call(const char* method, GVariant* parameters, const char* replyType,
                          const char* path, const char* iface) {
  GError* error = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus_, "org.freedesktop.NetworkManager", path, iface,
                                                method, parameters, G_VARIANT_TYPE(replyType),
                                                G_DBUS_CALL_FLAGS_NONE, 10'000, nullptr, &error);
  if (reply == nullptr) {
    const std::string why = error ? error->message : "";
    g_clear_error(&error);
    throw std::runtime_error(std::string("NmStandIn: ") + method + " failed: " + why);
  }
  return reply;
}

namespace {

// Takes ownership of a "(s)" reply. "&s" only borrows the string inside the reply, so the string
// is copied before the reply is released.
std::string TakeString(GVariant* reply) {
  const gchar* text = nullptr;
  g_variant_get(reply, "(&s)", &text);
  std::string result = text != nullptr ? text : "";
  g_variant_unref(reply);
  return result;
}

// Takes ownership of a reply whose single child is an array. g_variant_get_string reads both
// strings and object paths, so this serves the "as" and "ao" replies alike.
std::vector<std::string> TakeStrings(GVariant* reply) {
  std::vector<std::string> result;
  GVariant* array = g_variant_get_child_value(reply, 0);
  for (gsize i = 0; i < g_variant_n_children(array); ++i) {
    GVariant* item = g_variant_get_child_value(array, i);
    result.emplace_back(g_variant_get_string(item, nullptr));
    g_variant_unref(item);
  }
  g_variant_unref(array);
  g_variant_unref(reply);
  return result;
}

}  // namespace

std::string NmStandIn::AddDevice() {
  return TakeString(
      Call("AddEthernetDevice", g_variant_new("(ssi)", "mock_Ethernet1", "eth0", 30), "(s)"));
}

std::string NmStandIn::AddConnection(const std::string& id) {
  GVariantBuilder settings;
  g_variant_builder_init(&settings, G_VARIANT_TYPE("a{sa{sv}}"));
  GVariantBuilder connection;
  g_variant_builder_init(&connection, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&connection, "{sv}", "id", g_variant_new_string(id.c_str()));
  g_variant_builder_add(&connection, "{sv}", "type", g_variant_new_string("pppoe"));
  char uuid[40];
  // The counter is zero-padded to twelve digits, so the first connection gets a uuid ending in
  // 000000000001 and each later call a different one.
  std::snprintf(uuid, sizeof uuid, "5d3a19c7-0000-4000-8000-%012d", ++connections_);
  g_variant_builder_add(&connection, "{sv}", "uuid", g_variant_new_string(uuid));
  // Passing a builder to g_variant_builder_add ends that builder, so each section is complete once
  // it is added.
  g_variant_builder_add(&settings, "{sa{sv}}", "connection", &connection);
  GVariantBuilder pppoe;
  g_variant_builder_init(&pppoe, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&pppoe, "{sv}", "username", g_variant_new_string("korvexuser"));
  g_variant_builder_add(&settings, "{sa{sv}}", "pppoe", &pppoe);
  // Unlike the other requests, this one goes to the Settings interface on the settings object; the
  // answer is an object path, copied before the reply is released.
  GVariant* reply =
      Call("AddConnection", g_variant_new("(a{sa{sv}})", &settings), "(o)",
           "/org/freedesktop/NetworkManager/Settings", "org.freedesktop.NetworkManager.Settings");
  const gchar* path = nullptr;
  g_variant_get(reply, "(&o)", &path);
  std::string result = path;
  g_variant_unref(reply);
  return result;
}

std::string NmStandIn::AddActiveConnection(const std::string& device, const std::string& connection,
                                           std::uint32_t state) {
  // The device is sent as a one-element string array, followed in order by the connection, the
  // fixed "/" and "pre" strings, and the state.
  const gchar* devices[] = {device.c_str()};
  return TakeString(Call("AddActiveConnection",
                         g_variant_new("(@assssu)", g_variant_new_strv(devices, 1),
                                       connection.c_str(), "/", "pre", state),
                         "(s)"));
}

// Sends the (kind, value) pairs in their given order as an a(su) array for the connection `id`.
void NmStandIn::SetActivationScript(
    const std::string& id, const std::vector<std::pair<std::string, std::uint32_t>>& steps) {
  GVariantBuilder list;
  g_variant_builder_init(&list, G_VARIANT_TYPE("a(su)"));
  for (const auto& [kind, value] : steps) {
    g_variant_builder_add(&list, "(su)", kind.c_str(), value);
  }
  g_variant_unref(Call("SetActivationScript", g_variant_new("(sa(su))", id.c_str(), &list), "()"));
}

void NmStandIn::RefuseActivation(const std::string& id) {
  g_variant_unref(Call("RefuseActivation", g_variant_new("(s)", id.c_str()), "()"));
}

bool NmStandIn::Advance() {
  GVariant* reply = Call("Advance", nullptr, "(b)");
  gboolean played = FALSE;
  g_variant_get(reply, "(b)", &played);
  g_variant_unref(reply);
  return played != FALSE;
}

// Activations come back as strings and deactivations as object paths; TakeStrings turns both into
// plain strings.
std::vector<std::string> NmStandIn::Activations() {
  return TakeStrings(Call("Activations", nullptr, "(as)"));
}

std::vector<std::string> NmStandIn::Deactivations() {
  return TakeStrings(Call("Deactivations", nullptr, "(ao)"));
}

}  // namespace testing_support
