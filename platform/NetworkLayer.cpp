/*
 * Starts libcurl's global state once, in a function-local static whose initialisation C++ makes
 * thread-safe, and cleans it up at process exit only if start-up succeeded.
 */
#include "platform/NetworkLayer.h"

#include <curl/curl.h>

namespace platform {

NetworkLayer::NetworkLayer() : started_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

NetworkLayer::~NetworkLayer() {
  if (started_) curl_global_cleanup();
}

bool StartNetworkLayer() {
  static const NetworkLayer network;
  return network.started();
}

}  // namespace platform
