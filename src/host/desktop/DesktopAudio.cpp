/*
 * Passes sound commands through a queue to a thread that owns the mixer. begun_ records what
 * should be sounding even while no thread runs, and wake rebuilds the mixer's state from it.
 */
#include "host/desktop/DesktopAudio.h"

#include "host/desktop/Mixer.h"
#include "runtime/Host.h"

namespace vel {

void DesktopAudio::wake()
{
    if (thread_.joinable())
        return;
    commands_.clear();
    thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });

    // Ended sounds go first, then the rest resume where they would be by now. With a length of 10
    // s, 2 repeats and 23 s played, 2 passes are done, so it starts at 3 s with 0 repeats left.
    forgetEnded();
    for (const auto& [id, begun] : begun_) {
        Playback rest = begun.playback;
        const Milliseconds played = rest.from + (host().now() - begun.at);
        const int passes = std::min(static_cast<int>(played / rest.length), rest.repeats);
        rest.repeats -= passes;
        rest.from = played - passes * rest.length;
        send([rest](Mixer& mixer) { mixer.play(rest); });
    }
}

void DesktopAudio::play(const Playback& playback)
{
    forgetEnded();
    begun_[playback.id] = {playback, host().now()};
    send([playback](Mixer& mixer) { mixer.play(playback); });
}

void DesktopAudio::setVolume(PlaybackId id, double volume)
{
    if (const auto found = begun_.find(id); found != begun_.end())
        found->second.playback.volume = volume;
    send([=](Mixer& mixer) { mixer.setVolume(id, volume); });
}

void DesktopAudio::stop(PlaybackId id)
{
    begun_.erase(id);
    send([id](Mixer& mixer) { mixer.stop(id); });
}

void DesktopAudio::forgetEnded()
{
    std::erase_if(begun_, [now = host().now()](const auto& entry) {
        const auto& [playback, at] = entry.second;
        return playback.from + (now - at) >= playback.length * (playback.repeats + 1.0);
    });
}

void DesktopAudio::send(Command command)
{
    // Dropping the command loses nothing, since wake replays begun_.
    if (!thread_.joinable())
        return;
    const std::scoped_lock lock(mutex_);
    commands_.push_back(std::move(command));
    arrived_.notify_one();
}

void DesktopAudio::serve(const std::stop_token& stop)
{
    const SdlGuestThread guest;
    Mixer mixer;
    std::unique_lock lock(mutex_);
    while (arrived_.wait(lock, stop, [this] { return !commands_.empty(); }) && !stop.stop_requested()) {
        const Command command = std::move(commands_.front());
        commands_.pop_front();
        // Unlocked while the command runs, so that send need not wait for the mixer.
        lock.unlock();
        command(mixer);
        lock.lock();
    }
}

} // namespace vel
