// Replies of recording servers: "VideoInDevGroup", "DevRecordGroup",
// "IpsServer" and "recordManager.getCaps".
#include <strings.h>

#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/keys/ConfigKeyNames.h"
#include "convert/frame/RecordFrame.h"
#include "convert/record/RecordRecords.h"
#include "convert/storage/RootListKit.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsUInt;
using frame::Item;
using rootlist::AnsiIfPresent;

namespace {


void FillVideoInDevGroup(const Json::Value& root, tagCFG_VIDEOINDEVGROUP_INFO* r) {
  const Json::Value& list = JsonMember(root, "VideoInDevGroup");
  for (unsigned i = 0; i < 256; ++i) {
    const Json::Value& d = JsonMember(Item(list, i), "VideoInDev");
    tagCFG_VIDEOINDEV_INFO& e = r->stuVideoInDev[i];
    if (AnsiIfPresent(d, "Name", e.szName)) ++r->nVideoInDevNum;
    AnsiIfPresent(d, "ID", e.szID);
    AnsiIfPresent(d, "Type", e.szType);
    AnsiIfPresent(d, "IP", e.szIP);
    ReadIfPresent(d, "TotalChan", e.nTotalChan, AsInt);
    ReadIfPresent(d, "TotalAlarmChan", e.nTotalAlarmChan, AsInt);
    ReadIfPresent(d, "Status", e.byStatus, AsInt);
  }
}

void FillDevRecordGroup(const Json::Value& root, tagCFG_DEVRECORDGROUP_INFO* r) {
  const Json::Value& list = JsonMember(root, "DevRecordGroup");
  for (unsigned i = 0; i < 256; ++i) {
    const Json::Value& d = JsonMember(Item(list, i), "DevRecord");
    tagCFG_DEVRECORD_INFO& e = r->stuDevRecord[i];
    if (AnsiIfPresent(d, "DevName", e.szDevName)) ++r->nDevRecordNum;
    AnsiIfPresent(d, "DevIP", e.szDevIP);
    AnsiIfPresent(d, "ChanID", e.szChanID);
    AnsiIfPresent(d, "ChanName", e.szChanName);
    AnsiIfPresent(d, "StoragePosition", e.szStoragePosition);
    ReadIfPresent(d, "Status", e.nStatus, AsInt);
  }
}

// The servers whose states the reply reports, in the record's order.
const char* const kServerStates[IPSSERVER_STATES][2] = {
    {"Svr", "CMS"}, {"Svr", "DMS"}, {"Svr", "MTS"}, {"Svr", "SS"}, {"Svr", "RMS"}, {"Svr", "DBR"},
    {"Svrd", nullptr}, {"DataBase", nullptr}, {"DataBased", nullptr}, {"NtpServer", nullptr},
    {"NtpServerd", nullptr}, {cfgkeys::PRIVATE_NAME_II.c_str(), nullptr}, {cfgkeys::PRIVATE_NAME_IID.c_str(), nullptr},
    {"Samba", nullptr}, {"Nfs", nullptr}, {"Ftp", nullptr}, {"iScsi", nullptr}};

// Up to 16 texts kept at their positions, unconverted; the count counts those present.
void ReadServerNames(const Json::Value& v, char (&names)[16][128], int32_t& count) {
  for (unsigned i = 0; i < 16; ++i) {
    const Json::Value& e = Item(v, i);
    if (e.isNull()) continue;
    GetJsonString(e, names[i], 128, false);
    ++count;
  }
}

void FillIpsServer(const Json::Value& root, tagCFG_IPSSERVER_INFO* r) {
  const Json::Value& ips = JsonMember(root, "IpsServer");
  ReadServerNames(JsonMember(ips, "SupportServer"), r->szSupportServer, r->nSupportServerNum);
  ReadServerNames(JsonMember(ips, "SvrSuppSubServer"), r->szSubServer, r->nSubServerNum);
  for (int i = 0; i < IPSSERVER_STATES; ++i) {
    const Json::Value* v = &JsonMember(ips, kServerStates[i][0]);
    if (kServerStates[i][1]) v = &JsonMember(*v, kServerStates[i][1]);
    ReadIfPresent(*v, "Status", r->byStatus[i], AsInt);
  }
}


}  // namespace

int Record_VideoInDevGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rootlist::Parse<tagCFG_VIDEOINDEVGROUP_INFO>(in, out, outSize, retLen, FillVideoInDevGroup);
}
int Record_DevRecordGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rootlist::Parse<tagCFG_DEVRECORDGROUP_INFO>(in, out, outSize, retLen, FillDevRecordGroup);
}
int Record_IpsServer_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rootlist::Parse<tagCFG_IPSSERVER_INFO>(in, out, outSize, retLen, FillIpsServer);
}

int Record_recordManager_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize != sizeof(tagCFG_RECORDMANAGERGETCAPS_INFO)) return 0;
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& result = JsonMember(root, "result");
  const bool ok = result.isNull() || strcasecmp(frame::AsText(result).c_str(), "true") == 0;
  const Json::Value& caps = frame::Params(root, "caps");
  if (!caps.isNull()) {
    tagCFG_RECORDMANAGERGETCAPS_INFO r{};
    ReadIfPresent(caps, "SupportHoliday", r.bSupportHoliday, AsBool01);
    ReadIfPresent(caps, "SupportExtraRecordMode", r.bSupportExtraRecordMode, AsBool01);
    ReadIfPresent(caps, "SupportRecordConfig", r.bSupportRecordConfig, AsBool01);
    ReadIfPresent(caps, "MaxPreRecordTime", r.nMaxPreRecordTime, AsUInt);
    ReadIfPresent(caps, "MaxRemoteBitrate", r.nMaxRemoteBitrate, AsUInt);
    ReadIfPresent(caps, "MaxRemoteRawBitrate", r.nMaxRemoteRawBitrate, AsUInt);
    ReadIfPresent(caps, "MaxStreams", r.nMaxStreams, AsUInt);
    std::memcpy(out, &r, sizeof r);
    if (retLen) *retLen = sizeof r;
  }
  return ok ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"VideoInDevGroup", Record_VideoInDevGroup_Parse, nullptr},
    {"DevRecordGroup", Record_DevRecordGroup_Parse, nullptr},
    {"IpsServer", Record_IpsServer_Parse, nullptr},
    {"recordManager.getCaps", Record_recordManager_getCaps_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
