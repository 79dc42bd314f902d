/*
 * Maps a dial line's connection state to the status text the upload dialog shows while it waits
 * for the line. A state is looked up by its value rather than its position, because the states
 * come in three separate runs.
 */
#include "mirsaclient/upload/DialStatusTexts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mirsa {
namespace {

// The array's size of 24 must equal the entries listed. The gaps between the runs mean the state
// cannot serve as an index.
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 24> kTexts{{
    {0, "Opening Port.."},
    {1, "Port Opened.."},
    {2, "Connecting Device.."},
    {3, "Connected."},
    {4, "All Devices Connected"},
    {5, "Authentication in Progress.."},
    {6, "Notifying authentication.."},
    {7, "Authentication Retry"},
    {8, "Callback.."},
    {9, "Change password.."},
    {10, "Projection Phase"},
    {11, "Calculating link speed.."},
    {12, "Acknowledging.."},
    {13, "Reauthentication started.."},
    {14, "Authenticated."},
    {15, "Disconnecting for callback.."},
    {16, "Waiting for resetting modem.."},
    {17, "Waiting for callback.."},
    {4096, "Interactive mode is set."},
    {4097, "Retrying authentication.."},
    {4098, "Callback set."},
    {4099, "Password has expired.."},
    {8192, "Connected to Ftp Server"},
    {8193, "Disconnected."},
}};

}  // namespace

std::string_view DialStatusText(std::uint32_t state) {
  const auto found = std::find_if(kTexts.begin(), kTexts.end(),
                                  [state](const auto& entry) { return entry.first == state; });
  // A linear search answers an empty view for any unlisted state, for example 18. The dialog's
  // wait loop treats that like any other text and clears the status when it changes to it.
  return found == kTexts.end() ? std::string_view() : found->second;
}

}  // namespace mirsa
