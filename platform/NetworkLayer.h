#pragma once
// The network layer (libcurl's global state): the one owner of its start-up. The client starts
// it before anything else; the FTP session starts it, if need be, before its first transfer.

namespace platform {

class NetworkLayer {
 public:
  NetworkLayer();
  NetworkLayer(const NetworkLayer&) = delete;
  NetworkLayer& operator=(const NetworkLayer&) = delete;
  ~NetworkLayer();
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

// Starts the process's network layer on the first call (thread-safe) and keeps it until the
// process ends; answers whether it started.
bool StartNetworkLayer();

}  // namespace platform
