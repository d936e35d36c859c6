/*
 * Plays clips through the host's audio device while keeping time by the host's clock. Playing a
 * `Sound` makes a `SoundChannel`, which starts the device and sets a timer for its completion.
 * Either that timer or a stop fixes the channel's end position, and the position is reckoned from
 * the clock until then. A shared list of weak references lets all channels be stopped at once.
 */
#include "runtime/sound/Sound.h"

#include "runtime/Host.h"
#include "runtime/core/ClassRegistration.h"
#include "runtime/sound/OggLength.h"

#include <algorithm>
#include <cmath>

namespace vel {
namespace {

const ClassRegistration<Sound> registration("Sound");

std::uint64_t playbacks = 0;
std::vector<Weak<SoundChannel>> playing;

} // namespace

SoundChannel::SoundChannel(Playback playback) : playback_(std::move(playback)), began_(host().now())
{
    playback_.id = PlaybackId{++playbacks};
    // The limits apply before the device and the timer see the values, so both work from the same
    // ones.
    playback_.from = std::clamp(playback_.from, Milliseconds(0), playback_.length);
    playback_.repeats = std::max(playback_.repeats, 0);
    playback_.volume = std::clamp(playback_.volume, 0.0, 1.0);
    host().audio().play(playback_);

    // A sound of no length that restarts on completion must still let time pass.
    const Milliseconds left = std::max(playback_.length * (playback_.repeats + 1.0) - playback_.from, Milliseconds(1));
    // The timer's reference keeps the channel alive when the caller drops its own. With a length
    // of 2000 ms, 2 repeats and a start at 500, it fires after 2000 * 3 - 500 = 5500 ms.
    completion_ = after(left, [self = Ref(this)] { self->complete(); });
    // Channels that completed stay listed until the next one starts and clears them out here.
    std::erase_if(playing, [](const Weak<SoundChannel>& channel) { return !channel || channel->endedAt_; });
    playing.emplace_back(this);
}

Milliseconds SoundChannel::position() const
{
    if (endedAt_)
        return *endedAt_;
    const Milliseconds played = playback_.from + (host().now() - began_);
    // Also catches a length of 0, which must not reach `fmod`. Otherwise the position is that
    // within the current pass: 4500 ms into passes of 2000 is 500.
    if (played >= playback_.length * (playback_.repeats + 1.0))
        return playback_.length;
    return Milliseconds(std::fmod(played.count(), playback_.length.count()));
}

void SoundChannel::setVolume(double volume)
{
    playback_.volume = std::clamp(volume, 0.0, 1.0);
    host().audio().setVolume(playback_.id, playback_.volume);
}

void SoundChannel::stop()
{
    if (endedAt_)
        return;
    // Taken while the channel still counts as playing, since `position` returns the stored end
    // once there is one.
    endedAt_ = position();
    cancelTimer(completion_);
    host().audio().stop(playback_.id);
}

void SoundChannel::stopAll()
{
    // The list is emptied first, so nothing that stopping sets off can change the one being
    // walked.
    for (const auto& channel : std::exchange(playing, {})) {
        if (channel)
            channel->stop();
    }
}

// The device, which lags a little behind the clock, is left to play its last samples.
void SoundChannel::complete()
{
    // Set before the event goes out, so that listeners find the position at the end and a `stop`
    // from one of them does nothing.
    endedAt_ = playback_.length;
    dispatchEvent(Event::COMPLETE);
}

// `length_` reads `file_`, as the argument has been moved from; this relies on `file_` being
// declared first.
Sound::Sound(std::filesystem::path file, std::optional<Milliseconds> length)
    : file_(std::move(file)), length_(length ? *length : oggLength(file_))
{}

ClassRef Sound::define(const std::filesystem::path& file, std::optional<Milliseconds> length)
{
    // Without a given length, each `Sound` that the factory makes reads the file again.
    return registerClass({.qualifiedName = file.stem().string(),
                          .base = classOf<Sound>(),
                          .factory = [file, length](ClassRef) { return make<Sound>(file, length); }});
}

Ref<SoundChannel> Sound::play(PlayOptions options)
{
    return make<SoundChannel>(Playback{.name = file_.stem().string(),
                                       .file = file_,
                                       .length = length_,
                                       .from = options.from,
                                       .repeats = options.repeats,
                                       .volume = options.volume});
}

} // namespace vel
