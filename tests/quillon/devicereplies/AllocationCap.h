#pragma once
// The test program's allocator: every operator new passes here. While a cap
// is on, a request above its bound, or one that would let the memory held
// grow by more than its bound, is refused (std::bad_alloc, or null for the
// nothrow forms) and noted, as a machine with that little memory would.
#include <cstddef>

namespace alloccap {

class Cap
{
public:
    Cap(size_t largestRequest, size_t growth);
    ~Cap();
    Cap(const Cap&) = delete;
    Cap& operator=(const Cap&) = delete;

    // Requests refused while the cap was on, and the largest one asked for.
    size_t Refused() const;
    size_t LargestRequest() const;
};

// While one lives, every request of exactly `size` bytes is refused (and
// counted), as when that one allocation finds no memory; others pass.
class RefuseSize
{
public:
    explicit RefuseSize(size_t size);
    ~RefuseSize();
    RefuseSize(const RefuseSize&) = delete;
    RefuseSize& operator=(const RefuseSize&) = delete;

    size_t Refused() const;
};

} // namespace alloccap
