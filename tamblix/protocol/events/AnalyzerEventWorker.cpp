// The worker behind CORVA_ParseAnalyzerEventData: one reply object per call
// parses the text into records, and each record goes to the caller's callback
// in list order and is freed as soon as the callback returns.
#include <list>
#include <new>

#include "Utils/HeapBlock.h"
#include "protocol/events/EventWorkers.h"
#include "protocol/events/Operation.h"
#include "protocol/events/ReqRealPicture.h"

int ParseAnalyzerEventData(const char* szInBuffer, int32_t dwInBufferSize, AnalyzerDataCallback cbDataCallback,
                           uintptr_t dwUser) {
  // The operation owns the reply: it goes when the call ends, whatever path.
  COperation operation;
  CReqRealPicture* reply = new (std::nothrow) CReqRealPicture;
  if (reply == nullptr) return 1;
  operation.Adopt(reply);
  reply->classCode = kEventReplyClass;
  reply->operationCode = kEventReplySubType;
  if (reply->ParseEventData(szInBuffer, dwInBufferSize) == 0) return 1;
  // The lock is the reply's own and recursive: a callback that parses
  // another text works on another reply.
  std::list<EventListEntry*>& events = reply->GetEventList();
  CCriticalSection& lock = reply->GetListLock();
  lock.Lock();
  while (!events.empty()) {
    EventListEntry* entry = events.front();
    events.pop_front();
    if (entry == nullptr) continue;
    if (cbDataCallback != nullptr)
      cbDataCallback(entry->nEventCode, entry->pRecord, static_cast<int32_t>(entry->nRecordSize), 0, 0, dwUser);
    CReqRealPicture::ReleaseEventRecord(entry);
    tamblix::FreeBlock(entry);
  }
  lock.Unlock();
  return 1;
}
