#include "protocol/catalogue/Speak.h"

#include <cstddef>
#include <cstring>

#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

int32_t AudioFormatFromName(const std::string& text) {
  static const char* const kFormats[] = {"",         "PCM", "G.711A", "AMR",   "G.711Mu", "G.726",        "G.723.53",
                                         "G.723.63", "AAC", "OGG",    "G.729", "MPEG2",   "MPEG2-Layer2", "G.722.1"};
  for (size_t i = 0; i < sizeof kFormats / sizeof kFormats[0]; ++i)
    if (text == kFormats[i]) return static_cast<int32_t>(i);
  if (text == "ADPCM") return 21;
  if (text == "MP3") return 22;
  return 0;
}

// ---- versioned copies ----

namespace {
using Sel = NET_IN_SPEAK_SELECT_PLAY;
using Start = NET_IN_SPEAK_START_PLAY;
using Item = NET_SPEAK_PLAY_ITEM;
using StartEx = NET_IN_SPEAK_START_PLAY_EX;
using File = NET_SPEAK_FILE_INFO;
using Files = NET_IN_SPEAK_UPDATE_FILES;
using TalkIn = NET_IN_START_TALK_CHANNEL;
using TalkOut = NET_OUT_START_TALK_CHANNEL;
const VMember kSel[] = {V_INT(Sel, pszPath), V_INT(Sel, dwTypeMask)};
const VMember kStart[] = {V_CHARS(Start, szPath)};
const VMember kItem[] = {V_INT(Item, emType), V_CHARS(Item, szDetail), V_INT(Item, nTimes), V_INT(Item, emNice)};
const VLayout kItemLayout = VLAYOUT(Item, kItem);
const VMember kStartEx[] = {V_INT(StartEx, nItemNum), V_ARRAY(VKind::ArrayZero, StartEx, stuItems, kItemLayout),
                            V_INT(StartEx, nListRepeatTimes)};
const VMember kFile[] = {V_CHARS(File, szPath), V_INT(File, emAction), V_INT(File, nSaveFlag)};
const VLayout kFileLayout = VLAYOUT(File, kFile);
const VMember kFiles[] = {V_INT(Files, nFileNum), V_ARRAY(VKind::ArrayZero, Files, stuFiles, kFileLayout)};
const VMember kTalkIn[] = {V_INT(TalkIn, nChannelNum), V_BLOCK(TalkIn, anChannels)};
const VMember kTalkOut[] = {V_INT(TalkOut, nToken), V_INT(TalkOut, nFrequency), V_INT(TalkOut, nDepth),
                            V_INT(TalkOut, emCompression)};
const VLayout kSelLayout = VLAYOUT(Sel, kSel);
const VLayout kStartLayout = VLAYOUT(Start, kStart);
const VLayout kStartExLayout = VLAYOUT(StartEx, kStartEx);
const VLayout kFilesLayout = VLAYOUT(Files, kFiles);
const VLayout kTalkInLayout = VLAYOUT(TalkIn, kTalkIn);
const VLayout kTalkOutLayout = VLAYOUT(TalkOut, kTalkOut);
}  // namespace

void SizedCopySpeakSelectPlayIn(const Sel* s, Sel* d) { VersionedCopy(kSelLayout, s, d); }
void SizedCopySpeakStartPlayIn(const Start* s, Start* d) { VersionedCopy(kStartLayout, s, d); }
void SizedCopySpeakPlayItem(const Item* s, Item* d) { VersionedCopy(kItemLayout, s, d); }
void SizedCopySpeakStartPlayExIn(const StartEx* s, StartEx* d) { VersionedCopy(kStartExLayout, s, d); }
void SizedCopySpeakFileInfo(const File* s, File* d) { VersionedCopy(kFileLayout, s, d); }
void SizedCopySpeakUpdateFilesIn(const Files* s, Files* d) { VersionedCopy(kFilesLayout, s, d); }
void SizedCopyStartTalkChannelIn(const TalkIn* s, TalkIn* d) { VersionedCopy(kTalkInLayout, s, d); }
void SizedCopyStartTalkChannelOut(const TalkOut* s, TalkOut* d) { VersionedCopy(kTalkOutLayout, s, d); }

// ---- requests ----

void CReqSpeakSelectPlay::SetRequestInput(const REQ_HEADER* header, const NET_IN_SPEAK_SELECT_PLAY* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqSpeakSelectPlay::PackParams(Json::Value& root) {
  if (stuIn.pszPath == nullptr) return false;
  Json::Value& p = root["params"];
  SetTextPtr(p["path"], stuIn.pszPath);
  if (stuIn.dwTypeMask & 1u) p["type"].append("MicOut");
  if (stuIn.dwTypeMask & 2u) p["type"].append("Speaker");
  return true;
}

namespace {
// "Status", or "OK" when the reply has none; read before the result counts.
template <size_t N>
void ReadStatus(const Json::Value& reply, char (&status)[N]) {
  const Json::Value& s = JsonParams(reply, "Status");
  if (s.isNull()) {
    std::memset(status, 0, N);
    std::strcpy(status, "OK");
  } else {
    GetText(s, status);
  }
}
}  // namespace

void CReqSpeakStartPlay::SetRequestInput(const REQ_HEADER* header, const char* path) {
  SetHeader(header);
  CopyTextField(szPath, sizeof szPath, path, path == nullptr ? 0 : sizeof szPath);
}

bool CReqSpeakStartPlay::PackParams(Json::Value& root) {
  SetText(root["params"]["path"], szPath);
  return true;
}

bool CReqSpeakStartPlay::ParseParams(Json::Value& reply) {
  ReadStatus(reply, szStatus);
  return ResultTrue(reply);
}

void CReqSpeakStartPlayEx::SetRequestInput(const REQ_HEADER* header, const NET_IN_SPEAK_START_PLAY_EX* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqSpeakStartPlayEx::PackParams(Json::Value& root) {
  static const char* const kTypes[] = {"", "Phrase", "File", "PlateNumber", "Money", "Date", "Time", "Empty"};
  static const char* const kNice[] = {"", "Front", "Back", "Emergency"};
  Json::Value& info = root["params"]["info"];
  info = Json::Value();
  const uint32_t n = static_cast<uint32_t>(stuIn.nItemNum) > 16 ? 16 : static_cast<uint32_t>(stuIn.nItemNum);
  for (uint32_t i = 0; i < n; ++i) {
    const NET_SPEAK_PLAY_ITEM& item = stuIn.stuItems[i];
    Json::Value& e = info[i];
    e["Type"] = EnumTextFromIndex(item.emType, kTypes, true);
    SetText(e["Detail"], item.szDetail);
    e["Times"] = item.nTimes;
    SetJsonString(e["Nice"], EnumTextFromIndex(item.emNice, kNice, true).c_str(), true);
  }
  if (n > 0 && stuIn.nListRepeatTimes != 0) info[0]["ListRepeatTimes"] = stuIn.nListRepeatTimes;
  return true;
}

bool CReqSpeakStartPlayEx::ParseParams(Json::Value& reply) {
  ReadStatus(reply, szStatus);
  return ResultTrue(reply);
}

CReqSpeakUpdateFiles::CReqSpeakUpdateFiles() : IREQ("speak.updateFiles"), stuIn{} {
  stuIn.dwSize = sizeof stuIn;
  for (NET_SPEAK_FILE_INFO& f : stuIn.stuFiles) f.dwSize = sizeof f;
}

void CReqSpeakUpdateFiles::SetRequestInput(const REQ_HEADER* header, const NET_IN_SPEAK_UPDATE_FILES* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqSpeakUpdateFiles::PackParams(Json::Value& root) {
  static const char* const kActions[] = {"Update", "Add", "Del"};
  const uint32_t n = stuIn.nFileNum > 32 ? 32 : stuIn.nFileNum;
  for (uint32_t i = 0; i < n; ++i) {
    const NET_SPEAK_FILE_INFO& f = stuIn.stuFiles[i];
    Json::Value& e = root["params"]["info"][i];
    SetText(e["Path"], f.szPath);
    e["Action"] = f.emAction >= 0 && f.emAction <= 2 ? kActions[f.emAction] : "";
    e["SaveFlag"] = f.nSaveFlag == 1;
  }
  return true;
}

CReqStartChannel::CReqStartChannel() : IREQ("speak.startChannel"), stuIn{}, stuOut{} {
  stuIn.dwSize = sizeof stuIn;
  stuOut.dwSize = sizeof stuOut;
}

void CReqStartChannel::SetRequestInput(const REQ_HEADER* header, const NET_IN_START_TALK_CHANNEL* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqStartChannel::PackParams(Json::Value& root) {
  // The record holds 32 channels: never more are read.
  const int32_t n = stuIn.nChannelNum > 32 ? 32 : stuIn.nChannelNum;
  for (int32_t i = 0; i < n; ++i) root["params"]["channels"][i] = stuIn.anChannels[i];
  return true;
}

bool CReqStartChannel::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  const Json::Value& formats = JsonParams(reply, "formats");
  stuOut.nToken = ReadInt(JsonParams(reply, "token"));
  stuOut.nFrequency = ReadInt(JsonMember(formats, "Frequency"));
  stuOut.nDepth = ReadInt(JsonMember(formats, "Depth"));
  stuOut.emCompression = AudioFormatFromName(ReadText(JsonMember(formats, "Compression")));
  return true;
}

void CReqTalkChannelSendData::SetRequestInput(const REQ_HEADER* header, int32_t token) {
  SetHeader(header);
  nToken = token;
}

bool CReqTalkChannelSendData::PackParams(Json::Value& root) {
  root["params"]["token"] = nToken;
  return true;
}
