// Every request class that reads a reply; those made with arguments get the
// ones of a read, those that write into a caller's buffer get one.
#include "RequestSweepTable.h"

#include "GrownReply.h"
#include "protocol/catalogue/AccessControl.h"
#include "protocol/catalogue/Cascade.h"
#include "protocol/catalogue/ConfigManager.h"
#include "protocol/catalogue/Encode.h"
#include "protocol/catalogue/FaceBoard.h"
#include "protocol/catalogue/LogicDeviceManager.h"
#include "protocol/catalogue/MasterSlaveTracker.h"
#include "protocol/catalogue/MonitorWall.h"
#include "protocol/catalogue/NetApp.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"
#include "protocol/catalogue/SmartHome.h"
#include "protocol/catalogue/Speak.h"
#include "protocol/catalogue/SplitOsd.h"
#include "protocol/catalogue/SplitPlayer.h"
#include "protocol/catalogue/SplitScene.h"
#include "protocol/catalogue/SplitScreen.h"
#include "protocol/catalogue/SplitSource.h"
#include "protocol/catalogue/TrafficFluxStat.h"
#include "protocol/catalogue/TrafficParking.h"
#include "protocol/catalogue/TrafficSnap.h"
#include "protocol/catalogue/VideoSynopsis.h"
#include "protocol/catalogue/WallCollection.h"
#include "protocol/catalogue/WallDisplay.h"
#include "protocol/catalogue/WallScene.h"

namespace membersweep {
namespace {

// What a caller lends a diagnosis fetch: the output record, one result with
// its common record and text buffers, and a detail record per detection.
struct DiagnosisFetchLent {
  NET_OUT_DO_FIND_VIDEODIAGNOSIS out;
  NET_VIDEODIAGNOSIS_FIND_RESULT result;
  NET_VIDEODIAGNOSIS_COMMON_INFO common;
  char texts[4][64];
  alignas(8) unsigned char details[kDiagnosisDetailKinds][272];
};

void LendDiagnosisFetch(IPDU* r, void* buffer) {
  auto* lent = static_cast<DiagnosisFetchLent*>(buffer);
  lent->out.nMaxCount = 1;
  lent->out.pstuResults = &lent->result;
  lent->result.pstuCommonInfo = &lent->common;
  for (int k = 0; k < kDiagnosisDetailKinds; ++k) lent->result.stuDetails[k].pDetail = lent->details[k];
  lent->common.dwSize = sizeof lent->common;
  NET_TEXT_BUFFER* texts[] = {&lent->common.stuProjectName, &lent->common.stuTaskName, &lent->common.stuProfileName,
                              &lent->common.stuDeviceName};
  for (int i = 0; i < 4; ++i) *texts[i] = {sizeof(NET_TEXT_BUFFER), lent->texts[i], 64};
  auto* q = static_cast<CReqVideoDiagnosis*>(r);
  q->operationCode = VIDEODIAGNOSIS_DO_FIND;
  q->pParam = &lent->out;
}

}  // namespace

const std::vector<RequestCase>& RequestCases() {
  static const std::vector<RequestCase> kCases = {
      RequestCaseOf<CReqAccessControlCaps>("CReqAccessControlCaps"),
      RequestCaseOf<CReqAccessControlOpenDoor>("CReqAccessControlOpenDoor"),
      RequestCaseOf<CReqAccessControlCloseDoor>("CReqAccessControlCloseDoor"),
      RequestCaseOf<CReqAccessControlGetDoorStatus>("CReqAccessControlGetDoorStatus"),
      RequestCaseOf<CReqAccessControlResetPassword>("CReqAccessControlResetPassword"),
      RequestCaseOf<CReqAccessControlCallLift>("CReqAccessControlCallLift"),
      RequestCaseOf<CReqGetASGState>("CReqGetASGState"),
      RequestCaseOf<CReqCaptureFingerPrint>("CReqCaptureFingerPrint"),
      RequestCaseOf<CReqOpenDoorFace>("CReqOpenDoorFace"),
      RequestCaseOf<CReqCascadeSearch>("CReqCascadeSearch"),
      RequestCaseOf<CReqCascadeGetSuperiorList>("CReqCascadeGetSuperiorList"),
      RequestCaseOf<CReqCascadeGetMatrixTree>("CReqCascadeGetMatrixTree"),
      RequestCaseOf<CReqConfigInstance>("CReqConfigInstance"),
      RequestCaseOf<CReqConfigDestroy>("CReqConfigDestroy"),
      LendingCaseOf<CReqConfigPackExport>("CReqConfigPackExport", 64,
                                          [](IPDU* r, void* buffer) {
                                            auto* q = static_cast<CReqConfigPackExport*>(r);
                                            q->pBuffer = buffer;
                                            q->nBufferSize = 64;
                                          }),
      RequestCaseOf<CReqConfigGetMemberNames>("CReqConfigGetMemberNames"),
      RequestCaseOf<CReqGetMediaEncryptConfig>("CReqGetMediaEncryptConfig"),
      RequestCaseOf<CReqEncodeGetCfgCaps>("CReqEncodeGetCfgCaps"),
      RequestCaseOf<CReqEncodeGetWholeState>("CReqEncodeGetWholeState"),
      LendingCaseOf<CReqEncodePlan>("CReqEncodePlan", sizeof(NET_OUT_ENCODE_GET_PLAN),
                                    [](IPDU* r, void* buffer) {
                                      auto* out = static_cast<NET_OUT_ENCODE_GET_PLAN*>(buffer);
                                      out->dwSize = sizeof *out;
                                      static_cast<CReqEncodePlan*>(r)->pstuOut = out;
                                    }),
      LendingCaseOf<CReqEncodePlanByResolution>(
          "CReqEncodePlanByResolution", sizeof(NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION),
          [](IPDU* r, void* buffer) {
            auto* out = static_cast<NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION*>(buffer);
            out->dwSize = sizeof *out;
            static_cast<CReqEncodePlanByResolution*>(r)->pstuOut = out;
          }),
      RequestCaseOf<CReqSetContactForResetPasswd>("CReqSetContactForResetPasswd"),
      RequestCaseOf<CReqGetDistanceRes>("CReqGetDistanceRes"),
      RequestCaseOf<CReqSetLedMode>("CReqSetLedMode"),
      RequestCaseOf<CReqFaceBoradInstance>("CReqFaceBoradInstance"),
      RequestCaseOf<CReqFaceBoardDestroy>("CReqFaceBoardDestroy"),
      RequestCaseOf<CReqGetFanSpeed>("CReqGetFanSpeed"),
      RequestCaseOf<CReqGetPowerState>("CReqGetPowerState"),
      RequestCaseOf<CReqGetTemperature>("CReqGetTemperature"),
      RequestCaseOf<CReqLogicDevMngerIns>("CReqLogicDevMngerIns"),
      RequestCaseOf<CReqLogicDevDestroy>("CReqLogicDevDestroy"),
      RequestCaseOf<CReqLogicDevAttach>("CReqLogicDevAttach"),
      LendingCaseOf<CReqLogicGetCameraState>(
          "CReqLogicGetCameraState", 4 * sizeof(NET_CAMERA_STATE_INFO),
          [](IPDU* r, void* buffer) {
            const NET_OUT_GET_CAMERA_STATE out{sizeof out, 0, 4, static_cast<NET_CAMERA_STATE_INFO*>(buffer)};
            static_cast<CReqLogicGetCameraState*>(r)->SetStateBuffer(&out);
          }),
      RequestCaseOf<CReqLogicDeviceManagerModifyPassword>("CReqLogicDeviceManagerModifyPassword"),
      RequestCaseOf<CReqLogicDevMgrGetVideoInChn>("CReqLogicDevMgrGetVideoInChn"),
      RequestCaseOf<CReqLogicDeviceManagerAdd>("CReqLogicDeviceManagerAdd"),
      RequestCaseOf<CReqMatrixGetCameraAll>("CReqMatrixGetCameraAll"),
      RequestCaseOf<CReqMatrixGetCameraUsers>("CReqMatrixGetCameraUsers"),
      RequestCaseOf<CReqMatrixSetCamera>("CReqMatrixSetCamera"),
      RequestCaseOf<CReqMainSub>("CReqMainSub"),
      RequestCaseOf<CReqMonitorWallIntance>("CReqMonitorWallIntance"),
      RequestCaseOf<CReqMonitorWallGetLockStatus>("CReqMonitorWallGetLockStatus"),
      RequestCaseOf<CReqMonitorWallLock>("CReqMonitorWallLock"),
      RequestCaseOf<CReqMonitorWallManagerGetEnable>("CReqMonitorWallManagerGetEnable"),
      RequestCaseOf<CReqMonitorWallManagerGetCompositeCaps>("CReqMonitorWallManagerGetCompositeCaps"),
      RequestCaseOf<CReqMonitorWallManagerGetCaps>("CReqMonitorWallManagerGetCaps"),
      RequestCaseOf<CReqMonitorWallIsNameExist>("CReqMonitorWallIsNameExist"),
      RequestCaseOf<CReqMonitorWallCollectionGetSchedule>("CReqMonitorWallCollectionGetSchedule"),
      RequestCaseOf<CReqMonitorWallGetPowerSchedule>("CReqMonitorWallGetPowerSchedule"),
      RequestCaseOf<CReqGetPingStatus>("CReqGetPingStatus"),
      LendingCaseOf<CReqNetAppGetNetResourceStat>("CReqNetAppGetNetResourceStat",
                                                  sizeof(NET_OUT_NETAPP_NET_RESOURCE_STAT),
                                                  [](IPDU* r, void* buffer) {
                                                    auto* out = static_cast<NET_OUT_NETAPP_NET_RESOURCE_STAT*>(buffer);
                                                    out->dwSize = sizeof *out;
                                                    static_cast<CReqNetAppGetNetResourceStat*>(r)->pstuOut = out;
                                                  }),
      RequestCaseOf<CReqNetAppGetMobileRSSI>("CReqNetAppGetMobileRSSI"),
      LendingCaseOf<CReqControlWifiConnectByWps>("CReqControlWifiConnectByWps", sizeof(NET_CTRL_CONNECT_WIFI_BY_WPS),
                                                 [](IPDU* r, void* buffer) {
                                                   auto* record = static_cast<NET_CTRL_CONNECT_WIFI_BY_WPS*>(buffer);
                                                   record->dwSize = sizeof *record;
                                                   static_cast<CReqControlWifiConnectByWps*>(r)->pstuRecord = record;
                                                 }),
      LendingCaseOf<CReqNetInterfaces>("CReqNetInterfaces", 64 * sizeof(NET_NETINTERFACE_INFO),
                                       [](IPDU* r, void* buffer) {
                                         auto* list = static_cast<NET_NETINTERFACE_INFO*>(buffer);
                                         for (int i = 0; i < 64; ++i) list[i].dwSize = sizeof list[i];
                                         static_cast<CReqNetInterfaces*>(r)->pstuInterfaces = list;
                                       }),
      RequestCaseOf<CReqVideoDiagnosis>("CReqVideoDiagnosis"),
      LendingCaseOf<CReqVideoDiagnosis>("CReqVideoDiagnosis start find", sizeof(NET_OUT_START_FIND_VIDEODIAGNOSIS),
                                        [](IPDU* r, void* buffer) {
                                          auto* q = static_cast<CReqVideoDiagnosis*>(r);
                                          q->operationCode = VIDEODIAGNOSIS_START_FIND;
                                          q->pParam = buffer;
                                        }),
      [] {
        RequestCase c = LendingCaseOf<CReqVideoDiagnosis>("CReqVideoDiagnosis fetch", sizeof(DiagnosisFetchLent),
                                                          &LendDiagnosisFetch);
        // The results are read only up to the found count.
        c.seed = [](GrownReply& reply) {
          reply.Seed({}, "params");
          reply.Seed({"params"}, "found");
          reply.Set({"params", "found"}, 1);
        };
        return c;
      }(),
      RequestCaseOf<CReqSmartHomeGetDeviceList>("CReqSmartHomeGetDeviceList"),
      RequestCaseOf<CReqSpeakStartPlay>("CReqSpeakStartPlay"),
      RequestCaseOf<CReqSpeakStartPlayEx>("CReqSpeakStartPlayEx"),
      RequestCaseOf<CReqStartChannel>("CReqStartChannel"),
      RequestCaseOf<CReqSplitGetOSD>("CReqSplitGetOSD"),
      RequestCaseOf<CReqSplitGetAudioOutput>("CReqSplitGetAudioOutput"),
      RequestCaseOf<CReqSplitGetAudioOutputEx>("CReqSplitGetAudioOutputEx"),
      RequestCaseOf<CReqSplitSetSourceAttribute>("CReqSplitSetSourceAttribute"),
      RequestCaseOf<CReqSplitPlayerOperateOpen>("CReqSplitPlayerOperateOpen"),
      LendingCaseOf<CReqSplitPlayerOperateGetPlayList>(
          "CReqSplitPlayerOperateGetPlayList", 4 * sizeof(PlayListEntry),
          [](IPDU* r, void* buffer) {
            auto* entries = static_cast<PlayListEntry*>(buffer);
            for (int i = 0; i < 4; ++i) entries[i].dwSize = sizeof entries[i];
            static_cast<CReqSplitPlayerOperateGetPlayList*>(r)->out = {sizeof(PlayerPlayListOut), entries, 4, 0};
          }),
      LendingCaseOf<CReqSplitPlayerOperateGetPlayListTS>(
          "CReqSplitPlayerOperateGetPlayListTS", 4 * sizeof(TimeSectionRecord),
          [](IPDU* r, void* buffer) {
            PlayerTimeSectionEntry& e = static_cast<CReqSplitPlayerOperateGetPlayListTS*>(r)->list.entries[0];
            e.sections = static_cast<TimeSectionRecord*>(buffer);
            e.capacity = 4;
          }),
      RequestCaseOf<CReqSplitPlayerProcessNotify>("CReqSplitPlayerProcessNotify"),
      RequestCaseOf<CReqSplitPlayerStateNotify>("CReqSplitPlayerStateNotify"),
      RequestCaseOf<CReqSplitGetAllWindowInfo>("CReqSplitGetAllWindowInfo"),
      RequestCaseOf<CReqSplitGetScene>("CReqSplitGetScene"),
      RequestCaseOf<CReqSplitDestroy>("CReqSplitDestroy"),
      RequestCaseOf<CReqSplitGetCaps>("CReqSplitGetCaps"),
      RequestCaseOf<CReqSplitGetMode>("CReqSplitGetMode"),
      RequestCaseOf<CReqSplitSetMode>("CReqSplitSetMode"),
      RequestCaseOf<CReqSplitGroupCount>("CReqSplitGroupCount"),
      RequestCaseOf<CReqSplitOpenWindow>("CReqSplitOpenWindow"),
      RequestCaseOf<CReqSplitGetRect>("CReqSplitGetRect"),
      RequestCaseOf<CReqSplitSetRect>("CReqSplitSetRect"),
      RequestCaseOf<CReqSplitSetTopWindow>("CReqSplitSetTopWindow"),
      RequestCaseOf<CReqSplitSaveCollection>("CReqSplitSaveCollection"),
      RequestCaseOf<CReqSplitDeleteCollection>("CReqSplitDeleteCollection"),
      RequestCaseOf<CReqSplitGetCollectionNames>("CReqSplitGetCollectionNames"),
      RequestCaseOf<CReqSplitSetCollectionName>("CReqSplitSetCollectionName"),
      RequestCaseOf<CReqSplitCloseWindow>("CReqSplitCloseWindow"),
      RequestCaseOf<CReqSplitDockControl>("CReqSplitDockControl"),
      RequestCaseOf<CReqSplitExchangeSource>("CReqSplitExchangeSource"),
      RequestCaseOf<CReqSplitSetHighLight>("CReqSplitSetHighLight"),
      RequestCaseOf<CReqSplitGetDecoderPolicy>("CReqSplitGetDecoderPolicy"),
      RequestCaseOf<CReqSplitGetPushInfo>("CReqSplitGetPushInfo"),
      RequestCaseOf<CReqSplitGetPlayer>("CReqSplitGetPlayer"),
      RequestCaseOf<CReqSplitGetBackground>("CReqSplitGetBackground"),
      RequestCaseOf<CReqSplitOpenWindows>("CReqSplitOpenWindows"),
      RequestCaseOf<CReqSplitIsTourEnabled>("CReqSplitIsTourEnabled"),
      RequestCaseOf<CReqSplitIsTourStarted>("CReqSplitIsTourStarted"),
      RequestCaseOf<CReqSetBackupSources>("CReqSetBackupSources"),
      RequestCaseOf<CReqNotifyWindowSource>("CReqNotifyWindowSource"),
      RequestCaseOf<CReqSplitGetSource>("CReqSplitGetSource"),
      RequestCaseOf<CReqSplitSetSource>("CReqSplitSetSource"),
      RequestCaseOf<CReqSplitGetSources>("CReqSplitGetSources"),
      RequestCaseOf<CReqSplitSaveSources>("CReqSplitSaveSources"),
      RequestCaseOf<CReqSplitGetWinSource>("CReqSplitGetWinSource"),
      RequestCaseOf<CReqSplitSetPrepullSrc>("CReqSplitSetPrepullSrc"),
      RequestCaseOf<CReqTrafficFluxStat>("CReqTrafficFluxStat"),
      RequestCaseOf<CReqSetParkingRule>("CReqSetParkingRule"),
      RequestCaseOf<CReqRemoveParkingCarInfo>("CReqRemoveParkingCarInfo"),
      RequestCaseOf<CReqTrafficSnapGetJunctionCarInfo>("CReqTrafficSnapGetJunctionCarInfo"),
      RequestCaseOf<CReqTrafficSnapQueryLaneInfo>("CReqTrafficSnapQueryLaneInfo"),
      RequestCaseOf<CReqTrafficSnapRadarInfo>("CReqTrafficSnapRadarInfo"),
      RequestCaseOf<CReqTrafficSnapStrobeInfo>("CReqTrafficSnapStrobeInfo"),
      RequestCaseOf<CReqTrafficSnapParkScreenInfo>("CReqTrafficSnapParkScreenInfo"),
      RequestCaseOf<CReqTrafficSnapInstance>("CReqTrafficSnapInstance"),
      RequestCaseOf<CReqForceLightState>("CReqForceLightState"),
      RequestCaseOf<CReqGetCarPortLightStatus>("CReqGetCarPortLightStatus"),
      RequestCaseOf<CReqSetCarPortLightStatus>("CReqSetCarPortLightStatus"),
      RequestCaseOf<CReqVideoSynopsis>("CReqVideoSynopsis"),
      RequestCaseOf<CReqMonitorWallGetStatus>("CReqMonitorWallGetStatus"),
      RequestCaseOf<CReqMonitorWallCtrlCollectionTour>("CReqMonitorWallCtrlCollectionTour"),
      RequestCaseOf<CReqMonitorWallGetCollection>("CReqMonitorWallGetCollection"),
      RequestCaseOf<CReqMonitorWallSaveCollectioneEx>("CReqMonitorWallSaveCollectioneEx"),
      RequestCaseOf<CReqWindowSetCollectionControlID>("CReqWindowSetCollectionControlID"),
      RequestCaseOf<CReqMonitorWallGetCollectionNames>("CReqMonitorWallGetCollectionNames"),
      RequestCaseOf<CReqMonitorWallGetBackgroundColor>("CReqMonitorWallGetBackgroundColor"),
      RequestCaseOf<CReqMonitorWallGetAttrCaps>("CReqMonitorWallGetAttrCaps"),
      RequestCaseOf<CReqMonitorWallGetTVInfo>("CReqMonitorWallGetTVInfo"),
      RequestCaseOf<CReqMonitorWallGetWindowInfo>("CReqMonitorWallGetWindowInfo"),
      RequestCaseOf<CReqMonitorWallGetDispMode>("CReqMonitorWallGetDispMode"),
      RequestCaseOf<CReqMonitorWallSetDispMode>("CReqMonitorWallSetDispMode"),
      RequestCaseOf<CReqMonitorWallGetScreenControlParams>("CReqMonitorWallGetScreenControlParams"),
      RequestCaseOf<CReqNotifyMonitorWallScene>("CReqNotifyMonitorWallScene"),
      RequestCaseOf<CReqMonitorWallNotifyTourStatus>("CReqMonitorWallNotifyTourStatus"),
      RequestCaseOf<CReqMonitorWallGetScene>("CReqMonitorWallGetScene"),
      RequestCaseOf<CReqMonitorWallManagerAddMonitorWall>("CReqMonitorWallManagerAddMonitorWall"),
      RequestCaseOf<CReqSplitGetSceneEx>("CReqSplitGetSceneEx"),
      RequestCaseOf<CReqSplitNotifySplitTour>("CReqSplitNotifySplitTour"),
      RequestCaseOf<CReqMonitorWallPowerOn>("CReqMonitorWallPowerOn"),
      RequestCaseOf<CReqSplitPlayerProcessAttach>("CReqSplitPlayerProcessAttach"),
      {"CReqConfigMonitorWall", sizeof(CReqConfigMonitorWall),
       [](void* at) -> IPDU* { return new (at) CReqConfigMonitorWall(true); }, &UnmakeAs<CReqConfigMonitorWall>},
      {"CReqConfigRemoteChannel", sizeof(CReqConfigRemoteChannel),
       [](void* at) -> IPDU* { return new (at) CReqConfigRemoteChannel(true); }, &UnmakeAs<CReqConfigRemoteChannel>},
      {"CReqConfigRemoteDevice", sizeof(CReqConfigRemoteDevice),
       [](void* at) -> IPDU* { return new (at) CReqConfigRemoteDevice(true); }, &UnmakeAs<CReqConfigRemoteDevice>},
      {"CReqSplitInstance", sizeof(CReqSplitInstance), [](void* at) -> IPDU* { return new (at) CReqSplitInstance(1); },
       &UnmakeAs<CReqSplitInstance>},
      {"CReqTrafficSnapDestroy", sizeof(CReqTrafficSnapDestroy),
       [](void* at) -> IPDU* { return new (at) CReqTrafficSnapDestroy(1, 2, 3); }, &UnmakeAs<CReqTrafficSnapDestroy>},
  };
  return kCases;
}

}  // namespace membersweep
