// Base classes of the device protocol's request objects and the common JSON
// request envelope {"id","method","object","params","session","target"}.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <list>
#include <string>

#include "Utils/OSWrappers.h"
#include "protocol/TextBuffer.h"

// Error codes of the library.
enum : uint32_t {
  TAMBLIX_ERROR_NULL_POINTER = 0x80000007u,
  TAMBLIX_ERROR_DATA = 0x80000015u,
};

// Root of every request: writes its request text and reads its reply.
class IPDU {
 public:
  IPDU() = default;
  virtual ~IPDU() = default;
  // The request text and its length (without terminator); who releases the
  // text is told by each class.
  virtual char* Serialize(int* length) = 0;
  // Reads a reply: 0 on success or an error code (CRequest classes: 1 or 0).
  virtual int Deserialize(const char* text, int length) = 0;
  virtual int GetStatus() { return status; }
  virtual int GetContext() { return context; }

  int32_t classCode = 0;      // the request family
  int32_t operationCode = 0;  // the operation within the family
  int32_t requestId = 0;      // copied when one request creates another
  int32_t status = 0;
  int32_t context = 0;
  int32_t dataOffset = 0;
};

// A request bound to one method name. Derived classes add their "params" in
// PackParams and read their reply in ParseParams.
class IREQ : public IPDU {
 public:
  explicit IREQ(const char* method);
  ~IREQ() override = default;
  void SetTarget(const char* target);
  // A new[] text that the caller releases with delete[]; null on failure.
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  virtual bool PackParams(Json::Value& root);
  virtual bool ParseParams(Json::Value& reply);

  uint32_t session = 0;
  uint32_t id = 0;
  uint32_t object = 0;
  std::string method;
  std::string target;
};

// An event received by a stateful request: its type code and its record.
// Payloads (and the block of a diagnosis result) are created with plain new;
// the text buffers with AllocTextBuffer.
struct EventItem {
  int32_t code;
  void* payload;
};

// Base of the requests that keep state: a list of received events under a
// lock, and the text of the last request they wrote.
class CRequest : public IPDU {
 public:
  CRequest();
  ~CRequest() override;
  int GetStatus() override { return messageKind; }
  // Releases an event's payload by its type code; the item itself stays.
  virtual void FreeEventPayload(EventItem* item);

  int32_t reserved1 = -1;
  int32_t messageKind = -1;
  int32_t result = -1;
  int32_t reserved2 = -1;
  std::list<EventItem*> events;
  CCriticalSection lock;
  uint32_t sessionId = 0;
  uint32_t objectId = 0;
  uint32_t serviceObject = 0;
  std::string requestText;
};

// Payload layout of the video-diagnosis result event (code 290): the detail
// record holds four owned buffers, the result one further owned block.
struct DiagnosisDetail {
  int32_t first;
  int32_t second;
  TEXT_BUFFER_INFO buffers[4];
};
struct DiagnosisResult {
  int32_t size;
  DiagnosisDetail* detail;
  int32_t reserved;
  char* block;
};
