// "Ptz", "Comm" and "CANFilter": how a device reaches PTZ hardware and other
// serial or CAN peripherals.
#include <strings.h>

#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "convert/ptz/PtzRecords.h"

using namespace tamblix::frame;

namespace {

// ---- Ptz ----

int Ptz_Ptz_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  // A call rejected here leaves the output untouched; one rejected after the memset leaves it
  // zeroed.
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagCFG_PTZ_CONTROL_INFO))
    return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::IfPresent)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  // The reply is collected in a local record and copied out only at the end, so no half-filled
  // result reaches the caller. Keys missing from the reply stay 0, apart from the homing default
  // below.
  tagCFG_PTZ_CONTROL_INFO r{};
  if (Has(t, "Enable")) r.bEnable = AsBool01(t["Enable"]);
  if (Has(t, "Port")) r.nPort = AsInt(t["Port"]);
  if (Has(t, "Address")) r.nAddress = AsInt(t["Address"]);
  if (Has(t, "ProtocolName")) GetText(t["ProtocolName"], r.szProtocolName, sizeof r.szProtocolName);
  // The flag records that the key was present, so that Ptz_Ptz_Packet can leave it out again when
  // it was not.
  if (Has(t, "NumberInMatrixs")) {
    r.nNumberInMatrixs = AsInt(t["NumberInMatrixs"]);
    r.bHasNumberInMatrixs = 1;
  }
  if (Has(t, "PTZType")) {
    r.bHasPtzType = 1;
    // Reduced to 0 or 1: a reply value of 3 is stored as 1, and a negative one as 0.
    r.nPtzType = AsInt(t["PTZType"]) > 0 ? 1 : 0;
  }
  if (Has(t, "Attribute")) ParseCommAttribute(t["Attribute"], &r.stuAttribute);
  const Json::Value& homing = JsonMember(t, "Homing");
  if (homing.isNull()) {
    // -1 marks missing homing data, since 0 could be a real value. The packer keeps a negative
    // first element as -1.
    r.nHoming[0] = -1;
  } else {
    r.nHoming[0] = AsInt(Item(homing, 0));
    r.nHoming[1] = AsInt(Item(homing, 1));
  }
  if (Has(t, "ControlMode")) {
    char mode[32];
    GetText(t["ControlMode"], mode, sizeof mode);
    // Case is ignored, and any other text falls back to 0, the RS485 mode.
    r.emControlMode = strcasecmp(mode, "Coaxial") == 0 ? 1 : 0;
  }
  std::memcpy(lpOutBuffer, &r, sizeof r);
  if (pRetLen) *pRetLen = sizeof r;
  return 1;
}

int Ptz_Ptz_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer, uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwOutBufferSize == 0 ||
      dwInBufferSize < sizeof(tagCFG_PTZ_CONTROL_INFO))
    return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  const auto* r = static_cast<const tagCFG_PTZ_CONTROL_INFO*>(lpInBuffer);
  Json::Value v(Json::objectValue);
  v["Enable"] = r->bEnable != 0;
  v["Port"] = r->nPort;
  v["Address"] = r->nAddress;
  SetText(v["ProtocolName"], r->szProtocolName, sizeof r->szProtocolName);
  // Optional keys depend on their flags, not on the values, so a matrix number of 0 is still
  // written when its flag is set.
  if (r->bHasNumberInMatrixs) v["NumberInMatrixs"] = r->nNumberInMatrixs;
  if (r->bHasPtzType) v["PTZType"] = r->nPtzType > 0 ? 1 : 0;
  PackCommAttribute(&r->stuAttribute, v["Attribute"]);
  // Any negative first element is written as -1, so -7 goes out as -1; the second element is
  // written unchanged. Indexing the empty member turns it into a JSON array.
  v["Homing"][0] = r->nHoming[0] < 0 ? -1 : r->nHoming[0];
  v["Homing"][1] = r->nHoming[1];
  // A mode other than 0 or 1 leaves "ControlMode" out of the text altogether.
  if (r->emControlMode == 0) v["ControlMode"] = "RS485";
  if (r->emControlMode == 1) v["ControlMode"] = "Coaxial";
  return WriteText(v, szOutBuffer, dwOutBufferSize, OutputTest::Lenient) ? 1 : 0;
}

// ---- Comm ----

constexpr int kMaxPorts = 16;

int Ptz_Comm_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_COMM_PORT_LIST))
    return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  // A null table passes and gives a successful result with nCount 0, because a null JSON value has
  // size 0. An object or a scalar fails.
  if (!table.isNull() && !table.isArray()) return 0;
  auto* list = static_cast<tagCFG_COMM_PORT_LIST*>(lpOutBuffer);
  // Ports beyond the 16 slots are dropped without an error: a reply with 20 ports yields nCount
  // 16.
  list->nCount = static_cast<int32_t>(table.size() < kMaxPorts ? table.size() : kMaxPorts);
  for (int i = 0; i < list->nCount; ++i) {
    const Json::Value& e = table[i];
    tagCFG_COMM_PORT& p = list->stuPorts[i];
    GetText(JsonMember(e, "ProtocolName"), p.szProtocolName, sizeof p.szProtocolName);
    p.nAddress = AsInt(JsonMember(e, "Address"));
    const Json::Value& attribute = JsonMember(e, "Attribute");
    // When "Attribute" is not an array, the port's attributes keep the zeros from the memset.
    if (attribute.isArray()) {
      // Any length is accepted here: missing elements match nothing.
      Json::Value four(Json::arrayValue);
      // Always hands over exactly four elements: the rest of a longer array is ignored, and a
      // shorter one is filled up.
      for (unsigned k = 0; k < 4; ++k) four[k] = Item(attribute, k);
      ParseCommAttribute(four, &p.stuAttribute);
    }
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_COMM_PORT_LIST);
  return 1;
}

int Ptz_Comm_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer, uint32_t dwOutBufferSize) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  Json::Value root;
  // Missing or short input does not fail the call, unlike in Ptz_Ptz_Packet. Root stays null and
  // is serialised as such, as also happens when nCount is 0 or negative.
  if (lpInBuffer != nullptr && dwInBufferSize >= sizeof(tagCFG_COMM_PORT_LIST)) {
    const auto* list = static_cast<const tagCFG_COMM_PORT_LIST*>(lpInBuffer);
    int n = list->nCount < kMaxPorts ? list->nCount : kMaxPorts;
    for (int i = 0; i < n; ++i) {
      const tagCFG_COMM_PORT& p = list->stuPorts[i];
      Json::Value& e = root[i];
      SetText(e["ProtocolName"], p.szProtocolName, sizeof p.szProtocolName);
      e["Address"] = p.nAddress;
      PackCommAttribute(&p.stuAttribute, e["Attribute"]);
    }
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

// ---- CANFilter ----

constexpr int kMaxFilters = 16;
// The position equals emPolicy, and the null at 0 keeps that value without a name. Parser and
// packer both index this table, so its order must match the enum.
const char* const kPolicies[] = {nullptr, "None", "White", "Black"};

// Here the output buffer also carries input: nCount, and pPids and nPidCount of each filter. That
// is why it is not cleared as in the other parsers, and why fields whose keys are missing keep the
// caller's values.
int Ptz_CANFilter_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_CAN_FILTER_LIST))
    return 0;
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) {
    // Without a table the call succeeds but reports length 0 and leaves the list, nRetCount
    // included, unchanged.
    if (pRetLen) *pRetLen = 0;
    return 1;
  }
  if (!table.isArray()) return 0;
  auto* list = static_cast<tagCFG_CAN_FILTER_LIST*>(lpOutBuffer);
  // Stores the full count before limiting. With 20 filters in the reply and nCount 4, nRetCount
  // becomes 20 while 4 are filled, so the caller can see that more exist.
  list->nRetCount = static_cast<int32_t>(table.size());
  int n = static_cast<int>(table.size());
  if (list->nCount < n) n = list->nCount;
  if (n > kMaxFilters) n = kMaxFilters;
  for (int i = 0; i < n; ++i) {
    tagCFG_CAN_FILTER& f = list->stuFilters[i];
    // Each filter to be filled needs a PID buffer, even with a capacity of 0. A null pointer ends
    // the call with 0, while filters before it have already been written.
    if (f.pPids == nullptr) {
      if (pRetLen) *pRetLen = 0;
      return 0;
    }
    const Json::Value& e = table[i];
    if (Has(e, "ResponseTimeout")) f.nResponseTimeout = AsInt(e["ResponseTimeout"]);
    if (Has(e, "RequestTimeout")) f.nRequestTimeout = AsInt(e["RequestTimeout"]);
    const Json::Value& filter = JsonMember(e, "Filter");
    const Json::Value& pids = JsonMember(filter, "PID");
    if (pids.isArray()) {
      f.nPidRetCount = static_cast<int32_t>(pids.size());
      int m = static_cast<int>(pids.size());
      // nPidCount is the capacity of the caller's buffer. For 10 PIDs and a capacity of 8, eight
      // are stored and nPidRetCount says 10; a negative capacity stores none.
      if (f.nPidCount < m) m = f.nPidCount;
      for (int j = 0; j < m; ++j) f.pPids[j] = AsInt(pids[j]);
    }
    if (Has(filter, "Policy")) {
      char policy[32];
      GetText(filter["Policy"], policy, sizeof policy);
      int k = IndexOfText(policy, kPolicies, 4, false);
      // The index found is the enum value, so "White" gives 2; text that matches no entry gives 0.
      f.emPolicy = k < 0 ? 0 : k;
    }
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_CAN_FILTER_LIST);
  return 1;
}

int Ptz_CANFilter_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                         uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwOutBufferSize == 0 ||
      dwInBufferSize < sizeof(tagCFG_CAN_FILTER_LIST))
    return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  const auto* list = static_cast<const tagCFG_CAN_FILTER_LIST*>(lpInBuffer);
  Json::Value root;
  int n = list->nCount < kMaxFilters ? list->nCount : kMaxFilters;
  for (int i = 0; i < n; ++i) {
    const tagCFG_CAN_FILTER& f = list->stuFilters[i];
    if (f.pPids == nullptr) return 0;
    Json::Value& e = root[i];
    e["ResponseTimeout"] = f.nResponseTimeout;
    e["RequestTimeout"] = f.nRequestTimeout;
    Json::Value& pids = e["Filter"]["PID"];
    // Makes "PID" an array before the loop, so a filter without PIDs is written as an empty array,
    // not as null.
    pids = Json::Value(Json::arrayValue);
    // In this direction nPidCount is the number of values to read, so pPids must hold at least
    // that many.
    for (int j = 0; j < f.nPidCount; ++j) pids.append(f.pPids[j]);
    // A policy outside 1 to 3, including the 0 stored for unknown text, is written as JSON null.
    e["Filter"]["Policy"] = (f.emPolicy >= 1 && f.emPolicy <= 3) ? Json::Value(kPolicies[f.emPolicy]) : Json::Value();
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"Ptz", Ptz_Ptz_Parse, Ptz_Ptz_Packet},
    {"Comm", Ptz_Comm_Parse, Ptz_Comm_Packet},
    {"CANFilter", Ptz_CANFilter_Parse, Ptz_CANFilter_Packet},
};
// Being at namespace scope, the registrar is constructed with the table during static
// initialisation; no function in this code calls it.
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
