// The sort allocates nothing, on any path and in any lanes: every allocation
// this program makes is counted, through operator new, replaced here, and
// through the C allocation functions, which the link wraps
// (-Wl,--wrap=malloc and the rest, each forwarded to the real one) in every
// object linked, the core's among them. MinGW-w64 imports _aligned_malloc
// by its import-table name, which no wrap reaches: there aligned new alone
// counts it.

#include "exchange_paths.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <random>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <malloc.h>
#endif

namespace {
// Not atomic: the tests run on one thread, and this one must not allocate.
long allocations = 0;
} // namespace

extern "C" {
void *__real_malloc(std::size_t size);
void *__real_calloc(std::size_t count, std::size_t size);
void *__real_realloc(void *block, std::size_t size);

void *__wrap_malloc(std::size_t size) {
    ++allocations;
    return __real_malloc(size);
}
void *__wrap_calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __real_calloc(count, size);
}
void *__wrap_realloc(void *block, std::size_t size) {
    ++allocations;
    return __real_realloc(block, size);
}

#if !defined(_WIN32)
void *__real_aligned_alloc(std::size_t alignment, std::size_t size);
int __real_posix_memalign(void **block, std::size_t alignment, std::size_t size);
void *__wrap_aligned_alloc(std::size_t alignment, std::size_t size) {
    ++allocations;
    return __real_aligned_alloc(alignment, size);
}
int __wrap_posix_memalign(void **block, std::size_t alignment, std::size_t size) {
    ++allocations;
    return __real_posix_memalign(block, alignment, size);
}
#endif
}

namespace {
// Out of line: GCC takes free inlined into a replaced delete for a mismatch
// with the new it sees.
[[gnu::noinline]] void release(void *block) {
    std::free(block);
}
} // namespace

// Counted here, each from the real function; the nothrow forms come to these
// by the standard library's own definitions.
void *operator new(std::size_t size) {
    ++allocations;
    void *block = __real_malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        std::abort();
    }
    return block;
}
void *operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void *block) noexcept {
    release(block);
}
void operator delete[](void *block) noexcept {
    release(block);
}
void operator delete(void *block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void *block, std::size_t) noexcept {
    release(block);
}

void *operator new(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // A whole number of alignments, as aligned_alloc asks.
    const std::size_t whole = (size + align - 1) / align * align;
#if defined(_WIN32)
    void *block = _aligned_malloc(whole == 0 ? align : whole, align);
#else
    void *block = __real_aligned_alloc(align, whole == 0 ? align : whole);
#endif
    if (block == nullptr) {
        std::abort();
    }
    return block;
}
void *operator new[](std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
}
void operator delete(void *block, std::align_val_t) noexcept {
#if defined(_WIN32)
    _aligned_free(block);
#else
    release(block);
#endif
}
void operator delete[](void *block, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
}
void operator delete(void *block, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
}
void operator delete[](void *block, std::size_t, std::align_val_t alignment) noexcept {
    ::operator delete(block, alignment);
}

namespace {

using Values = std::vector<std::int32_t>;

// Values within `range` of each other, both ends present: the range decides
// the lanes.
Values within(std::size_t length, std::uint32_t range, std::mt19937 &random) {
    const std::int64_t low = range == UINT32_MAX ? INT32_MIN : -7;
    std::uniform_int_distribution<std::int64_t> any(low, low + range);
    Values values(length);
    for (std::int32_t &value : values) {
        value = static_cast<std::int32_t>(any(random));
    }
    if (length >= 2) {
        values[length / 3] = static_cast<std::int32_t>(low);
        values[length / 2] = static_cast<std::int32_t>(low + range);
    }
    return values;
}

// The counter itself sees each way of allocating, or the tests below prove
// nothing. Called through volatile pointers, so that no call is elided.
TEST(Allocations, AreCountedEveryWay) {
    void *(*volatile allocate)(std::size_t) = std::malloc;
    void *(*volatile allocate_cleared)(std::size_t, std::size_t) = std::calloc;
    void *(*volatile new_block)(std::size_t) = ::operator new;
    void *(*volatile new_aligned)(std::size_t, std::align_val_t) = ::operator new;
    void (*volatile delete_aligned)(void *, std::align_val_t) = ::operator delete;
    const long before = allocations;
    std::free(allocate(8));
    EXPECT_EQ(allocations - before, 1);
    std::free(allocate_cleared(2, 8));
    EXPECT_EQ(allocations - before, 2);
    ::operator delete(new_block(8));
    EXPECT_EQ(allocations - before, 3);
    delete_aligned(new_aligned(8, std::align_val_t{64}), std::align_val_t{64});
    EXPECT_EQ(allocations - before, 4);
}

// The program's own call, the first in this process, so that the choice of
// path is made inside it too.
TEST(ExchangeSort, AllocatesNothingChoosingItsPathOrSorting) {
    std::mt19937 random(3);
    for (std::uint32_t range : {255u, 65535u, UINT32_MAX}) {
        Values values = within(3000, range, random);
        Values expected = values;
        std::sort(expected.begin(), expected.end());
        const long before = allocations;
        exchange_sort(values.data(), static_cast<std::int32_t>(values.size()));
        EXPECT_EQ(allocations - before, 0) << "range " << range;
        EXPECT_EQ(values, expected) << "range " << range;
    }
}

// Every path this processor runs, in each lanes it takes, at lengths that
// take the narrow lanes or not, and end on either side of a whole block.
TEST(ExchangeSortWith, AllocatesNothingOnAnyPathInAnyLanes) {
    std::mt19937 random(5);
    for (const ExchangePath &path : exchange_paths()) {
        if (!path.runs_on(this_processor())) {
            continue;
        }
        SCOPED_TRACE(std::string(path.isa) + " " + path.tuning);
        bool lanes_taken[3] = {};
        for (std::uint32_t range : {0u, 255u, 65535u, UINT32_MAX}) {
            for (std::size_t length : {2, 100, 255, 256, 257, 700, 1024, 1025, 2600}) {
                Values values = within(length, range, random);
                Values expected = values;
                std::sort(expected.begin(), expected.end());
                const auto count = static_cast<std::int32_t>(length);
                const long before = allocations;
                exchange_sort_with(path, values.data(), count);
                const long made = allocations - before;
                EXPECT_EQ(made, 0) << length << " values, range " << range;
                EXPECT_EQ(values, expected) << length << " values, range " << range;
                lanes_taken[lane_bits_for(path, count, range) / 16] = true;
            }
        }
        // Each lane width the path has was taken.
        EXPECT_TRUE(lanes_taken[2]);
        EXPECT_EQ(lanes_taken[1], !path.sweeps.in16.empty());
        EXPECT_EQ(lanes_taken[0], !path.sweeps.in8.empty());
    }
}

} // namespace
