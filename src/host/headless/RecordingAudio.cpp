/*
 * Logs playbacks instead of sounding them: each gets a record stamped with the host's time, and
 * later volume changes and stops are written into the record with the same id. Clearing moves a
 * start index and drops no record, so older sounds still count as playing.
 */
#include "host/headless/RecordingAudio.h"

#include "runtime/Host.h"

#include <algorithm>

namespace vel {

std::vector<RecordingAudio::Record> RecordingAudio::records() const
{
    return {records_.begin() + static_cast<std::ptrdiff_t>(cleared_), records_.end()};
}

std::vector<std::string> RecordingAudio::played() const
{
    std::vector<std::string> names;
    for (const Record& record : records())
        names.push_back(record.name);
    return names;
}

std::vector<std::string> RecordingAudio::playing() const
{
    std::vector<std::string> names;
    for (const Record& record : records_) {
        // A length of 1000 ms with 2 repeats, begun from 200, ends 2800 ms after `began`.
        if (!record.stopped && host().now() < record.began + (record.length * (record.repeats + 1.0) - record.from))
            names.push_back(record.name);
    }
    return names;
}

void RecordingAudio::play(const Playback& playback) { records_.push_back({playback, host().now()}); }

void RecordingAudio::setVolume(PlaybackId id, double volume)
{
    if (const auto found = std::ranges::find(records_, id, &Record::id); found != records_.end())
        found->volume = volume;
}

void RecordingAudio::stop(PlaybackId id)
{
    if (const auto found = std::ranges::find(records_, id, &Record::id); found != records_.end())
        found->stopped = true;
}

} // namespace vel
