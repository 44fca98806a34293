#pragma once
// HTTP GET without blocking a frame. The answer arrives on the main thread in a later frame, to a callback
// or to a routine that waits for it:
//
//     engine::Routine Fetcher::Fetch(std::string url) {
//         engine::HttpRequest request = engine::Services::http().Get(std::move(url));
//         co_await request.Wait();
//         if (request.response().ok()) Merge(request.response().body);
//     }
//
// Only http and https addresses are fetched. A request gives up after a time-out, and a reply body beyond
// 1 MiB is cut off and reported as an error. Requests still in flight at shutdown are dropped unanswered.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "engine/services/service.h"

namespace engine {

struct HttpResponse {
    int status = 0;  ///< the reply's status; 0 when no reply came
    std::string body;
    std::string error;  ///< why it failed, also for a status of 400 and above; empty on success
    bool ok() const { return error.empty(); }
};

/// One request; copies name the same request.
class HttpRequest {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// What a request and the form serving it share.
    struct State {
        std::string url;
        HttpResponse response;
        Callback done;
        int askedInFrame = 0;
        bool finished = false;  ///< the answer has been delivered
    };

    HttpRequest() = default;  ///< names no request: never done
    explicit HttpRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}
    /// A new request for `url`, asked in the current frame.
    static HttpRequest Start(std::string url, Callback done);

    bool done() const { return _state && _state->finished; }
    /// The reply or the error, once done.
    const HttpResponse& response() const;
    const std::string& url() const;
    /// For a routine: `co_await request.Wait();` resumes once the request is done.
    Until Wait() const;

    /// Called by the form that served the request: stores the answer and runs the callback in the first
    /// frame after the one that asked. A request is answered once; later answers are ignored.
    void Finish(HttpResponse response) const;

    const std::shared_ptr<State>& state() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

class Http : public Service {
public:
    static constexpr std::size_t kMaxBody = std::size_t{1} << 20;

    /// Starts a GET of `url`; `done` (when given) runs with the reply or the error.
    virtual HttpRequest Get(std::string url, HttpRequest::Callback done = {}) = 0;
};

namespace Services {
Http& http();
}

}  // namespace engine
