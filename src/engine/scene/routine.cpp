#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/detail/clock.h"
#include "engine/scene/detail/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

using detail::RoutineEntry;
using detail::RoutineRunner;

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> done) noexcept {
    promise_type& promise = done.promise();
    if (promise.parent) {
        if (promise.entry != nullptr) promise.entry->current = promise.parent;
        return promise.parent;
    }
    return std::noop_coroutine();
}

namespace {

/// Frames are kept in classes of this many bytes, up to the largest kept, this many a class.
constexpr std::size_t kFrameClass = 64;
constexpr std::size_t kLargestKeptFrame = 4096;
constexpr std::size_t kFramesKeptPerClass = 64;
constexpr std::size_t kFrameClasses = kLargestKeptFrame / kFrameClass;

std::size_t FrameClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kFrameClass;
}

/// The frames of finished routines, free for the next ones. Routines run on the loop's thread only. Made
/// once and never destroyed, so that a routine ended late in the program's exit still finds it.
struct FrameStore {
    std::vector<void*> free[kFrameClasses];
    FrameStore() {
        for (auto& list : free) list.reserve(kFramesKeptPerClass);
    }
};

FrameStore& frameStore() {
    static FrameStore* store = new FrameStore;
    return *store;
}

}  // namespace

// Under the address sanitizer every frame is its own allocation, so that it still sees a frame used after
// its routine ended.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

void* Routine::promise_type::operator new(std::size_t size) {
    if (!kKeepFrames || size > kLargestKeptFrame) return ::operator new(size);
    std::vector<void*>& list = frameStore().free[FrameClassOf(size)];
    if (list.empty()) return ::operator new((FrameClassOf(size) + 1) * kFrameClass);
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (kKeepFrames && size <= kLargestKeptFrame) {
        std::vector<void*>& list = frameStore().free[FrameClassOf(size)];
        if (list.size() < kFramesKeptPerClass) {
            list.push_back(frame);  // within the room reserved up front: never allocates
            return;
        }
    }
    ::operator delete(frame);
}

void Routine::promise_type::unhandled_exception() {
    // The routine ends here; the frame and the other routines go on.
    LogException("a routine");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& child = _handle.promise();
    child.entry = awaiting.promise().entry;
    child.parent = awaiting;
    if (child.entry != nullptr) child.entry->current = _handle;
    return _handle;
}

namespace {

RoutineEntry& Wait(Routine::Handle routine, RoutineEntry::Wait kind) {
    RoutineEntry& entry = RoutineRunner::Running(routine);
    entry.wait = kind;
    entry.current = routine;
    entry.readyAt = detail::clock().frameCount + 1;
    return entry;
}

}  // namespace

void Seconds::await_suspend(Routine::Handle routine) const {
    Wait(routine, RoutineEntry::Wait::Seconds).until = Time::time() + seconds;
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
    Wait(routine, RoutineEntry::Wait::RealSeconds).until = detail::clock().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    Wait(routine, RoutineEntry::Wait::Frame);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    RoutineEntry& entry = Wait(routine, RoutineEntry::Wait::EndOfFrame);
    // Asked for outside the end of the frame, the wait ends at the end of this one; asked for there,
    // at the end of the next.
    Scene* scene = Scene::active();
    bool atEnd = scene != nullptr && scene->routines().inEndOfFrame();
    entry.readyAt = detail::clock().frameCount + (atEnd ? 1 : 0);
}

void NextStep::await_suspend(Routine::Handle routine) const {
    RoutineEntry& entry = Wait(routine, RoutineEntry::Wait::Step);
    entry.readyAt = Scene::current().routines().stepCount() + 1;
}

void Until::await_suspend(Routine::Handle routine) const {
    Wait(routine, RoutineEntry::Wait::Until).condition = condition;
}

namespace detail {

RoutineRunner::~RoutineRunner() {
    StopEverything();
}

RoutineEntry& RoutineRunner::Running(Routine::Handle routine) {
    RoutineEntry* entry = routine.promise().entry;
    if (entry == nullptr) Fatal("a routine waited without having been started by StartRoutine");
    return *entry;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    std::unique_ptr<RoutineEntry> entry;
    if (_spare.empty()) {
        entry = std::make_unique<RoutineEntry>();
        // Room to park every entry made so far, so that ending routines never grows the spares.
        _spare.reserve(_entries.size() + 1);
    } else {
        entry = std::move(_spare.back());
        _spare.pop_back();
    }
    if (++_nextId == 0) ++_nextId;
    entry->id = _nextId;
    entry->owner = &owner;
    entry->top = handle;
    entry->current = handle;
    handle.promise().entry = entry.get();
    RoutineEntry& started = *entry;
    _entries.push_back(std::move(entry));
    ++owner._routines;
    Resume(started);
    return {started.id};
}

void RoutineRunner::Resume(RoutineEntry& entry) {
    entry.wait = RoutineEntry::Wait::None;
    entry.running = true;
    entry.current.resume();
    entry.running = false;
    if (entry.stopped || entry.top.done()) Finish(entry);
}

void RoutineRunner::Finish(RoutineEntry& entry) {
    if (!entry.top) return;
    // Destroying the outermost frame destroys the routines it was awaiting, innermost last.
    Routine::Handle top = std::exchange(entry.top, {});
    entry.stopped = true;
    entry.condition = nullptr;
    --entry.owner->_routines;
    top.destroy();
    _dirty = true;
}

void RoutineRunner::Stop(Component& owner, RoutineHandle handle) {
    for (auto& entry : _entries) {
        if (entry->id != handle.id || entry->owner != &owner || entry->stopped) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
        return;
    }
}

void RoutineRunner::StopAll(Component& owner) {
    if (owner._routines == 0) return;
    for (auto& entry : _entries) {
        if (entry->owner != &owner || !entry->top) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
}

void RoutineRunner::StopObject(SceneObject& object) {
    for (const auto& component : object.components()) StopAll(*component);
}

void RoutineRunner::StopEverything() {
    for (auto& entry : _entries) {
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
    Compact();
}

void RoutineRunner::RunFrame() {
    const Clock& now = clock();
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.stopped || entry.running || now.frameCount < entry.readyAt) continue;
        bool ready = false;
        switch (entry.wait) {
            case RoutineEntry::Wait::Frame:
                ready = true;
                break;
            case RoutineEntry::Wait::Seconds:
                ready = now.time >= entry.until;
                break;
            case RoutineEntry::Wait::RealSeconds:
                ready = now.unscaledTime >= entry.until;
                break;
            case RoutineEntry::Wait::Until:
                ready = entry.condition();
                break;
            default:
                break;
        }
        if (ready && !entry.stopped) Resume(entry);
    }
    if (_dirty) Compact();
}

void RoutineRunner::RunEndOfFrame() {
    _inEndOfFrame = true;
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.stopped || entry.running || entry.wait != RoutineEntry::Wait::EndOfFrame) continue;
        if (clock().frameCount >= entry.readyAt) Resume(entry);
    }
    _inEndOfFrame = false;
    if (_dirty) Compact();
}

void RoutineRunner::RunAfterStep() {
    ++_steps;
    std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.stopped || entry.running || entry.wait != RoutineEntry::Wait::Step) continue;
        if (_steps >= entry.readyAt) Resume(entry);
    }
    if (_dirty) Compact();
}

void RoutineRunner::Compact() {
    // Entries of routines that are still on the stack (a pass inside a pass) stay until they return; the
    // others are kept, emptied, for the routines started next.
    std::size_t kept = 0;
    for (std::unique_ptr<RoutineEntry>& entry : _entries) {
        if (!entry->top && !entry->running) {
            *entry = RoutineEntry{};
            _spare.push_back(std::move(entry));
        } else {
            if (&_entries[kept] != &entry) _entries[kept] = std::move(entry);
            ++kept;
        }
    }
    _entries.resize(kept);
    _dirty = false;
}

}  // namespace detail

}  // namespace engine
