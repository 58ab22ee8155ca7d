/*
 * Maps event codes to release functions: static registrations fill the table, and the two release
 * calls look a code up to free a record.
 */
#include "protocol/events/EventRelease.h"

#include <unordered_map>

#include "Utils/HeapBlock.h"

namespace {

// Filled while the library's objects are initialised, read-only afterwards.
std::unordered_map<int32_t, EventRecordRelease>& Releases() {
  // Built on the first call, so registrations from other files work in any initialisation order.
  static std::unordered_map<int32_t, EventRecordRelease> releases;
  return releases;
}

}  // namespace

bool RegisterEventRelease(int32_t code, EventRecordRelease release) {
  if (release == nullptr) return false;
  return Releases().emplace(code, release).second;
}

EventRecordRelease FindEventRelease(int32_t code) {
  auto it = Releases().find(code);
  return it == Releases().end() ? nullptr : it->second;
}

void ReleaseEventBuffersOfCode(int32_t code, void* record) {
  if (record == nullptr) return;
  if (EventRecordRelease release = FindEventRelease(code)) release(record);
}

void ReleaseEventRecordOfCode(int32_t code, void* record) {
  // Buffers go first: their pointers live in the record.
  ReleaseEventBuffersOfCode(code, record);
  tamblix::FreeBlock(record);
}
