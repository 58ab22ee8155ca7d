/*
 * Keeps the locked list of parsed events, frees a single event's record by its code, and splits a
 * date and time text into six numbers. An entry gets its record before it enters the list and
 * loses it in the release step, while the entry itself stays with the caller.
 */
#include "protocol/events/ReqRealPicture.h"

#include <cstdlib>
#include <string>

#include "protocol/events/EventRelease.h"

CReqRealPicture::CReqRealPicture() = default;

CReqRealPicture::~CReqRealPicture() { events.clear(); }

char* CReqRealPicture::Serialize(int* length) {
  if (length != nullptr) *length = 0;
  return nullptr;
}

int CReqRealPicture::AddEvent(void* record, EventListEntry* entry, uint32_t size) {
  if (entry == nullptr) return 1;
  // Filled in before the lock is taken: the entry must be complete once other threads can find it
  // in the list.
  entry->pRecord = record;
  entry->nRecordSize = size;
  lock.Lock();
  events.push_back(entry);
  lock.Unlock();
  return 1;
}

void CReqRealPicture::ReleaseEventRecord(EventListEntry* entry) {
  if (entry == nullptr) return;
  // The entry's code picks the release function, so it must still be the code the record was
  // parsed under.
  ReleaseEventRecordOfCode(entry->nEventCode, entry->pRecord);
  entry->pRecord = nullptr;
}

namespace {

// Splits at the last `sep`: the part after it and the part before it.
void CutLast(const std::string& text, char sep, std::string* before, std::string* after) {
  size_t at = text.rfind(sep);
  // Without a separator the whole text is the last part, so missing numbers on the left become 0:
  // "04:05" gives 0, 4, 5.
  if (at == std::string::npos) {
    *before = std::string();
    *after = text;
    return;
  }
  *before = text.substr(0, at);
  *after = text.substr(at + 1);
}

// atoi without its undefined overflow: the number wraps to 32 bits.
int32_t Number(const std::string& text) {
  // An empty text gives 0, and 4294967297 wraps to 1.
  return static_cast<int32_t>(static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, 10)));
}

// day-month-year or second-minute-hour, read from the right.
void ThreeNumbers(const std::string& text, char sep, int32_t* first, int32_t* second, int32_t* third) {
  std::string rest, last, head, middle;
  CutLast(text, sep, &rest, &last);
  CutLast(rest, sep, &head, &middle);
  *first = Number(head);
  *second = Number(middle);
  *third = Number(last);
}

}  // namespace

int CReqRealPicture::ParseTimeText(const char* text, int length, int32_t* fields) {
  if (text == nullptr || fields == nullptr || length < 1) return -1;
  // Stops at the length or the first zero byte, so the text needs no terminator.
  size_t n = 0;
  while (n < static_cast<size_t>(length) && text[n] != '\0') ++n;
  std::string all(text, n);
  size_t blank = all.rfind(' ');
  std::string date = blank == std::string::npos ? all : all.substr(0, blank);
  std::string time = blank == std::string::npos ? std::string() : all.substr(blank + 1);
  ThreeNumbers(date, '-', &fields[0], &fields[1], &fields[2]);
  ThreeNumbers(time, ':', &fields[3], &fields[4], &fields[5]);
  return 0;
}

bool CReqRealPicture::IsEventWithoutData(uint32_t code) {
  return code == 339 || code == 356 || code == 517 || code == 598;
}
