/*
 * Answers HTTP requests on loopback with prepared responses, from one thread that takes
 * connections in turn. Tests register responses by path through answer, while run looks them up
 * and records the paths asked for; mutex_ guards both containers. An empty response means that the
 * connection is held open without a reply until the server is destroyed.
 */
#include "host/desktop/LoopbackServer.h"

#include "runtime/core/Error.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vel {
namespace {

// Reads byte by byte up to the blank line that ends the headers, then takes what lies between the
// first two spaces: "GET /feed HTTP/1.1" gives "/feed". A connection closed without a request
// gives an empty path.
std::string requestedPath(int connection)
{
    std::string request;
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(connection, &c, 1) == 1;)
        request += c;
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

} // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0))
{
    setenv("no_proxy", "*", 1);
    // The port stays zero, so the system picks a free one, and getsockname then reads it back.
    sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&place);
    socklen_t size = sizeof place;
    if (bind(socket_, generic, size) != 0 || listen(socket_, 16) != 0 || getsockname(socket_, generic, &size) != 0)
        throw Error("Cannot listen on loopback");
    port_ = ntohs(place.sin_port);
    thread_ = std::thread(&LoopbackServer::run, this);
}

LoopbackServer::~LoopbackServer()
{
    // Makes the blocked accept fail, which ends the loop in run. The socket is closed after the
    // join, so that its number cannot be reused while the thread still accepts on it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

// No length is announced, so a client must count for itself.
std::string LoopbackServer::serve(const std::string& path, const std::string& body, const std::string& status)
{
    return answer(path, "HTTP/1.0 " + status + "\r\n\r\n" + body);
}

std::string LoopbackServer::redirect(const std::string& path, const std::string& target)
{
    return answer(path, "HTTP/1.0 302 Found\r\nLocation: " + target + "\r\n\r\n");
}

std::string LoopbackServer::answer(const std::string& path, const std::string& response)
{
    const std::scoped_lock lock(mutex_);
    responses_[path] = response;
    return address(path);
}

std::string LoopbackServer::address(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::run()
{
    std::vector<int> unanswered;
    for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
        const std::string path = requestedPath(connection);
        const std::scoped_lock lock(mutex_);
        requests_.push_back(path);
        // emplace leaves a registered answer as it is and stores the 404 for a path that has none.
        const std::string& response = responses_.emplace(path, "HTTP/1.0 404 Not Found\r\n\r\n").first->second;
        if (response.empty()) {
            unanswered.push_back(connection);
        } else {
            // MSG_NOSIGNAL keeps a client that has hung up from killing the process with SIGPIPE.
            send(connection, response.data(), response.size(), MSG_NOSIGNAL);
            close(connection);
        }
    }
    for (const int connection : unanswered)
        close(connection);
}

} // namespace vel
