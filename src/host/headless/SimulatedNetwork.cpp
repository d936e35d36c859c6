/*
 * Answers fetches and picture decodes from maps filled beforehand. The answer is settled during
 * the call but delivered by a zero-delay timer, so a callback does not run inside the call that
 * asked for it.
 */
#include "host/headless/SimulatedNetwork.h"

#include "runtime/time/Timers.h"

namespace vel {

void SimulatedNetwork::servePicture(const std::string& address, DecodedPicture picture)
{
    // The body doubles as the key in `pictures_`: decodePicture recognises the picture by the very
    // bytes that fetch delivered.
    const std::string body = "The picture at " + address;
    serve(address, body);
    pictures_[body] = std::move(picture);
}

void SimulatedNetwork::fetch(const std::string& address, std::size_t maxBytes, OnFetched done)
{
    requests_.push_back(address);
    std::optional<Bytes> body;
    const auto found = bodies_.find(address);
    if (connected_ && found != bodies_.end() && found->second.size() <= maxBytes)
        body.emplace(found->second.begin(), found->second.end());
    after(0ms, [done = std::move(done), body] { done(body); });
}

void SimulatedNetwork::decodePicture(Bytes file, int maxSide, OnDecoded done)
{
    std::optional<DecodedPicture> picture;
    const auto found = pictures_.find({file.begin(), file.end()});
    if (found != pictures_.end() && std::max(found->second.width, found->second.height) <= maxSide)
        picture = found->second;
    after(0ms, [done = std::move(done), picture] { done(picture); });
}

} // namespace vel
