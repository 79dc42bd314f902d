/*
 * Maps NetworkManager states onto the dialer's states and runs NetworkManager's client library on
 * one private thread with its own GLib main context. The caller's thread never touches the client:
 * Dial and HangUp post a task through Line::Ask and wait for its promise up to the answer limit.
 * On that thread, Follow connects to the state and device signals of one active connection, Update
 * turns each report into a dial state, and Store passes it to Dialer::Report unless the line is
 * already down. Forget undoes all of it before each dial, on hang-up and when the thread ends.
 */
#include "platform/dialer/NmDialer.h"

#include <NetworkManager.h>
#include <strings.h>

#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

std::uint32_t DialStateOfDevice(std::uint32_t deviceState, std::uint32_t current) {
  switch (deviceState) {
    case NM_DEVICE_STATE_PREPARE:
      return kDialPortOpened;
    case NM_DEVICE_STATE_CONFIG:
      return kDialConnectDevice;
    case NM_DEVICE_STATE_NEED_AUTH:
      return kDialAuthenticate;
    case NM_DEVICE_STATE_IP_CONFIG:
      return kDialAuthProject;
    case NM_DEVICE_STATE_IP_CHECK:
    case NM_DEVICE_STATE_SECONDARIES:
      return kDialAuthenticated;
    case NM_DEVICE_STATE_ACTIVATED:
      return kDialConnected;
    case NM_DEVICE_STATE_FAILED:
    case NM_DEVICE_STATE_DEACTIVATING:
      return kDialDisconnected;
    case NM_DEVICE_STATE_DISCONNECTED:
      // A device that has not started yet is disconnected too: only after the start it is
      // the line going down.
      return current == kDialOpenPort ? current : kDialDisconnected;
    default:
      return current;
  }
}

std::uint32_t DialStateOfActiveConnection(std::uint32_t activeState, std::uint32_t current) {
  switch (activeState) {
    case NM_ACTIVE_CONNECTION_STATE_ACTIVATED:
      return kDialConnected;
    case NM_ACTIVE_CONNECTION_STATE_DEACTIVATING:
    case NM_ACTIVE_CONNECTION_STATE_DEACTIVATED:
      return kDialDisconnected;
    default:
      return current;
  }
}

namespace {

struct GErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

using Task = std::function<void()>;

// Returning G_SOURCE_REMOVE makes each posted task run once; DropTask, the destroy notify, then
// deletes the heap copy of the task.
gboolean RunTask(gpointer data) {
  (*static_cast<Task*>(data))();
  return G_SOURCE_REMOVE;
}

void DropTask(gpointer data) {
  std::unique_ptr<Task>(static_cast<Task*>(data)).reset();
}

}  // namespace

// The dialer's thread and everything of NetworkManager's client library, which only that
// thread touches.
struct NmDialer::Line {
  explicit Line(NmDialer& dialer) : owner(dialer), context(g_main_context_new()) {
    loop = g_main_loop_new(context, FALSE);
    // The thread is started last, so Run finds the context and the loop already made.
    thread = std::thread([this] { Run(); });
  }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;
  ~Line() {
    // The quit is posted as a task so it runs on the dialer's thread after the tasks already
    // queued. Joining before the unrefs keeps the loop and context alive while Run still uses
    // them.
    Invoke([this] { g_main_loop_quit(loop); });
    thread.join();
    g_main_loop_unref(loop);
    g_main_context_unref(context);
  }

  // Runs `task` on the dialer's thread.
  void Invoke(Task task) {
    g_main_context_invoke_full(context, G_PRIORITY_DEFAULT, RunTask,
                               std::make_unique<Task>(std::move(task)).release(), DropTask);
  }

  // Runs `task` on the dialer's thread and waits for what it answers through its promise.
  template <typename T>
  std::optional<T> Ask(std::function<void(std::shared_ptr<std::promise<T>>)> task,
                       std::chrono::milliseconds limit) {
    // The promise is shared with the task, so a task that finishes after Ask gave up still has a
    // live promise to set.
    auto answer = std::make_shared<std::promise<T>>();
    std::future<T> future = answer->get_future();
    Invoke([task = std::move(task), answer] { task(answer); });
    // A timeout does not cancel the task; it may still run later and change what is followed.
    if (future.wait_for(limit) != std::future_status::ready) return std::nullopt;
    return future.get();
  }

  void Run() {
    // Making the context the thread default lets the client created on this thread, and its async
    // callbacks, run in this loop.
    g_main_context_push_thread_default(context);
    g_main_loop_run(loop);
    Forget();
    if (client != nullptr) g_object_unref(client);
    client = nullptr;
    g_main_context_pop_thread_default(context);
  }

  // --- on the dialer's thread only ---

  void Store(std::uint32_t state) {
    // Once down, a line stays down for this dial.
    if (current == kDialDisconnected) return;
    current = state;
    owner.Report(state);
  }

  void Follow(NMActiveConnection* active, bool ours) {
    // Takes a reference of its own, which Forget releases; `ours` decides whether HangUp may
    // deactivate the connection.
    watched = NM_ACTIVE_CONNECTION(g_object_ref(active));
    broughtUp = ours;
    Connect(G_OBJECT(active), "notify::state",
            G_CALLBACK(+[](GObject*, GParamSpec*, Line* self) { self->Update(); }));
    Connect(G_OBJECT(active), "notify::devices",
            G_CALLBACK(+[](GObject*, GParamSpec*, Line* self) { self->Update(); }));
    // One pass right away catches states reached before the handlers were connected.
    Update();
  }

  void Update() {
    if (watched == nullptr) return;
    const GPtrArray* devices = nm_active_connection_get_devices(watched);
    for (guint i = 0; devices != nullptr && i < devices->len; ++i) {
      auto* device = static_cast<NMDevice*>(g_ptr_array_index(devices, i));
      // deviceSeen gives each device its handler and its first report only once, however often the
      // device list changes.
      if (deviceSeen.insert(device).second) {
        Connect(
            G_OBJECT(device), "notify::state",
            G_CALLBACK(+[](GObject* object, GParamSpec*, Line* self) {
              self->Store(DialStateOfDevice(nm_device_get_state(NM_DEVICE(object)), self->current));
            }));
        Store(DialStateOfDevice(nm_device_get_state(device), current));
      }
    }
    // The connection's own state is applied after the devices' states in the same pass.
    Store(DialStateOfActiveConnection(nm_active_connection_get_state(watched), current));
  }

  void Connect(GObject* object, const char* signal, GCallback callback) {
    // The object is referenced so it is still alive when Forget disconnects the handler; `this` is
    // each callback's last argument.
    handlers.emplace_back(G_OBJECT(g_object_ref(object)),
                          g_signal_connect(object, signal, callback, this));
  }

  // Stops following the active connection.
  void Forget() {
    for (auto& [object, id] : handlers) {
      g_signal_handler_disconnect(object, id);
      g_object_unref(object);
    }
    handlers.clear();
    deviceSeen.clear();
    if (watched != nullptr) g_object_unref(watched);
    watched = nullptr;
    // With broughtUp cleared, a later HangUp deactivates nothing until a new Follow.
    broughtUp = false;
  }

  NMRemoteConnection* FindConnection(const std::string& entry) {
    const GPtrArray* all = nm_client_get_connections(client);
    NMRemoteConnection* caseBlind = nullptr;
    int caseBlindCount = 0;
    for (guint i = 0; i < all->len; ++i) {
      auto* connection = static_cast<NMRemoteConnection*>(g_ptr_array_index(all, i));
      const char* id = nm_connection_get_id(NM_CONNECTION(connection));
      if (id == nullptr) continue;
      if (entry == id) return connection;
      if (strcasecmp(entry.c_str(), id) == 0) {
        caseBlind = connection;
        ++caseBlindCount;
      }
    }
    // An exact id wins at once. Otherwise a case-blind match counts only when it is the only one:
    // entry "dsl" with ids "DSL" and "Dsl" finds nothing.
    return caseBlindCount == 1 ? caseBlind : nullptr;
  }

  NmDialer& owner;
  GMainContext* context;
  GMainLoop* loop = nullptr;
  std::thread thread;
  NMClient* client = nullptr;
  NMActiveConnection* watched = nullptr;
  bool broughtUp = false;  // the watched connection was activated by this dialer
  // The last state stored, also the `current` handed to the mapping functions; each dial resets it
  // to kDialOpenPort.
  std::uint32_t current = kDialOpenPort;
  std::set<NMDevice*> deviceSeen;
  std::vector<std::pair<GObject*, gulong>> handlers;
  // Guards refusal. It is written on the dialer's thread, and by Dial itself on a timeout, and it
  // is read by refusal() on the caller's thread.
  std::mutex refusalLock;
  std::string refusal;
};

NmDialer::NmDialer(std::chrono::milliseconds answerLimit)
    : answerLimit_(answerLimit), line_(std::make_unique<Line>(*this)) {}

NmDialer::~NmDialer() = default;

std::string NmDialer::refusal() const {
  std::lock_guard guard(line_->refusalLock);
  return line_->refusal;
}

bool NmDialer::Dial(const std::string& entry, const std::string&, const std::string&) {
  // State and error are reset before the request, so a waiting loop never sees the previous dial's
  // final state.
  Report(kDialOpenPort);
  Line& line = *line_;
  // The reason is stored before the promise fails, so a caller reading refusal() after Dial
  // returns sees it.
  const auto refuse = [&line](std::shared_ptr<std::promise<bool>> answer, std::string why) {
    {
      std::lock_guard guard(line.refusalLock);
      line.refusal = std::move(why);
    }
    answer->set_value(false);
  };
  const std::optional<bool> accepted = line.Ask<bool>(
      [&line, entry, refuse](std::shared_ptr<std::promise<bool>> answer) {
        line.Forget();
        line.current = kDialOpenPort;
        if (line.client == nullptr) {
          GError* raw = nullptr;
          // The client is made once, synchronously, on first use and kept for later dials. A
          // failure leaves it null, so the next dial tries again.
          line.client = nm_client_new(nullptr, &raw);
          const ErrorPtr error(raw);
          if (line.client == nullptr) {
            return refuse(answer, std::string("NetworkManager cannot be reached: ") +
                                      (error ? error->message : "no reason given"));
          }
        }
        if (!nm_client_get_nm_running(line.client)) {
          return refuse(answer, "NetworkManager is not running");
        }
        NMRemoteConnection* connection = line.FindConnection(entry);
        if (connection == nullptr) {
          return refuse(answer, "NetworkManager has no connection named \"" + entry + "\"");
        }
        // Already up (or coming up) without this dialer: followed, never taken down.
        const GPtrArray* active = nm_client_get_active_connections(line.client);
        for (guint i = 0; i < active->len; ++i) {
          auto* candidate = static_cast<NMActiveConnection*>(g_ptr_array_index(active, i));
          if (g_strcmp0(nm_active_connection_get_uuid(candidate),
                        nm_connection_get_uuid(NM_CONNECTION(connection))) == 0 &&
              nm_active_connection_get_state(candidate) <= NM_ACTIVE_CONNECTION_STATE_ACTIVATED) {
            line.Follow(candidate, false);
            answer->set_value(true);
            return;
          }
        }
        // Call carries what the completion callback needs. It is heap-allocated here and deleted
        // by the unique_ptr at the callback's start.
        struct Call {
          Line* line;
          std::shared_ptr<std::promise<bool>> answer;
          std::function<void(std::shared_ptr<std::promise<bool>>, std::string)> refuse;
        };
        nm_client_activate_connection_async(
            line.client, NM_CONNECTION(connection), nullptr, nullptr, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
              const std::unique_ptr<Call> call(static_cast<Call*>(data));
              GError* raw = nullptr;
              NMActiveConnection* started =
                  nm_client_activate_connection_finish(NM_CLIENT(source), result, &raw);
              const ErrorPtr error(raw);
              if (started == nullptr) {
                return call->refuse(call->answer,
                                    std::string("NetworkManager refused the activation: ") +
                                        (error ? error->message : "no reason given"));
              }
              // Follow takes its own reference, so the reference returned by the finish call is
              // dropped right after.
              call->line->Follow(started, true);
              g_object_unref(started);
              // The answer is true once the activation is accepted; the states after that arrive
              // through the handlers.
              call->answer->set_value(true);
            },
            std::make_unique<Call>(Call{&line, answer, refuse}).release());
      },
      answerLimit_);
  // The task may still finish after this and overwrite the reason.
  if (!accepted) {
    std::lock_guard guard(line.refusalLock);
    line.refusal = "NetworkManager did not answer";
  }
  return accepted.value_or(false);
}

void NmDialer::HangUp() {
  Line& line = *line_;
  line.Ask<bool>(
      [&line](std::shared_ptr<std::promise<bool>> done) {
        // With nothing followed, or with a connection that was up before this dialer, only the
        // following stops; the connection itself is left alone.
        if (line.watched == nullptr || !line.broughtUp) {
          line.Forget();
          done->set_value(true);
          return;
        }
        // A reference of its own keeps the connection alive across Forget. Forget drops the
        // followed one and its handlers, so no state reaches the client after the hang-up request.
        NMActiveConnection* active = NM_ACTIVE_CONNECTION(g_object_ref(line.watched));
        line.Forget();
        struct Call {
          std::shared_ptr<std::promise<bool>> done;
        };
        nm_client_deactivate_connection_async(
            line.client, active, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
              const std::unique_ptr<Call> call(static_cast<Call*>(data));
              GError* raw = nullptr;
              const bool ok =
                  nm_client_deactivate_connection_finish(NM_CLIENT(source), result, &raw) != FALSE;
              const ErrorPtr error(raw);
              // The outcome goes to the promise, but HangUp discards Ask's answer; the promise
              // only bounds the wait by the answer limit.
              call->done->set_value(ok);
            },
            std::make_unique<Call>(Call{done}).release());
        g_object_unref(active);
      },
      answerLimit_);
}

}  // namespace platform
