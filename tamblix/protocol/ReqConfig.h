// The configuration manager's request: deleting a configuration, listing a
// configuration's member names and reading the multicast table.
#pragma once

#include <cstdint>

#include "protocol/RequestBase.h"

enum : int32_t {
  REQ_CONFIG_DELETE = 0x70002,
  REQ_CONFIG_MEMBER_NAMES = 0x70004,
  REQ_CONFIG_MULTICAST = 0x70006,
};

// Result of REQ_CONFIG_DELETE.
struct ReqConfigDeleteResult {
  const char* name;
  int32_t options;  // "NeedRestart" 1, "NeedReboot" 2, "WriteFileError" 4, "CapsNotSupport" 8, "ValidateFailed" 16
};
// One name buffer of REQ_CONFIG_MEMBER_NAMES.
struct ReqConfigNameBuffer {
  int32_t size;  // set to 12 by the reply
  char* buffer;
  int32_t bufferSize;
};
struct ReqConfigMemberNamesResult {
  const char* name;
  int32_t capacity;
  int32_t count;
  ReqConfigNameBuffer* names;  // `capacity` entries, caller-owned
};

class CReqConfig : public CRequest {
 public:
  CReqConfig();
  ~CReqConfig() override;
  // The request text (owned by the object) and its length; null when it cannot be written.
  char* Serialize(int* length) override;
  // 1 when the text is JSON (the result record then filled by kind), else 0.
  int Deserialize(const char* text, int length) override;

  // The reply's outcome lies in the base's integers, which the constructor
  // sets to -1: `messageKind` (the status) becomes 0 and `result` the
  // reply's "result" as 0 or 1 once a reply carries one.
  int32_t kind = 0;
  uint32_t requestId = 0;
  uint32_t session = 0;
  uint32_t object = 0;
  void* resultRecord = nullptr;  // by kind: a delete or member-name result, or tagCFG_MULTICAST_INFO

 private:
  std::string text_;
};
