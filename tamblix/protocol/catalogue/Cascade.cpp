#include "protocol/catalogue/Cascade.h"

#include <cstddef>
#include <cstring>

#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- versioned copies ----

namespace {
using Cond = NET_CASCADE_SEARCH_CONDITION;
using SearchIn = NET_IN_CASCADE_SEARCH;
using TreeIn = NET_IN_CASCADE_GET_TREE;
using Node = NET_CASCADE_TREE_NODE;
const VMember kCond[] = {V_INT(Cond, pszMachineName), V_INT(Cond, pszMachineAddress), V_INT(Cond, pszSerialNo),
                         V_INT(Cond, pszChannelName)};
const VLayout kCondLayout = VLAYOUT(Cond, kCond);
const VMember kSearchIn[] = {V_INT(SearchIn, pszDeviceSerialNo), V_NESTED(SearchIn, stuCondition, kCondLayout)};
const VMember kTreeIn[] = {V_INT(TreeIn, pszDeviceSerialNo), V_INT(TreeIn, nLevel)};
const VMember kNode[] = {V_INT(Node, nLevel), V_CHARS(Node, szPath), V_NESTED(Node, stuDevice, kNetRemoteDeviceLayout)};
const VMember kListOut[] = {V_INT(NET_OUT_CASCADE_SEARCH, pstuDevices), V_INT(NET_OUT_CASCADE_SEARCH, nMaxCount),
                            V_INT(NET_OUT_CASCADE_SEARCH, nRetCount)};
const VLayout kSearchInLayout = VLAYOUT(SearchIn, kSearchIn);
const VLayout kTreeInLayout = VLAYOUT(TreeIn, kTreeIn);
const VLayout kNodeLayout = VLAYOUT(Node, kNode);
const VLayout kListOutLayout = VLAYOUT(NET_OUT_CASCADE_SEARCH, kListOut);
}  // namespace

void SizedCopyCascadeTreeNode(const Node* s, Node* d) { VersionedCopy(kNodeLayout, s, d); }
void SizedCopyCascadeSearchIn(const SearchIn* s, SearchIn* d) { VersionedCopy(kSearchInLayout, s, d); }
void SizedCopyCascadeSearchCondition(const Cond* s, Cond* d) { VersionedCopy(kCondLayout, s, d); }
void SizedCopyCascadeTreeIn(const TreeIn* s, TreeIn* d) { VersionedCopy(kTreeInLayout, s, d); }
void SizedCopyCascadeListOut(const void* s, void* d) { VersionedCopy(kListOutLayout, s, d); }

// ---- requests ----

void CReqCascadeSearch::SetRequestInput(const REQ_HEADER* header, const NET_IN_CASCADE_SEARCH* in) {
  SetHeader(header);
  pstuIn = in;
}

bool CReqCascadeSearch::PackParams(Json::Value& root) {
  if (pstuIn == nullptr) return false;
  Json::Value& params = root["params"];
  SetTextPtr(params["deviceSerialNo"], pstuIn->pszDeviceSerialNo);
  Json::Value& condition = params["condition"];
  const NET_CASCADE_SEARCH_CONDITION& c = pstuIn->stuCondition;
  if (c.pszChannelName) SetTextPtr(condition["channelName"], c.pszChannelName);
  if (c.pszMachineAddress) SetTextPtr(condition["machineAddress"], c.pszMachineAddress);
  if (c.pszMachineName) SetTextPtr(condition["machineName"], c.pszMachineName);
  if (c.pszSerialNo) SetTextPtr(condition["serialNo"], c.pszSerialNo);
  return true;
}

namespace {

void ReadDevices(const Json::Value& reply, std::list<REMOTE_DEVICE_INFO>& list, bool skipNull) {
  list.clear();
  const Json::Value& devices = JsonParams(reply, "devices");
  if (!skipNull && !devices.isArray()) return;
  for (unsigned i = 0; i < ElementCount(devices); ++i) {
    const Json::Value& e = ElementAt(devices, i);
    if (skipNull && e.isNull()) continue;
    list.emplace_back();
    ParseRemoteDeviceInfo(e, &list.back());
  }
}

// The caller's element i: the array steps by the dwSize of its element 0.
template <typename T>
T* Element(T* first, int32_t i) {
  return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(first) + static_cast<size_t>(first->dwSize) * i);
}

void DeviceToCaller(const REMOTE_DEVICE_INFO& info, NET_REMOTE_DEVICE* caller) {
  NET_REMOTE_DEVICE local{};
  local.dwSize = sizeof local;
  SizedCopyNetRemoteDevice(caller, &local);  // the caller's array, capacity and version
  ConvertInfoToRemoteDevice(&info, &local);
  SizedCopyNetRemoteDevice(&local, caller);
}

template <typename Out>
void DevicesToCaller(const std::list<REMOTE_DEVICE_INFO>& list, Out* out) {
  const int32_t count = static_cast<int32_t>(list.size());
  const int32_t n = out->nMaxCount < count ? out->nMaxCount : count;
  out->nRetCount = n;
  int32_t i = 0;
  for (auto it = list.begin(); i < n; ++it, ++i) DeviceToCaller(*it, Element(out->pstuDevices, i));
}

}  // namespace

bool CReqCascadeSearch::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  ReadDevices(reply, lstDevices, true);
  return true;
}

void CReqCascadeSearch::GetSearchResult(NET_OUT_CASCADE_SEARCH* out) const {
  if (out == nullptr) return;
  if (out->pstuDevices == nullptr || out->nMaxCount < 1) {
    out->nRetCount = 0;
    return;
  }
  DevicesToCaller(lstDevices, out);
}

bool CReqCascadeGetSuperiorList::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  ReadDevices(reply, lstDevices, false);
  return true;
}

void CReqCascadeGetSuperiorList::GetSuperiorList(NET_OUT_CASCADE_GET_SUPERIOR_LIST* out) const {
  if (out == nullptr || out->pstuDevices == nullptr) return;
  DevicesToCaller(lstDevices, out);
}

void CReqCascadeGetMatrixTree::SetRequestInput(const REQ_HEADER* header, const NET_IN_CASCADE_GET_TREE* in) {
  SetHeader(header);
  pstuIn = in;
}

bool CReqCascadeGetMatrixTree::PackParams(Json::Value& root) {
  if (pstuIn == nullptr) return false;
  Json::Value& params = root["params"];
  if (pstuIn->pszDeviceSerialNo != nullptr) SetTextPtr(params["deviceSerialNo"], pstuIn->pszDeviceSerialNo);
  params["level"] = pstuIn->nLevel;
  return true;
}

bool CReqCascadeGetMatrixTree::ParseParams(Json::Value& reply) {
  const bool r = ResultTrue(reply);
  if (r) {
    lstNodes.clear();
    ParseCascadeTreeNode(JsonMember(reply, "params"), 0, "");
  }
  return r;
}

void CReqCascadeGetMatrixTree::ParseCascadeTreeNode(const Json::Value& node, int32_t level,
                                                    const std::string& parentPath) {
  if (level >= kMaxDepth) return;
  std::string path = parentPath;
  const Json::Value& device = JsonMember(node, "device");
  if (!device.isNull()) {
    lstNodes.emplace_back();
    CascadeTreeEntry& entry = lstNodes.back();
    ParseRemoteDeviceInfo(device, &entry.stuDevice);
    path += ".";
    path += Field(entry.stuDevice.szSerialNo);
    entry.nLevel = level;
    entry.strPath = path;
  }
  const Json::Value& children = JsonMember(node, "children");
  for (unsigned i = 0; i < ElementCount(children); ++i) ParseCascadeTreeNode(ElementAt(children, i), level + 1, path);
}

void CReqCascadeGetMatrixTree::GetMatrixTree(NET_OUT_CASCADE_GET_TREE* out) const {
  if (out == nullptr || out->pstuNodes == nullptr) return;
  const int32_t count = static_cast<int32_t>(lstNodes.size());
  const int32_t n = out->nMaxCount < count ? out->nMaxCount : count;
  out->nRetCount = n;
  int32_t i = 0;
  for (auto it = lstNodes.begin(); i < n; ++it, ++i) {
    NET_CASCADE_TREE_NODE* caller = Element(out->pstuNodes, i);
    NET_CASCADE_TREE_NODE local{};
    local.dwSize = sizeof local;
    local.stuDevice.dwSize = sizeof local.stuDevice;
    SizedCopyCascadeTreeNode(caller, &local);
    local.nLevel = it->nLevel;
    CopyTextField(local.szPath, sizeof local.szPath, it->strPath.c_str(), it->strPath.size());
    ConvertInfoToRemoteDevice(&it->stuDevice, &local.stuDevice);
    SizedCopyCascadeTreeNode(&local, caller);
  }
}
