#include "AllocationCap.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_on{false};
std::atomic<size_t> g_largestAllowed{0};
std::atomic<size_t> g_growthAllowed{0};
std::atomic<size_t> g_held{0}; // bytes held through operator new, always counted
std::atomic<size_t> g_heldAtStart{0};
std::atomic<size_t> g_refused{0};
std::atomic<size_t> g_largestAsked{0};
std::atomic<size_t> g_refusedSize{0}; // 0: none
std::atomic<size_t> g_sizeRefusals{0};

void* Allocate(size_t size) noexcept
{
    if (size != 0 && size == g_refusedSize.load(std::memory_order_relaxed)) {
        g_sizeRefusals.fetch_add(1);
        return nullptr;
    }
    if (g_on.load(std::memory_order_relaxed)) {
        size_t largest = g_largestAsked.load();
        while (size > largest && !g_largestAsked.compare_exchange_weak(largest, size)) {
        }
        const size_t start = g_heldAtStart.load();
        const size_t held = g_held.load();
        const size_t grown = held > start ? held - start : 0;
        if (size > g_largestAllowed.load() || grown + size > g_growthAllowed.load()) {
            g_refused.fetch_add(1);
            return nullptr;
        }
    }
    void* p = std::malloc(size ? size : 1);
    if (p)
        g_held.fetch_add(malloc_usable_size(p));
    return p;
}

void Release(void* p) noexcept
{
    if (!p)
        return;
    g_held.fetch_sub(malloc_usable_size(p));
    std::free(p);
}

} // namespace

namespace alloccap {

Cap::Cap(size_t largestRequest, size_t growth)
{
    g_largestAllowed = largestRequest;
    g_growthAllowed = growth;
    g_refused = 0;
    g_largestAsked = 0;
    g_heldAtStart = g_held.load();
    g_on = true;
}

Cap::~Cap() { g_on = false; }

size_t Cap::Refused() const { return g_refused.load(); }
size_t Cap::LargestRequest() const { return g_largestAsked.load(); }

RefuseSize::RefuseSize(size_t size)
{
    g_sizeRefusals = 0;
    g_refusedSize = size;
}
RefuseSize::~RefuseSize() { g_refusedSize = 0; }
size_t RefuseSize::Refused() const { return g_sizeRefusals.load(); }

} // namespace alloccap

void* operator new(size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
