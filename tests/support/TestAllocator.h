#pragma once
// The global operator new and delete of a test program that links
// nrf_test_allocator: they count the heap handed out, so a test can bound
// the memory an operation takes, and can refuse large requests, so a test
// can make an operation run out of memory without exhausting the machine.

#include <cstddef>

namespace nrf::test {

// Bytes the program holds now, and the most it has held since ResetPeak().
std::size_t HeapInUse();
std::size_t PeakHeap();
void ResetPeak();

// While it lives, any single request of at least `bytes` throws
// std::bad_alloc; smaller ones are served as usual.
class TRefuseLargeAllocations {
public:
    explicit TRefuseLargeAllocations(std::size_t bytes);
    ~TRefuseLargeAllocations();
    TRefuseLargeAllocations(const TRefuseLargeAllocations&) = delete;
    TRefuseLargeAllocations& operator=(const TRefuseLargeAllocations&) = delete;
    int Refused() const;  // requests refused so far
};

}  // namespace nrf::test
