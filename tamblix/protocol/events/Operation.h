// Owner of one protocol request object. The analyser-event worker hands it
// its event reply object so that the reply dies with the operation;
// Deserialize builds the request of a reply text by the operation's type code.
#pragma once

#include <cstdint>

class IPDU;

// Type codes that Deserialize knows.
constexpr int32_t kOperationTrafficFluxStat = 0xc0001;
constexpr int32_t kOperationVideoDiagnosis = 0xe0001;

class COperation {
 public:
  COperation() = default;
  virtual ~COperation();
  COperation(const COperation&) = delete;
  COperation& operator=(const COperation&) = delete;

  // Builds the request of the type code, hands it the codes and the text:
  // the request's own Deserialize result, or -1 for a missing text, a type
  // code it does not know or a request it could not create.
  int Deserialize(const char* text, int length);
  // Copies the type and sub-type codes into the owned request; 0.
  int SyncCodes();
  // Takes ownership of `request`, destroying the one held before.
  void Adopt(IPDU* request);
  IPDU* Request() const { return request; }

  int32_t typeCode = 0;
  int32_t subTypeCode = 0;
  int32_t thirdCode = 0;
  int32_t fourthCode = 0;

 private:
  IPDU* request = nullptr;
};
