/*
 * Checks DesktopNetwork::isConnected against real interfaces, inside a network namespace that a
 * forked child makes for itself. The child brings up loopback, then a tunnel, then takes the
 * tunnel's carrier away, and polls after every step. Its exit status carries the outcome back to
 * the parent, which does the asserting.
 */
#include "host/desktop/DesktopNetwork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vel {
namespace {

using namespace std::chrono_literals;

// Serves as the child's exit status, so the values must fit in eight bits.
enum Outcome { AsExpected, LoopbackCounted, RunningMissed, NoCarrierCounted, Unsupported = 77 };

bool setFlags(int control, const char* name, short flags)
{
    ifreq request{};
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    request.ifr_flags = flags;
    return ioctl(control, SIOCSIFFLAGS, &request) == 0;
}

bool setAddress(int control, const char* name)
{
    ifreq request{};
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(0x0A090901)}};
    std::memcpy(&request.ifr_addr, &address, sizeof address);
    return ioctl(control, SIOCSIFADDR, &request) == 0;
}

/// The system takes a moment to tell that a link came up or went down.
bool soon(const DesktopNetwork& network, bool connected)
{
    // Polls for up to 100 * 20 ms = 2 s and stops early once the state is as wanted.
    for (int attempt = 0; attempt < 100 && network.isConnected() != connected; ++attempt)
        std::this_thread::sleep_for(20ms);
    return network.isConnected() == connected;
}

/// In a network of its own, where only this process makes interfaces.
Outcome inPrivateNetwork()
{
    // Comes before the jobs and the network object, so that the threads and sockets they make
    // belong to the new namespace. The kernel also refuses a new user namespace to a process that
    // already has several threads.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return Unsupported;
    BackgroundJobs jobs([] {});
    const DesktopNetwork network(jobs);
    const int control = socket(AF_INET, SOCK_DGRAM, 0);
    if (control < 0 || !setFlags(control, "lo", IFF_UP))
        return Unsupported;
    if (!soon(network, false))
        return LoopbackCounted;

    const int tunnel = open("/dev/net/tun", O_RDWR);
    ifreq request{};
    request.ifr_flags = IFF_TUN | IFF_NO_PI;
    std::strncpy(request.ifr_name, "probe0", IFNAMSIZ - 1);
    // TUNSETPERSIST keeps the interface alive after its descriptor is closed; without it the close
    // below would remove the interface instead of just its carrier.
    if (tunnel < 0 || ioctl(tunnel, TUNSETIFF, &request) != 0 || ioctl(tunnel, TUNSETPERSIST, 1) != 0 ||
        !setAddress(control, "probe0") || !setFlags(control, "probe0", IFF_UP))
        return Unsupported;
    if (!soon(network, true))
        return RunningMissed;
    // The interface stays, up and with its address, but nothing carries its traffic any more.
    close(tunnel);
    return soon(network, false) ? AsExpected : NoCarrierCounted;
}

TEST(DesktopNetwork, IsConnectedWhileAnInterfaceOtherThanLoopbackRuns)
{
    const pid_t child = fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // program.
    if (child == 0)
        _exit(inPrivateNetwork());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == Unsupported)
        GTEST_SKIP() << "This system lets no test make a network of its own";
    EXPECT_EQ(WEXITSTATUS(status), AsExpected);
}

} // namespace
} // namespace vel
