// The NetworkManager dialer against a stand-in on a private bus: which connection a name
// picks, the states of an activation as the client reads them, refusals, a connection that
// was already up, and the hang-up.

#include "platform/dialer/NmDialer.h"

#include <NetworkManager.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/NmStandIn.h"

namespace platform {
namespace {

using testing_support::NmStandIn;
using testing_support::PrivateBus;

// Waits (bounded) until the dialer's state is `expected`; answers the last state read.
std::uint32_t AwaitState(const Dialer& line, std::uint32_t expected) {
  // The ten-second bound keeps a dialer that never reaches the state from hanging the test; the
  // caller's EXPECT then reports the last state seen.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::uint32_t state = line.state();
  while (state != expected && std::chrono::steady_clock::now() < limit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    state = line.state();
  }
  return state;
}

// Each row gives a device state, the dialer's current state, and the dial state that
// DialStateOfDevice must return. The two DISCONNECTED rows show that the same device state can map
// differently depending on the current state.
TEST(DialStateMapping, FollowsTheClientsTable) {
  const struct {
    std::uint32_t device, current, state;
  } cases[] = {
      {NM_DEVICE_STATE_PREPARE, 0, 1},
      {NM_DEVICE_STATE_CONFIG, 1, 2},
      {NM_DEVICE_STATE_NEED_AUTH, 2, 5},
      {NM_DEVICE_STATE_IP_CONFIG, 5, 10},
      {NM_DEVICE_STATE_IP_CHECK, 10, 14},
      {NM_DEVICE_STATE_SECONDARIES, 14, 14},
      {NM_DEVICE_STATE_ACTIVATED, 14, 8192},
      {NM_DEVICE_STATE_FAILED, 2, 8193},
      {NM_DEVICE_STATE_DEACTIVATING, 8192, 8193},
      {NM_DEVICE_STATE_DISCONNECTED, 0, 0},
      {NM_DEVICE_STATE_DISCONNECTED, 2, 8193},
      {NM_DEVICE_STATE_UNAVAILABLE, 5, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DialStateOfDevice(c.device, c.current), c.state) << c.device << " " << c.current;
  }
  // For an active connection, only the activated and deactivated states replace the current state;
  // activating keeps it, so 5 stays 5.
  EXPECT_EQ(DialStateOfActiveConnection(NM_ACTIVE_CONNECTION_STATE_ACTIVATED, 5), 8192U);
  EXPECT_EQ(DialStateOfActiveConnection(NM_ACTIVE_CONNECTION_STATE_DEACTIVATED, 5), 8193U);
  EXPECT_EQ(DialStateOfActiveConnection(NM_ACTIVE_CONNECTION_STATE_ACTIVATING, 5), 5U);
}

class NmDialerTest : public ::testing::Test {
 protected:
  // Members initialise in declaration order, so bus and nm exist before the device and the
  // connection are registered on them.
  NmDialerTest() : device(nm.AddDevice()), connection(nm.AddConnection("My Connection")) {}

  PrivateBus bus;
  NmStandIn nm{bus};
  std::string device;
  std::string connection;
};

TEST_F(NmDialerTest, AnActivationShowsEachStateAndTheHangUpTakesItDown) {
  nm.SetActivationScript("My Connection", {{"device", NM_DEVICE_STATE_PREPARE},
                                           {"device", NM_DEVICE_STATE_CONFIG},
                                           {"device", NM_DEVICE_STATE_NEED_AUTH},
                                           {"device", NM_DEVICE_STATE_IP_CONFIG},
                                           {"device", NM_DEVICE_STATE_IP_CHECK},
                                           {"device", NM_DEVICE_STATE_ACTIVATED},
                                           {"active", NM_ACTIVE_CONNECTION_STATE_ACTIVATED}});
  NmDialer line;
  // Right after Dial the state is kDialOpenPort. Each nm.Advance() then plays one scripted step,
  // and the loop waits for the dialer to see it.
  ASSERT_TRUE(line.Dial("My Connection", "korvexuser", "plumbtrevasoke")) << line.refusal();
  EXPECT_EQ(line.state(), kDialOpenPort);
  // The last two steps, device activated and active connection activated, both map to 8192, so the
  // final step leaves the state where it was.
  for (const std::uint32_t expected : {1U, 2U, 5U, 10U, 14U, 8192U, 8192U}) {
    ASSERT_TRUE(nm.Advance());
    EXPECT_EQ(AwaitState(line, expected), expected);
  }
  EXPECT_EQ(nm.Activations(), std::vector<std::string>{"My Connection"});
  line.HangUp();
  EXPECT_EQ(nm.Deactivations().size(), 1U);
  // A second HangUp records no further deactivation.
  line.HangUp();  // nothing more to take down
  EXPECT_EQ(nm.Deactivations().size(), 1U);
}

TEST_F(NmDialerTest, AFailingActivationEndsDisconnected) {
  nm.SetActivationScript("My Connection",
                         {{"device", NM_DEVICE_STATE_PREPARE}, {"device", NM_DEVICE_STATE_FAILED}});
  NmDialer line;
  // The case-blind match works here only because exactly one connection matches; the next test
  // adds "MY CONNECTION" to make the name ambiguous.
  ASSERT_TRUE(line.Dial("my connection", "", ""));  // the only case-blind match
  ASSERT_TRUE(nm.Advance());
  EXPECT_EQ(AwaitState(line, kDialPortOpened), kDialPortOpened);
  ASSERT_TRUE(nm.Advance());
  EXPECT_EQ(AwaitState(line, kDialDisconnected), kDialDisconnected);
  // Even after a failed activation, HangUp sends one deactivation.
  line.HangUp();  // cancels the activation
  EXPECT_EQ(nm.Deactivations().size(), 1U);
}

TEST_F(NmDialerTest, RefusesAtOnceWhatCannotBeDialled) {
  nm.AddConnection("MY CONNECTION");  // now "my connection" matches two
  nm.AddConnection("Refused");
  nm.RefuseActivation("Refused");
  NmDialer line;
  EXPECT_FALSE(line.Dial("No Such Connection", "", ""));
  EXPECT_NE(line.refusal().find("no connection named"), std::string::npos) << line.refusal();
  // Two connections now differ only in case, so the name is ambiguous and Dial refuses it without
  // activating anything.
  EXPECT_FALSE(line.Dial("my connection", "", ""));
  EXPECT_FALSE(line.Dial("Refused", "", ""));
  EXPECT_NE(line.refusal().find("refused"), std::string::npos) << line.refusal();
  // Only the refused connection got as far as an activation request; the unknown and the ambiguous
  // names were turned down before that.
  EXPECT_EQ(nm.Activations(), std::vector<std::string>{"Refused"});
  line.HangUp();
  // No activation succeeded, so HangUp has nothing to deactivate.
  EXPECT_TRUE(nm.Deactivations().empty());
}

TEST_F(NmDialerTest, AConnectionAlreadyUpIsNeitherActivatedNorTakenDown) {
  // An already activated connection is registered on the device before dialling, so Dial finds it
  // up.
  nm.AddActiveConnection(device, connection, NM_ACTIVE_CONNECTION_STATE_ACTIVATED);
  NmDialer line;
  ASSERT_TRUE(line.Dial("My Connection", "", "")) << line.refusal();
  EXPECT_EQ(AwaitState(line, kDialConnected), kDialConnected);
  line.HangUp();
  EXPECT_TRUE(nm.Activations().empty());
  EXPECT_TRUE(nm.Deactivations().empty());
}

TEST(NmDialerWithoutNetworkManager, IsRefusedAtOnce) {
  PrivateBus bus;
  NmDialer line;
  EXPECT_FALSE(line.Dial("My Connection", "", ""));
  EXPECT_FALSE(line.refusal().empty());
}

}  // namespace
}  // namespace platform
