/*
 * Runs the feed in Ombrix against DesktopNetwork and a LoopbackServer, from the HTTP request to
 * the pictures on the stage. A test registers answers, passes the feed's address to Ombrix::init,
 * and pumps jobs->deliver until the background work is done, since results reach the runtime
 * through that call. The cases cover good pictures, documents and pictures that must be refused,
 * and a server that stays silent.
 */
#include "framework/utils/Ombrix.h"
#include "host/desktop/DesktopNetwork.h"
#include "host/desktop/LoopbackServer.h"
#include "host/desktop/Sdl.h"
#include "support/HeadlessTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>

#include <SDL_image.h>

namespace vel {
namespace {

using testing::IsEmpty;

/// The feed on the desktop's real network code.
class FeedOverHttpTest : public HeadlessTest {
protected:
    FeedOverHttpTest() { components().network = &desktop; }

    void awaitReally(const std::function<bool()>& condition)
    {
        // Waits in real time, up to 10,000 * 2 ms = 20 s, as the sockets know nothing of the
        // test's own clock. The condition is checked before the first sleep.
        for (int attempt = 0; attempt < 10'000 && !condition(); ++attempt) {
            std::this_thread::sleep_for(2ms);
            jobs->deliver(runtime());
        }
        // A failure here leaves this function but not the test that called it.
        ASSERT_TRUE(condition());
    }

    void load(const std::string& address, std::vector<std::string> precache = {})
    {
        Ombrix::init(address, "", "", std::move(precache));
        awaitReally([this] { return jobs->idle(); });
    }

    // The kind is both the format and the file name in the folder, so a later picture of the same
    // kind overwrites the earlier one.
    std::string picture(const std::string& kind, int width, std::uint32_t argb = 0xFFFF0000) const
    {
        const SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, 16, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(pixels.get(), nullptr, argb);
        const std::filesystem::path file = folder.path() / kind;
        EXPECT_EQ(
            kind == "png" ? IMG_SavePNG(pixels.get(), file.c_str()) : IMG_SaveJPG(pixels.get(), file.c_str(), 100), 0);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator(in), {}};
    }

    // The order matters: the server is built before the jobs and outlives them, and the network
    // needs the jobs to exist already.
    TemporaryFolder folder;
    LoopbackServer server;
    std::optional<BackgroundJobs> jobs{[] {}};
    DesktopNetwork desktop{*jobs};
};

TEST_F(FeedOverHttpTest, ShowsPngAndJpegPictures)
{
    const std::string png = server.serve("/p", picture("png", 24, 0x8000FF00));
    const std::string jpeg = server.serve("/j", picture("jpeg", 32, 0xFF808080));
    load(server.redirect("/old", server.serve("/feed", "<r><p>" + png + "</p><j>" + jpeg + "</j></r>")));

    const Container& first = Ombrix::loadImage(&stage(), "p", {100, 0});
    const Container& second = Ombrix::loadImage(&stage(), "j", {200, 0});
    awaitReally([this] { return jobs->idle(); });
    EXPECT_EQ(first.bounds(), (Rect{100, 0, 24, 16}));
    EXPECT_EQ(second.bounds(), (Rect{200, 0, 32, 16}));
    // Green at alpha 0x80 over black gives 255 * 128 / 255 = 128, which is 0x80, so this also
    // shows that the PNG's transparency was kept.
    EXPECT_EQ(colourAt({110, 8}), 0x008000U);
    EXPECT_EQ(colourAt({210, 8}), 0x808080U);
}

TEST_F(FeedOverHttpTest, ABadDocumentIsOneThatNeverArrived)
{
    const std::filesystem::path local = folder.path() / "feed.xml";
    std::ofstream(local) << "<r/>";
    // These fail in different ways: by status, by XML, by size, by endless redirection, and by
    // schemes other than HTTP, reached directly or through a redirect.
    for (const std::string& address : {
             server.serve("/404", "<r/>", "404 Not Found"),
             server.serve("/malformed", "<r><a></r>"),
             server.serve("/two-roots", "<r/><r/>"),
             server.serve("/text", "Not found"),
             server.serve("/empty", ""),
             server.serve("/huge", "<r>" + std::string(300'000, ' ') + "</r>"),
             server.redirect("/loop", "/loop"),
             server.redirect("/to-file", "file://" + local.string()),
             server.redirect("/to-gopher", "gopher" + server.address("/1gopher").substr(4)),
             "file://" + local.string(),
         }) {
        load(address);
        ASSERT_FALSE(Ombrix::initialized()) << address;
    }
    // The gopher target points at this same server, so following it would have added another
    // request after this one.
    EXPECT_EQ(server.requests().back(), "/to-gopher");
}

TEST_F(FeedOverHttpTest, ABadPictureShowsNothing)
{
    // The entries are evaluated in order, so by the last one a real PNG lies at the local path,
    // and a missing file cannot be why it shows nothing.
    const std::map<std::string, std::string> bad{
        {"text", server.serve("/text", "This is no picture")},
        {"vector", server.serve("/vector", "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>")},
        {"cut", server.serve("/cut", picture("png", 24).substr(0, 50))},
        {"widePng", server.serve("/wide.png", picture("png", 2049))},
        {"wideJpeg", server.serve("/wide.jpg", picture("jpeg", 2049))},
        {"heavy", server.serve("/heavy", picture("png", 24) + std::string(5 << 20, ' '))},
        {"gone", server.address("/gone")},
        {"local", "file://" + (folder.path() / "png").string()},
    };
    std::string entries;
    std::vector<std::string> keys{"missing"};
    for (const auto& [key, address] : bad) {
        entries += "<" + key + ">" + address + "</" + key + ">";
        keys.push_back(key);
    }
    load(server.serve("/feed", "<r>" + entries + "</r>"), keys);

    // The feed and the seven HTTP addresses make eight. The file address and the key without an
    // entry cause no request.
    EXPECT_EQ(server.requests().size(), 8U);
    for (const std::string& key : keys)
        EXPECT_THAT(Ombrix::loadImage(nullptr, key).children(), IsEmpty()) << key;
}

TEST_F(FeedOverHttpTest, AServerThatNeverAnswersHoldsUpNeitherPlayNorQuitting)
{
    const auto began = std::chrono::steady_clock::now();
    // load would not do here, as it waits for the jobs to become idle and this request keeps them
    // busy.
    Ombrix::init(server.neverAnswer("/feed"), "", "");
    awaitReally([this] { return !server.requests().empty(); });
    EXPECT_FALSE(jobs->idle());
    // Destroying the jobs with the request still open must not wait for the server.
    jobs.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 10s);
    EXPECT_FALSE(Ombrix::initialized());
}

} // namespace
} // namespace vel
