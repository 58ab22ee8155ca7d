#pragma once
// The upgrade's millisecond clock: 32 bits that wrap, from the monotonic
// clock. Tests put their own clock in its place to cross the wrap.
#include <cstdint>
#include <functional>

uint32_t UpgradeTimeGetTime();
// An empty function restores the monotonic clock.
void SetUpgradeClock(std::function<uint32_t()> clock);
// Milliseconds from start to now, across a wrap of the 32-bit clock.
inline uint32_t UpgradeElapsed(uint32_t now, uint32_t start) { return now - start; }
