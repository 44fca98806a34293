/*
 * Replaces the global operator new and delete with malloc and free, counting allocations while a
 * switch is on. The switch, total and trace budget are shared by the whole process, so allocations
 * from other threads count too.
 */
#include "support/play/allocation_count.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
std::atomic<int> g_traces{0};

void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_traces.load(std::memory_order_relaxed) > 0) {
            g_traces.fetch_sub(1, std::memory_order_relaxed);
            void* frames[24];
            // Both backtrace_symbols_fd and write go straight to the descriptor without allocating
            // a string, so printing a trace does not itself add to the count.
            const int depth = ::backtrace(frames, 24);
            ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, "----\n", 5);
        }
    }
    // malloc(0) may return null, which would look like a failure, so one byte is asked for
    // instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace velmora::testing {

void StartCountingAllocations(int traces) {
    g_traces = traces;
    g_allocations = 0;
    // Switched on last, once the budget and total are reset.
    g_counting = true;
}

long StopCountingAllocations() {
    g_counting = false;
    return g_allocations;
}

}  // namespace velmora::testing
