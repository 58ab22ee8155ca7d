// Base classes of the device protocol's request objects and the common JSON
// request envelope {"id","method","object","params","session","target"}.
//
// The request catalogue (protocol/catalogue/) builds on these bases:
//   - IREQ classes add their "params" in PackParams and read their reply in
//     ParseParams; their setters take a REQ_HEADER;
//   - classes that derive from IPDU directly write and read whole texts
//     (protocol/catalogue/RequestText.h has the shared steps);
//   - CRequest classes keep state: the text of their last request and a list
//     of EVENT_DATA records, guarded by `lock`.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <list>
#include <string>

#include "Utils/OSWrappers.h"

// Error codes of the library.
enum : uint32_t {
  TAMBLIX_ERROR_ALLOCATION = 0x80000001u,
  TAMBLIX_ERROR_NULL_POINTER = 0x80000007u,
  TAMBLIX_ERROR_DATA = 0x80000015u,
  TAMBLIX_ERROR_BUFFER_TOO_SMALL = 0x80000016u,
};

// The three numbers every request carries: "session", "id" and "object".
// One header record serves every request family (the split and wall requests
// know it as their public parameter record).
struct REQ_HEADER {
  uint32_t nSessionId;
  uint32_t nRequestId;
  uint32_t nObjectId;
};
static_assert(sizeof(REQ_HEADER) == 12, "REQ_HEADER layout");

// Root of every request: writes its request text and reads its reply.
class IPDU {
 public:
  IPDU() = default;
  virtual ~IPDU() = default;
  IPDU(const IPDU&) = delete;
  IPDU& operator=(const IPDU&) = delete;
  // The request text and its length (without terminator); who releases the
  // text is told by each class.
  virtual char* Serialize(int* length) = 0;
  // Reads a reply: 0 on success or an error code (CRequest classes: 1 or 0).
  virtual int Deserialize(const char* text, int length) = 0;
  virtual int GetStatus() { return status; }
  virtual int GetContext() { return context; }

  int32_t classCode = 0;      // the request family
  int32_t operationCode = 0;  // the operation within the family (the request type)
  uint32_t requestId = 0;     // "id" of the CRequest classes; copied when one request creates another
  int32_t status = 0;         // result state: 1 or 0 from "result", 2 after a notification
  int32_t context = 0;        // error code of the last reply
  int32_t dataOffset = 0;     // where data behind a notification's JSON text starts
};

// A request bound to one method name. Derived classes add their "params" in
// PackParams and read their reply in ParseParams.
class IREQ : public IPDU {
 public:
  explicit IREQ(const char* method);
  ~IREQ() override = default;
  void SetTarget(const char* target);
  // Copies the header into session, id and object.
  void SetHeader(const REQ_HEADER* header);
  // A new[] text that the caller releases with delete[]; null on failure.
  char* Serialize(int* length) override;
  // 0, or an error code: 0x80000015 for a missing text, a text that is not
  // JSON or a reply ParseParams refuses; the reply's own code when "result"
  // is false.
  int Deserialize(const char* text, int length) override;
  virtual bool PackParams(Json::Value& root);
  virtual bool ParseParams(Json::Value& reply);

  uint32_t session = 0;
  uint32_t id = 0;
  uint32_t object = 0;
  std::string method;
  std::string target;
};

// A "factory.instance" request: the reply's "result" is the new instance's
// number, kept in `object`; a reply without one (0) is refused.
class InstanceRequest : public IREQ {
 public:
  explicit InstanceRequest(const char* method) : IREQ(method) {}
  bool ParseParams(Json::Value& reply) override;
};

// An event that a stateful request queues: its event-type code and its
// record. Records and payloads come from RequestAlloc; CRequest::DeleteEventData
// releases both.
struct EVENT_DATA {
  int32_t nEventType;  // event-type code of the payload
  void* pData;         // the payload record, owned by the event
  int32_t nDataSize;   // its size in bytes
  int32_t nEventFlag;
  uint8_t byReserved[52];
};

// Base of the requests that keep state: a list of received events under a
// lock, and the text of the last request they wrote.
class CRequest : public IPDU {
 public:
  CRequest();
  // Frees the events still queued, payloads included.
  ~CRequest() override;
  int GetStatus() override { return messageKind; }
  // Releases an event's payload by its type code (281 flow statistics, 290
  // video diagnosis result); the record itself stays.
  virtual void ReleaseEventData(EVENT_DATA* event);
  // The core's name of the same release.
  void FreeEventPayload(EVENT_DATA* event) { ReleaseEventData(event); }
  // ReleaseEventData, then frees the record.
  void DeleteEventData(EVENT_DATA* event);
  // Copies the header into sessionId, requestId and objectId.
  void SetRequestHeader(const REQ_HEADER* header);

  // Appends one complete event under the lock.
  void AppendEvent(EVENT_DATA* event);
  // Takes every queued event out under the lock; the caller owns them.
  std::list<EVENT_DATA*> TakeEvents();

  int32_t reserved1 = -1;
  int32_t messageKind = -1;  // 1 after a notification or found results, 0 after another reply
  int32_t result = -1;       // the reply's "result" as 0 or 1
  int32_t reserved2 = -1;
  std::list<EVENT_DATA*> events;  // guarded by `lock`
  CCriticalSection lock;
  uint32_t sessionId = 0;
  uint32_t objectId = 0;
  uint32_t serviceObject = 0;
  std::string requestText;
  uint32_t nToken = 0;
  uint32_t nProc = 0;
  void* pParam = nullptr;  // the caller's record of the current operation; not owned
};

// Zeroed storage for the records that requests allocate (events, payloads,
// reply arrays), from the library's heap blocks (Utils/HeapBlock.h, whose
// test hook drives the failure paths): untouched pages cost nothing. Null
// when the count times the size does not fit in 32 bits or the memory is not
// there. Free with RequestFree.
void* RequestAlloc(size_t count, size_t size);
void RequestFree(void* record);
template <typename T>
T* RequestAllocOf(size_t count = 1) {
  return static_cast<T*>(RequestAlloc(count, sizeof(T)));
}
