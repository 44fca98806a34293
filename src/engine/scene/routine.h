#pragma once
// Routines: C++20 coroutines that span frames. Write one as a method returning Routine that takes its
// arguments by value, and start it with Component::StartRoutine, which runs it at once up to its first wait:
//
//     engine::Routine Banner::Show(std::string text) {
//         label->text(std::move(text));
//         co_await engine::Seconds(1.5f);
//         object().SetActive(false);
//     }
//
// Waits: Seconds (game time), RealSeconds (real time), NextFrame, EndOfFrame, NextStep (after the next
// physics step), Until(condition), and another Routine, which runs inside this one. Every wait lasts at least
// until the next frame.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
struct RoutineEntry;
}

/// Names a started routine, for StopRoutine. Empty when the routine could not start.
struct RoutineHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend constexpr bool operator==(RoutineHandle, RoutineHandle) = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        /// Frames come from a store of finished routines' frames, by size: routines start on every pickup
        /// and effect, and that must not cost an allocation once the game has warmed up.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Awaiting a routine runs it inside the awaiting one, to its end.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

/// The common shape of the waits: each records in the running routine's entry what it waits for.
struct RoutineWait {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct Seconds : RoutineWait {
    double seconds;
    explicit Seconds(double value) : seconds(value) {}
    void await_suspend(Routine::Handle routine) const;
};
struct RealSeconds : RoutineWait {
    double seconds;
    explicit RealSeconds(double value) : seconds(value) {}
    void await_suspend(Routine::Handle routine) const;
};
struct NextFrame : RoutineWait {
    void await_suspend(Routine::Handle routine) const;
};
struct EndOfFrame : RoutineWait {
    void await_suspend(Routine::Handle routine) const;
};
struct NextStep : RoutineWait {
    void await_suspend(Routine::Handle routine) const;
};
/// Checked once a frame, from the next frame on, until it holds.
struct Until : RoutineWait {
    std::function<bool()> condition;
    explicit Until(std::function<bool()> value) : condition(std::move(value)) {}
    void await_suspend(Routine::Handle routine) const;
};

}  // namespace engine
