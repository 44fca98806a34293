/*
 * Keeps each request in a shared state, so copies of a handle see the same answer. Finish does not
 * write the response itself: it queues that through Services::Answer.
 */
#include "engine/services/http.h"

#include "engine/scene/time.h"

namespace engine {

namespace {
// Returned by reference when a handle has no state, so they live as long as the program.
const HttpResponse kNoResponse;
const std::string kNoUrl;
}  // namespace

HttpRequest HttpRequest::Start(std::string url, Callback done) {
    auto state = std::make_shared<State>();
    state->url = std::move(url);
    state->done = std::move(done);
    state->askedInFrame = Time::frameCount();
    return HttpRequest(std::move(state));
}

const HttpResponse& HttpRequest::response() const {
    return _state ? _state->response : kNoResponse;
}

const std::string& HttpRequest::url() const {
    return _state ? _state->url : kNoUrl;
}

Until HttpRequest::Wait() const {
    return Until([state = _state] { return state && state->finished; });
}

void HttpRequest::Finish(HttpResponse response) const {
    if (!_state) return;
    // The lambda holds the state, so the callback still runs after every handle is gone.
    Services::Answer(
        [state = _state, response = std::move(response)]() mutable {
            // Tested at delivery: of two Finish calls queued together, the first wins.
            if (state->finished) return;
            state->response = std::move(response);
            state->finished = true;
            if (state->done) state->done(state->response);
        },
        _state->askedInFrame);
}

}  // namespace engine
