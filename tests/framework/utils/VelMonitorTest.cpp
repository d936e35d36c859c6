/*
 * Takes VelMonitor through both of its sources, the host's own network information and, where that
 * is lacking, requests to a probe address. Simulated time shows when a change is noticed.
 */
#include "framework/utils/VelMonitor.h"

#include "runtime/core/Error.h"
#include "support/HeadlessTest.h"

namespace vel {
namespace {

constexpr const char* kProbe = "https://probe.invalid/";

using VelMonitorTest = HeadlessTest;

TEST_F(VelMonitorTest, FollowsTheHostsInformationWithoutAnyTraffic)
{
    EXPECT_THAT(VelMonitor::isConnected, testing::ThrowsMessage<Error>("Service not initialized"));
    VelMonitor::init(kProbe);
    EXPECT_TRUE(VelMonitor::isConnected());

    VelMonitor::stop();
    simulatedNetwork().setConnected(false);
    // A stopped monitor keeps its last state however long the change lasts; start() catches up at
    // once.
    advance(10s);
    EXPECT_TRUE(VelMonitor::isConnected());
    VelMonitor::start();
    EXPECT_FALSE(VelMonitor::isConnected());

    simulatedNetwork().setConnected(true);
    advance(1s);
    EXPECT_TRUE(VelMonitor::isConnected());
    EXPECT_THAT(simulatedNetwork().requests(), testing::IsEmpty());
}

TEST_F(VelMonitorTest, ProbesEveryFiveSecondsWhereTheHostCannotTell)
{
    DeviceProfile plain = DeviceProfile::android();
    plain.networkInformation = false;
    setDevice(plain);
    simulatedNetwork().serve(kProbe, "<html/>");
    VelMonitor::init(kProbe);
    // Probes run at 0 s and 5 s. The connection is lost at 1 s, is still reported at 4 s, and the
    // second probe has found out by 6 s.
    advance(1s);
    simulatedNetwork().setConnected(false);
    advance(3s);
    EXPECT_TRUE(VelMonitor::isConnected());
    advance(2s);
    EXPECT_FALSE(VelMonitor::isConnected());
    EXPECT_THAT(simulatedNetwork().requests(), testing::ElementsAre(kProbe, kProbe));
}

} // namespace
} // namespace vel
