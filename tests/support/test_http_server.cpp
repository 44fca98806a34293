/*
 * Serves HTTP over plain sockets from one background thread, and holds ports for tests. The
 * constructor opens the listener and the wake pipe and then starts Serve, which accepts a
 * connection, lets Handle answer it and closes it before taking the next. Each wait goes through
 * Readable, which watches the wake pipe too. The destructor's single byte is never read out, so it
 * ends the present wait and every later one.
 */
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "engine/base/log.h"

namespace velmora::testing {

namespace {

/// A TCP socket bound to 127.0.0.1 on a port of the system's choice; its port goes to `port`.
int BindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) engine::Fatal("test server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        engine::Fatal("test server: cannot bind to 127.0.0.1");
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

/// Waits for `fd` to be readable, or for the wake pipe; false when woken or after `ms`.
bool Readable(int fd, int wake, int ms) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    if (poll(fds, 2, ms) <= 0) return false;
    // A hang-up or an error counts as readable, so that the recv that follows reports it.
    return (fds[1].revents & POLLIN) == 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

bool SendAll(int fd, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and end the test program.
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;  // the client went away, as one that cuts off a long reply does
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ReasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

TestHttpServer::TestHttpServer(Handler handler) : _handler(std::move(handler)) {
    _listener = BindLoopback(_port);
    if (listen(_listener, 8) != 0 || pipe2(_wake, O_CLOEXEC) != 0)
        engine::Fatal("test server: cannot listen");
    // Started last, since Serve uses the listener and the pipe at once.
    _thread = std::thread([this] { Serve(); });
}

TestHttpServer::~TestHttpServer() {
    _stopping = true;
    char stop = 1;
    (void)!write(_wake[1], &stop, 1);
    // The thread must be gone before its descriptors are closed below.
    _thread.join();
    close(_listener);
    close(_wake[0]);
    close(_wake[1]);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

bool TestHttpServer::WaitForClientToLeave(std::chrono::seconds limit) {
    std::unique_lock lock(_mutex);
    // The flag is never reset, so a client that left before this call counts too.
    return _left.wait_for(lock, limit, [this] { return _clientLeft; });
}

void TestHttpServer::Serve() {
    while (!_stopping) {
        if (!Readable(_listener, _wake[0], 1000)) continue;
        int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Handle(connection);
        close(connection);
    }
}

void TestHttpServer::Handle(int connection) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        if (!Readable(connection, _wake[0], 5000)) return;
        char buffer[4096];
        ssize_t n = recv(connection, buffer, sizeof(buffer), 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    ++_requests;
    // "GET /path HTTP/1.1"
    std::size_t start = request.find(' ') + 1;
    // For "GET /a HTTP/1.1", start is 4 and the next space is at 6, which gives "/a".
    std::string path = request.substr(start, request.find(' ', start) - start);
    // The handler runs on the server's thread, so what it shares with the test needs its own
    // synchronisation.
    Reply reply = _handler(path);
    if (reply.silent) {
        // Hold on until the client closes its end (or the server stops).
        bool left = false;
        // Bytes that still arrive are thrown away; only a recv of 0 or less means the client left.
        while (!left && Readable(connection, _wake[0], 60000)) {
            char buffer[256];
            left = recv(connection, buffer, sizeof(buffer), 0) <= 0;
        }
        if (!left) return;
        std::lock_guard lock(_mutex);
        _clientLeft = true;
        _left.notify_all();
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonOf(reply.status) + "\r\n";
    // Taken before the cut below: a body of 6 bytes announces 6 and then sends 3.
    if (reply.contentLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (reply.cutOff) reply.body.resize(reply.body.size() / 2);
    if (SendAll(connection, head)) SendAll(connection, reply.body);
    shutdown(connection, SHUT_WR);
}

RefusingPort::RefusingPort() : _socket(BindLoopback(_port)) {}

RefusingPort::~RefusingPort() {
    close(_socket);
}

}  // namespace velmora::testing
