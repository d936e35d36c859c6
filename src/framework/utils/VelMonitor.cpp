/*
 * Keeps a flag that tells whether the device is connected. `Service` refreshes it on a timer, from
 * the host's network information or else from an `AddressProbe`, which requests an address on a
 * slower timer of its own. `init` replaces the service and starts it; `stop` freezes the flag but
 * does not end the probe's requests.
 */
#include "framework/utils/VelMonitor.h"

#include "runtime/Host.h"
#include "runtime/core/Error.h"

namespace vel {
namespace {

constexpr std::size_t kLargestProbePage = 4 << 20;

/// Requests an address at every poll. A request that is still unanswered at the next one has failed.
class AddressProbe : public Object {
public:
    explicit AddressProbe(std::string address) : address_(std::move(address))
    {
        poll();
        every(VelMonitor::INTERVAL, *this, &AddressProbe::poll);
    }

    bool available() const { return available_; }

private:
    void poll()
    {
        // The numbers differ while a request is open: 3 requested and 2 answered means the third
        // has had a whole interval without an answer.
        if (answered_ != requested_)
            available_ = false;
        // The weak reference lets an answer arrive after the probe is gone without keeping the
        // probe alive.
        host().network().fetch(address_, kLargestProbePage,
                               [self = Weak(this), request = ++requested_](const std::optional<Bytes>& page) {
                                   if (self)
                                       self->hear(request, page.has_value());
                               });
    }

    void hear(int request, bool succeeded)
    {
        // An answer to request 3 that comes after request 4 was sent is dropped, so it cannot undo
        // the failure already noted.
        if (request != requested_)
            return;
        answered_ = request;
        available_ = succeeded;
    }

    std::string address_;
    int requested_ = 0;
    int answered_ = 0;
    bool available_ = false;
};

class Service : public Object {
public:
    explicit Service(const std::string& probeAddress) : information_(host().networkInformation())
    {
        // Either `information_` or `probe_` is set, and `poll` relies on that.
        if (!information_)
            probe_ = make<AddressProbe>(probeAddress);
    }

    bool available() const { return available_; }
    void start()
    {
        // Without this a second `start` would leave two timers running, one of them with its id
        // lost.
        stop();
        poll();
        polling_ = every(VelMonitor::ONE_SECOND, *this, &Service::poll);
    }
    void stop() { cancelTimer(std::exchange(polling_, {})); }

private:
    void poll() { available_ = probe_ ? probe_->available() : information_->isConnected(); }

    NetworkInformation* information_;
    Ref<AddressProbe> probe_;
    TimerId polling_{};
    bool available_ = false;
};

Ref<Service> instance;

Service& service()
{
    if (!instance)
        throw Error("Service not initialized");
    return *instance;
}

} // namespace

void VelMonitor::init(const std::string& probeAddress)
{
    instance = make<Service>(probeAddress);
    start();
}

void VelMonitor::start() { service().start(); }

void VelMonitor::stop() { service().stop(); }

bool VelMonitor::isConnected() { return service().available(); }

} // namespace vel
