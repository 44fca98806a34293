#include "engine/base/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using engine::FreedMemoryWatch;

constexpr std::size_t kMB = 1024 * 1024;

/// Many small blocks, written so that their pages are resident, all freed but the last: that one keeps
/// the heap's top in place, so the allocator cannot give the room back on its own as it frees.
class FreedSmallBlocks {
public:
    explicit FreedSmallBlocks(std::size_t bytes) {
        for (std::size_t made = 0; made < bytes; made += kBlock) {
            blocks.emplace_back(new char[kBlock]);
            std::memset(blocks.back().get(), 1, kBlock);
        }
        top = std::move(blocks.back());
        blocks.clear();
    }

private:
    static constexpr std::size_t kBlock = 1000;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::unique_ptr<char[]> top;
};

TEST(FreedMemoryWatch, HandsBackOnlyOnceAPeriodAndOnlyWhenMuchMoreLiesFree) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed blocks aside";
#endif
    FreedMemoryWatch watch(1.0, 4 * kMB);
    watch.Tick(1.0);  // whatever the tests before left free is the starting mark
    const FreedSmallBlocks freed(32 * kMB);
    ASSERT_GE(engine::HeapFreeBytes(), 28 * kMB);
    const std::size_t before = engine::ResidentBytes();

    EXPECT_FALSE(watch.Tick(0.5)) << "half a period: not looked at yet";
    EXPECT_TRUE(watch.Tick(0.5));
    EXPECT_LT(engine::ResidentBytes() + 24 * kMB, before) << "the freed room went back to the system";
    EXPECT_FALSE(watch.Tick(1.0)) << "nothing more was freed since";

    const FreedSmallBlocks less(2 * kMB);
    EXPECT_FALSE(watch.Tick(1.0)) << "less than the slack was freed";
}

TEST(MapLargeBlocksApart, ABlockPastTheBoundGoesBackAsItIsFreedEvenAfterALargerOneWas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed blocks aside";
#endif
    engine::MapLargeBlocksApart();
    auto written = [](std::size_t bytes) {
        std::unique_ptr<char[]> block(new char[bytes]);
        std::memset(block.get(), 1, bytes);
        return block;
    };
    // Left to itself, the allocator would now take blocks of up to 16 MB from inside the heap.
    written(16 * kMB).reset();
    auto block = written(4 * kMB);
    const auto above = written(100);  // holds the heap's top, should the block lie inside the heap
    const std::size_t before = engine::ResidentBytes();
    block.reset();
    EXPECT_LT(engine::ResidentBytes() + 3 * kMB, before) << "freed, its room went back at once";
}

}  // namespace
