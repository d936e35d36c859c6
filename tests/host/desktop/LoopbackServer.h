#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vel {

/// An HTTP server on a free port of loopback. A path that was given no answer gets 404.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// Each returns the address of the path.
    std::string serve(const std::string& path, const std::string& body, const std::string& status = "200 OK");
    std::string redirect(const std::string& path, const std::string& target);
    std::string neverAnswer(const std::string& path) { return answer(path, ""); }

    std::string address(const std::string& path) const;
    std::vector<std::string> requests() const;

private:
    std::string answer(const std::string& path, const std::string& response);
    void run();

    int socket_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> responses_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace vel
