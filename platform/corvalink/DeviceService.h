// What a virtual device answers: its search record, its configurations, its
// JSON requests and its fixed records. Works on one device; the caller holds
// the library's lock.
#ifndef CORVALINK_DEVICESERVICE_H
#define CORVALINK_DEVICESERVICE_H

#include "corvalink/VirtualDevice.h"
#include "corvalink/corvalink.h"

#include <string>
#include <vector>

namespace corvalink {

// Which family of fixed records a call addresses.
enum class RecordKind { DevConfig, Command, State };

// Session records (SessionRecords.cpp): the key of a record kept per profile
// (the record's second field) or per channel, and the records the library
// gives a device that the fleet does not list (false when there is none).
std::string SessionRecordKey(RecordKind kind, int number, int channel, const void* buffer, uint32_t size);
bool SessionDefaultRecord(const VirtualDevice& dev, RecordKind kind, int number, int channel, const void* buffer,
                          uint32_t size, std::vector<uint8_t>& bytes);
// Changes an account's password on one device (SessionEntries.cpp).
uint32_t ChangeAccountPassword(VirtualDevice& dev, const std::string& user, const std::string& oldPassword,
                               const std::string& newPassword,
                               uint32_t id = 0);
// The batch tool's records (BatchEntries.cpp): the empty IP filter.
bool BatchDefaultRecord(RecordKind kind, int number, int channel, std::vector<uint8_t>& bytes);

// Maintenance (MaintainEntries.cpp): the records of commands 9002 and 11, a
// write of command 11 changing the video standard, and the restore requests.
bool MaintainDefaultRecord(const VirtualDevice& dev, RecordKind kind, int number, std::vector<uint8_t>& bytes);
bool MaintainKnowsRecord(RecordKind kind, int number);
void MaintainRecordWritten(VirtualDevice& dev, RecordKind kind, int number, const void* buffer, uint32_t size);
// Door-phone project records (ProjectEntries.cpp): a door phone's commands
// 2301, 2302 and 2303, whole-device records that start empty; a write must
// carry the record's own size.
bool ProjectKnowsRecord(const VirtualDevice& dev, RecordKind kind, int number);
bool ProjectDefaultRecord(const VirtualDevice& dev, RecordKind kind, int number, std::vector<uint8_t>& bytes);
uint32_t ProjectCheckWrite(const VirtualDevice& dev, RecordKind kind, int number, const void* buffer, uint32_t size);
// Answers "configManager.restoreExcept" and "TrafficDeviceFunc.resetSystem"; false for other methods.
bool MaintainHandleMethod(VirtualDevice& dev, const std::string& method, const Json::Value& params,
                          Json::Value& answer);

// Certificates and command 9001 (CertEntries.cpp): the fleet members
// "certService" and "gb28181Ex", what the device received for its state, and
// the command-9001 record with the caller's entry arrays.
bool CertFleetRead(const Json::Value& dev, const std::string& where, VirtualDevice::Cert& cert, std::string& errWhere,
                   std::string& errWhat);
void CertDescribeState(const VirtualDevice& dev, Json::Value& state);
int32_t CertGetGbEx(int32_t handle, int32_t channel, void* record, uint32_t size, int32_t waitMs);
int32_t CertSetGbEx(int32_t handle, int32_t channel, const void* record, uint32_t size, int32_t waitMs);

class CDeviceService {
public:
  // Fills the first 1120 bytes of a search answer (the IP-list search record).
  static void FillSearchFields(const VirtualDevice& dev, IpSearchDeviceRecord& rec);
  static void FillVersionInfo(const VirtualDevice& dev, NETDEV_VERSION_INFO& info);
  static void FillSystemAttr(const VirtualDevice& dev, NETDEV_SYSTEM_ATTR_CFG& attr);

  // Reads a named configuration as the reply text {"result":true,"params":{"table":...}}.
  static uint32_t GetNamedConfig(const VirtualDevice& dev, const std::string& name, int channel, std::string& reply);
  // Writes a named configuration from a bare JSON value.
  static uint32_t SetNamedConfig(VirtualDevice& dev, const std::string& name, int channel, const std::string& text);
  // Answers one JSON request; a request that does not parse fails, any other
  // gets a reply (an error reply for what the device does not know).
  static uint32_t HandleRequest(VirtualDevice& dev, const std::string& request, std::string& reply);
  static uint32_t HandleMethod(VirtualDevice& dev, const std::string& method, const Json::Value& params,
                               const Json::Value* id, std::string& reply);

  // Fixed records by number: copies into buffer, length receives the bytes written.
  static uint32_t GetRecord(const VirtualDevice& dev, RecordKind kind, int number, int channel, void* buffer,
                            uint32_t size, int32_t& length);
  static uint32_t SetRecord(VirtualDevice& dev, RecordKind kind, int number, int channel, const void* buffer,
                            uint32_t size);

  // The device's current state for tests: configurations, accounts locked, etc.
  static Json::Value DescribeState(const VirtualDevice& dev, int logins);

  static std::string Compact(const Json::Value& value);
};

} // namespace corvalink

#endif // CORVALINK_DEVICESERVICE_H
