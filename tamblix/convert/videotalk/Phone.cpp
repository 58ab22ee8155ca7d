// "VideoTalkPhoneGeneral" and "VideoTalkPhoneBasic": the telephone behaviour
// of a door-phone device.
#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/videotalk/VideoTalkRecords.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;

namespace {

template <size_t N>
void Text(Json::Value& target, const char (&field)[N]) {
  frame::SetText(target, field, N);
}
template <size_t N>
void ReadText(const Json::Value& t, const char* key, char (&field)[N]) {
  GetJsonString(JsonMember(t, key), field, N, true);
}
int32_t Truth(const Json::Value& v) { return AsTruth(v) ? 1 : 0; }

// Some devices send these member names with a trailing blank, and the pack
// writes them without: either spelling reads, so a read-then-write keeps them.
const Json::Value& EitherSpelling(const Json::Value& t, const char* name, const char* blankName) {
  const Json::Value& v = JsonMember(t, name);
  return v.isNull() ? JsonMember(t, blankName) : v;
}

void FillGeneral(const Json::Value& t, void* record) {
  auto& r = *static_cast<tagCFG_VIDEOTALKPHONEGENERAL_INFO*>(record);
  ReadText(t, "RingFile", r.szRingFile);
  r.nRingVolume = AsInt(JsonMember(t, "RingVolume"));
  r.nTalkVolume = AsInt(JsonMember(t, "TalkVolume"));
  r.stuDisableRingStartTime.dwSize = sizeof(SizedDateTime);
  ParseDateTime(JsonMember(t, "DisableRingStartTime"), &r.stuDisableRingStartTime);
  r.stuDisableRingEndTime.dwSize = sizeof(SizedDateTime);
  ParseDateTime(JsonMember(t, "DisableRingEndTime"), &r.stuDisableRingEndTime);
  const Json::Value& limits = JsonMember(t, "TimeLimit");
  const unsigned n = std::min(3u, frame::Size(limits));
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& e = frame::Item(limits, i);
    r.stuTimeLimit[i].nMaxRingingTime = AsInt(JsonMember(e, "MaxRingingTime"));
    r.stuTimeLimit[i].nMaxConnectingTime = AsInt(JsonMember(e, "MaxConnectingTime"));
    r.stuTimeLimit[i].nMaxLeaveWordTime = AsUInt(JsonMember(e, "MaxLeaveWordTime"));
  }
  r.nMaxMonitorTime = AsInt(JsonMember(t, "MaxMonitorTime"));
  r.nMaxRecordTime = AsInt(JsonMember(t, "MaxRecordTime"));
  r.bSnapEnable = Truth(JsonMember(t, "SnapEnable"));
  r.bRingSoundEnable = Truth(JsonMember(t, "RingSoundEnable"));
  ReadText(t, "ZdhRingFile", r.szZdhRingFile);
  r.nZdhRingVolume = AsUInt(JsonMember(t, "ZdhRingVolume"));
  r.bLeaveMsgSoundEnable = Truth(JsonMember(t, "LeaveMsgSoundEnable"));
  r.bSilenceEnable = Truth(JsonMember(t, "SilenceEnable"));
  r.nMaxMonitorIPCTime = AsUInt(JsonMember(t, "MaxMonitorIPCTime"));
  r.nReviseTime = AsUInt(JsonMember(t, "ReviseTime"));
  r.bTalkRecordUpload = Truth(JsonMember(t, "TalkRecordUpload"));
  r.nSnapShotCount = AsUInt(JsonMember(t, "SnapShotCount"));
  r.bRemoteControl = Truth(JsonMember(t, "RemoteControl"));
  r.bLeaveMessageEnable = Truth(JsonMember(t, "LeaveMessageEnable"));
  r.bLeaveMessageUpload = Truth(JsonMember(t, "LeaveMessageUpload"));
  r.bLocalVideoEnable = Truth(JsonMember(t, "LocalVideoEnable"));
  r.bPublishInfoOverlayingEnable = Truth(JsonMember(t, "PublishInfoOverlayingEnable"));
}

void WriteGeneral(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_VIDEOTALKPHONEGENERAL_INFO*>(record);
  Text(e["RingFile"], r.szRingFile);
  e["RingVolume"] = r.nRingVolume;
  e["TalkVolume"] = r.nTalkVolume;
  PackDateTime(e["DisableRingStartTime"], &r.stuDisableRingStartTime);
  PackDateTime(e["DisableRingEndTime"], &r.stuDisableRingEndTime);
  Json::Value& limits = e["TimeLimit"];
  for (unsigned i = 0; i < 3; ++i) {
    limits[i]["MaxRingingTime"] = r.stuTimeLimit[i].nMaxRingingTime;
    limits[i]["MaxConnectingTime"] = r.stuTimeLimit[i].nMaxConnectingTime;
    limits[i]["MaxLeaveWordTime"] = r.stuTimeLimit[i].nMaxLeaveWordTime;
  }
  e["MaxMonitorTime"] = r.nMaxMonitorTime;
  e["MaxRecordTime"] = r.nMaxRecordTime;
  e["SnapEnable"] = r.bSnapEnable != 0;
  e["RingSoundEnable"] = r.bRingSoundEnable != 0;
  Text(e["ZdhRingFile"], r.szZdhRingFile);
  e["ZdhRingVolume"] = r.nZdhRingVolume;
  e["LeaveMsgSoundEnable"] = r.bLeaveMsgSoundEnable != 0;
  e["SilenceEnable"] = r.bSilenceEnable != 0;
  e["MaxMonitorIPCTime"] = r.nMaxMonitorIPCTime;
  e["ReviseTime"] = r.nReviseTime;
  e["TalkRecordUpload"] = r.bTalkRecordUpload != 0;
  e["SnapShotCount"] = r.nSnapShotCount;
  e["RemoteControl"] = r.bRemoteControl != 0;
  e["LeaveMessageEnable"] = r.bLeaveMessageEnable != 0;
  e["LeaveMessageUpload"] = r.bLeaveMessageUpload != 0;
  e["LocalVideoEnable"] = r.bLocalVideoEnable != 0;
  e["PublishInfoOverlayingEnable"] = r.bPublishInfoOverlayingEnable != 0;
}

void FillBasic(const Json::Value& t, void* record) {
  auto& r = *static_cast<tagCFG_VIDEOTALKPHONEBASIC_INFO*>(record);
  r.bAlarmOutputEnable = Truth(JsonMember(t, "AlarmOutputEnable "));
  r.bNoAnswerTransferPlatformEnable =
      Truth(EitherSpelling(t, "NoAnswerTransferPlatformEnable", "NoAnswerTransferPlatformEnable "));
  r.bEachCallEnable = Truth(EitherSpelling(t, "EachCallEnable", "EachCallEnable "));
  const Json::Value& answer = JsonMember(t, "AutoAnswer");
  r.bAutoAnswerEnable = Truth(EitherSpelling(answer, "Enable", "Enable "));
  const Json::Value& list = JsonMember(answer, "InviteNumberList");
  r.nInviteNumberCount = static_cast<int32_t>(std::min(16u, frame::Size(list)));
  for (int32_t i = 0; i < r.nInviteNumberCount; ++i)
    GetJsonString(frame::Item(list, static_cast<unsigned>(i)), r.szInviteNumberList[i], 16, true);
  r.bZDOCallSoundEnable = Truth(JsonMember(t, "ZDOCallSoundEnable"));
  ReadText(t, "ZDOCallSound", r.szZDOCallSound);
  r.bEnableCall = Truth(JsonMember(t, "EnableCall"));
}

void WriteBasic(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_VIDEOTALKPHONEBASIC_INFO*>(record);
  e["AlarmOutputEnable "] = r.bAlarmOutputEnable != 0;
  e["NoAnswerTransferPlatformEnable"] = r.bNoAnswerTransferPlatformEnable != 0;
  e["EachCallEnable"] = r.bEachCallEnable != 0;
  e["AutoAnswer"]["Enable"] = r.bAutoAnswerEnable != 0;
  const uint32_t n = ClampCount(r.nInviteNumberCount, 16);
  for (uint32_t i = 0; i < n; ++i) frame::SetText(e["AutoAnswer"]["InviteNumberList"][i], r.szInviteNumberList[i], 16);
  e["ZDOCallSoundEnable"] = r.bZDOCallSoundEnable != 0;
  Text(e["ZDOCallSound"], r.szZDOCallSound);
  e["EnableCall"] = r.bEnableCall != 0;
}

}  // namespace

int VideoTalk_VideoTalkPhoneGeneral_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return family::ParseSingle(in, out, outSize, retLen, sizeof(tagCFG_VIDEOTALKPHONEGENERAL_INFO),
                             family::NullRetLen::Kept, FillGeneral);
}
int VideoTalk_VideoTalkPhoneGeneral_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return family::PackFirst(in, inSize, out, outSize, sizeof(tagCFG_VIDEOTALKPHONEGENERAL_INFO), WriteGeneral);
}
int VideoTalk_VideoTalkPhoneBasic_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return family::ParseSingle(in, out, outSize, retLen, sizeof(tagCFG_VIDEOTALKPHONEBASIC_INFO),
                             family::NullRetLen::Kept, FillBasic);
}
int VideoTalk_VideoTalkPhoneBasic_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return family::PackFirst(in, inSize, out, outSize, sizeof(tagCFG_VIDEOTALKPHONEBASIC_INFO), WriteBasic);
}

namespace {
const ConverterEntry kEntries[] = {
    {"VideoTalkPhoneGeneral", VideoTalk_VideoTalkPhoneGeneral_Parse, VideoTalk_VideoTalkPhoneGeneral_Packet},
    {"VideoTalkPhoneBasic", VideoTalk_VideoTalkPhoneBasic_Parse, VideoTalk_VideoTalkPhoneBasic_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
