#pragma once
// The common ground of the outside services: dialogs, videos, leaderboard, analytics, HTTP and the rest.
// Each is an abstract interface in its own header with a process-wide accessor, such as Services::dialogs(),
// that boot sets by giving a ServicesModule the platform's forms (services_module.h).
//
// A service never answers inside the call that asked: its answers run on the main thread at the start of a
// later frame, so the asker may finish what it was doing first. An answer may come after its asker is gone,
// so a callback captures Refs rather than pointers.

#include <functional>

namespace engine {

class Service {
public:
    virtual ~Service() = default;
    /// Called at the start of every frame, just before the answers are delivered: a form drives its work
    /// here.
    virtual void Poll() {}
    /// The back key was released. A form that shows a view of its own over the game closes or answers it
    /// here when that view is the topmost on the screen, and returns true: the key goes no further.
    virtual bool Back() { return false; }
};

namespace Services {

/// Runs `answer` at the start of the first frame after the one in which it was asked for (by default the
/// current one). Main thread only. Answers still waiting at shutdown are dropped.
void Answer(std::function<void()> answer);
void Answer(std::function<void()> answer, int askedInFrame);
/// Offers the back key to the installed services, before the game acts on it; true when one took it.
bool Back();

}  // namespace Services

}  // namespace engine
