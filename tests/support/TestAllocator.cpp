/*
 * Replaces the program's global new and delete with malloc and free plus bookkeeping. Allocate
 * stores each size in a header before the block, and Release reads it back to lower the running
 * total, so each block from Allocate must end in Release. Atomic counters let threads allocate at
 * the same time.
 */
#include "TestAllocator.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace nrf::test {

namespace {

// Each block starts with its size, padded to keep the caller's alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};
std::atomic<std::size_t> refuseFrom{std::numeric_limits<std::size_t>::max()};
std::atomic<int> refused{0};

void* Allocate(std::size_t size) {
    // With a limit of 1000, a request for 1000 bytes is refused and one for 999 served. The
    // default limit is the largest size_t.
    if (size >= refuseFrom.load()) {
        ++refused;
        throw std::bad_alloc();
    }
    void* block = std::malloc(size + kHeader);
    if (block == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    // The atomic += returns the new total, so now includes this block; header bytes are not
    // counted.
    const std::size_t now = inUse += size;
    // A failed exchange reloads seen with the current peak, so the loop ends once another thread
    // has recorded a higher one.
    for (std::size_t seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
    }
    return static_cast<char*>(block) + kHeader;
}

void Release(void* p) noexcept {
    if (p == nullptr) return;
    void* block = static_cast<char*>(p) - kHeader;
    inUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

std::size_t HeapInUse() {
    return inUse.load();
}

std::size_t PeakHeap() {
    return peak.load();
}

void ResetPeak() {
    peak = inUse.load();
}

TRefuseLargeAllocations::TRefuseLargeAllocations(std::size_t bytes) {
    refused = 0;
    refuseFrom = bytes;
}

TRefuseLargeAllocations::~TRefuseLargeAllocations() {
    // Lifts the limit entirely instead of restoring an earlier one, so these objects do not nest.
    refuseFrom = std::numeric_limits<std::size_t>::max();
}

int TRefuseLargeAllocations::Refused() const {
    return refused.load();
}

}  // namespace nrf::test

// Every form that a program's own new and delete expressions use; the
// aligned forms are left to the library (nothing here is over-aligned).
void* operator new(std::size_t size) {
    return nrf::test::Allocate(size);
}
void* operator new[](std::size_t size) {
    return nrf::test::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // A refusal must not leave a noexcept function, so it becomes null; Refused still counts it.
    try {
        return nrf::test::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return nrf::test::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    nrf::test::Release(p);
}
void operator delete[](void* p) noexcept {
    nrf::test::Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    nrf::test::Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    nrf::test::Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    nrf::test::Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    nrf::test::Release(p);
}
