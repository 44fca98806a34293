#pragma once
// Counts the heap allocations made through the global operator new while switched on. The counting
// operator new is defined beside these functions, so a program that calls them takes it in; it costs one
// relaxed load while off.

namespace velmora::testing {

/// Counts from zero on; the first `traces` allocations also print their call stack to stderr.
void StartCountingAllocations(int traces = 0);
/// Stops counting and returns how many there were since the start.
long StopCountingAllocations();

}  // namespace velmora::testing
