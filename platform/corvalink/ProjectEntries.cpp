// Door-phone project additions: a door phone's SIP records and call address
// list by command (empty until written), its contact record set, the insertion
// of contacts one at a time or in batches, and logins that fail on purpose.
#include "corvalink/CorvaControl.h"
#include "corvalink/LoggedCall.h"
#include "corvalink/CorvaProject.h"
#include "corvalink/DeviceService.h"
#include "corvalink/LinkCore.h"
#include "corvalink/VirtualDevice.h"
#include "corvalink/corvalink.h"

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace corvalink {
namespace {

uint32_t ProjectRecordSize(int number) {
  switch (number) {
    case CORVA_COMMAND_SIP_REGISTRAR: return CORVA_SIP_REGISTRAR_SIZE;
    case CORVA_COMMAND_SIP_SERVER: return CORVA_SIP_SERVER_SIZE;
    case CORVA_COMMAND_CALL_ADDRESS_LIST: return sizeof(ZDO_ADDRESS_LIST);
    default: return 0;
  }
}

} // namespace

// A door station keeps a call address list from the start (empty); the SIP
// records are the fleet's (a device without them answers "not supported").
bool ProjectKnowsRecord(const VirtualDevice& dev, RecordKind kind, int number) {
  return dev.doorPhone && dev.deviceType == "ZDO" && kind == RecordKind::Command &&
         number == CORVA_COMMAND_CALL_ADDRESS_LIST;
}

bool ProjectDefaultRecord(const VirtualDevice& dev, RecordKind kind, int number, std::vector<uint8_t>& bytes) {
  if (!ProjectKnowsRecord(dev, kind, number)) return false;
  const uint32_t size = ProjectRecordSize(number);
  bytes.assign(size, 0);
  std::memcpy(bytes.data(), &size, 4);
  return true;
}

// Writes of the three records go whole: the length and the size word are the
// record's size.
uint32_t ProjectCheckWrite(const VirtualDevice& dev, RecordKind kind, int number, const void* buffer, uint32_t size) {
  if (!dev.doorPhone || kind != RecordKind::Command || ProjectRecordSize(number) == 0) return CORVA_OK;
  uint32_t word = 0;
  if (size >= 4) std::memcpy(&word, buffer, 4);
  return size == ProjectRecordSize(number) && word == size ? CORVA_OK : CORVA_ERR_ILLEGAL_PARAM;
}

} // namespace corvalink

using corvalink::CLinkCore;
using corvalink::VirtualDevice;

namespace {

std::string Fixed(const char* text, size_t max) { return std::string(text, strnlen(text, max)); }

// Appends count contacts of 844 bytes; the first one's number (from 1).
uint32_t InsertContacts(VirtualDevice& dev, const uint8_t* records, size_t count, int32_t& firstNumber) {
  // Door stations keep contacts; indoor monitors and other devices do not.
  if (!dev.doorPhone || dev.deviceType == "ZDH") return CORVA_ERR_NOT_SUPPORTED;
  if (dev.project->contacts.size() + count > CORVA_MAX_CONTACTS) return CORVA_ERR_DEVICE_BUSY;
  for (size_t i = 0; i < count; ++i) {
    int32_t size = 0;
    std::memcpy(&size, records + i * sizeof(ZDO_CONTACT_RECORD), 4);
    if (size != static_cast<int32_t>(sizeof(ZDO_CONTACT_RECORD))) return CORVA_ERR_ILLEGAL_PARAM;
  }
  firstNumber = static_cast<int32_t>(dev.project->contacts.size()) + 1;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = records + i * sizeof(ZDO_CONTACT_RECORD);
    dev.project.Edit().contacts.emplace_back(r, r + sizeof(ZDO_CONTACT_RECORD));
  }
  return CORVA_OK;
}

Json::Value DescribeContact(const std::vector<uint8_t>& bytes) {
  ZDO_CONTACT_RECORD c;
  std::memcpy(&c, bytes.data(), sizeof(c));
  Json::Value v(Json::objectValue);
  v["kind"] = c.nKind;
  v["valid"] = c.bValid;
  v["firstText"] = Fixed(c.szFirstText, sizeof c.szFirstText);
  v["secondText"] = Fixed(c.szSecondText, sizeof c.szSecondText);
  v["shortNumber"] = Fixed(c.szShortNumber, sizeof c.szShortNumber);
  v["middleNumber"] = Fixed(c.szMiddleNumber, sizeof c.szMiddleNumber);
  v["longNumber"] = Fixed(c.szLongNumber, sizeof c.szLongNumber);
  v["address"] = Fixed(c.szNetAddress, sizeof c.szNetAddress);
  v["buildingUnit"] = Fixed(c.szBuildingUnit, sizeof c.szBuildingUnit);
  v["registerPassword"] = Fixed(c.szRegisterPassword, sizeof c.szRegisterPassword);
  v["building"] = Fixed(c.szBuilding, sizeof c.szBuilding);
  v["unit"] = Fixed(c.szUnit, sizeof c.szUnit);
  v["extension"] = Fixed(c.szExtension, sizeof c.szExtension);
  return v;
}

bool InsertInOk(const NET_RECORDSET_INSERT_IN* in) {
  return in && in->dwSize == sizeof(*in) && in->emType == CORVA_RECORD_CONTACT && in->pRecords &&
         in->nBufLen > 0 && in->nBufLen % static_cast<int32_t>(sizeof(ZDO_CONTACT_RECORD)) == 0;
}

} // namespace

extern "C" {

int32_t NetDeviceControl(int32_t loginHandle, int32_t operation, void* param, int32_t waitMs) {
  uint32_t size = 0;
  if (param) std::memcpy(&size, param, 4);
  return corvalink::RunLoggedCall(
      "NetDeviceControl", loginHandle, std::string(), operation, 0, size, waitMs, [&](uint32_t& err) -> int32_t {
        if (operation != CORVA_CTRL_RECORDSET_INSERT) {
          err = CORVA_ERR_NOT_SUPPORTED;
          return 0;
        }
        auto* p = static_cast<NET_CTRL_RECORDSET_INSERT_PARAM*>(param);
        if (!p || p->dwSize != sizeof(*p) || !InsertInOk(&p->stuIn) ||
            p->stuIn.nBufLen != static_cast<int32_t>(sizeof(ZDO_CONTACT_RECORD)) ||
            p->stuOut.dwSize != sizeof(p->stuOut)) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        const auto* records = static_cast<const uint8_t*>(p->stuIn.pRecords);
        int32_t number = 0;
        int32_t ok = CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
          return InsertContacts(dev, records, 1, number);
        });
        if (ok) p->stuOut.nRecNo = number;
        return ok;
      });
}

int32_t NetInsertRecordsBatch(int32_t loginHandle, int32_t operation, const NET_RECORDSET_INSERT_IN* in,
                              NET_RECORDSET_INSERT_OUT* out, int32_t waitMs) {
  const uint32_t size = in && in->nBufLen > 0 ? static_cast<uint32_t>(in->nBufLen) : 0;
  return corvalink::RunLoggedCall(
      "NetInsertRecordsBatch", loginHandle, std::string(), operation, 0, size, waitMs, [&](uint32_t& err) -> int32_t {
        if (operation != CORVA_CTRL_RECORDSET_INSERT_BATCH || !InsertInOk(in) ||
            (out && out->dwSize != sizeof(*out))) {
          err = CORVA_ERR_ILLEGAL_PARAM;
          return 0;
        }
        const auto* records = static_cast<const uint8_t*>(in->pRecords);
        const size_t count = static_cast<size_t>(in->nBufLen) / sizeof(ZDO_CONTACT_RECORD);
        int32_t number = 0;
        int32_t ok = CLinkCore::Instance().CallDevice(loginHandle, waitMs, err, [&](VirtualDevice& dev) {
          return InsertContacts(dev, records, count, number);
        });
        if (ok && out) out->nRecNo = number;
        return ok;
      });
}

uint32_t CorvaGetContacts(const char* mac, char* buffer, uint32_t bufferSize) {
  try {
    Json::Value all(Json::arrayValue);
    if (!mac || !CLinkCore::Instance().UpdateDevice(mac, [&](VirtualDevice& dev) {
          for (const auto& c : dev.project->contacts) all.append(DescribeContact(c));
        }))
      return 0;
    const std::string text = corvalink::CDeviceService::Compact(all);
    if (buffer && bufferSize > 0) {
      const size_t n = std::min<size_t>(text.size(), bufferSize - 1);
      std::memcpy(buffer, text.data(), n);
      buffer[n] = '\0';
    }
    return static_cast<uint32_t>(text.size());
  } catch (const std::exception&) {
    return 0;
  }
}

int32_t CorvaFailNextLogins(const char* mac, int32_t count, int32_t loginError) {
  try {
    return mac && count >= 0 && CLinkCore::Instance().UpdateDevice(mac, [&](VirtualDevice& dev) {
             VirtualDevice::Project& project = dev.project.Edit();
             project.failLogins = count;
             project.failLoginError = loginError;
           })
               ? 1
               : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

} // extern "C"
