#pragma once
// A tiny HTTP server for the HTTP tests, on 127.0.0.1 and a port the system picks, serving one connection at
// a time on its own thread. Each request's path goes to the handler, which says what to send back.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::testing {

class TestHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool contentLength = true;  ///< false: the body ends when the connection closes
        std::string location;       ///< sent as a redirect's Location when set
        bool silent = false;        ///< never answer: hold the connection until the client leaves
        bool cutOff = false;        ///< announce the whole body, send only its first half, and close
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const { return _port; }
    /// "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;
    int requests() const { return _requests; }
    /// Waits, at most `limit`, until a client has closed a connection that the server held silent.
    bool WaitForClientToLeave(std::chrono::seconds limit);

private:
    void Serve();
    void Handle(int connection);

    Handler _handler;
    int _listener = -1;
    int _wake[2] = {-1, -1};  ///< written to stop the thread
    int _port = 0;
    std::atomic<int> _requests{0};
    std::atomic<bool> _stopping{false};
    std::mutex _mutex;
    std::condition_variable _left;
    bool _clientLeft = false;
    std::thread _thread;
};

/// A port on 127.0.0.1 that refuses connections: bound, never listening, for as long as this lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace velmora::testing
