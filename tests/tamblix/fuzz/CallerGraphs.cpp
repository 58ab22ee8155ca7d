#include "CallerGraphs.h"

#include "convert/camera/CameraRecords.h"
#include "convert/device/NetworkServices.h"
#include "convert/device/RemoteDevice.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/media/MediaRecords.h"
#include "convert/output/OutputRecords.h"
#include "convert/ptz/PtzRecords.h"

namespace {

#define PTR(R, p, c, elem) GraphPointer{offsetof(R, p), offsetof(R, c), sizeof(R::c), &(elem)}

const GraphShape kByte{1, false, {}, {}, 300};
const GraphShape kInt32{4, false, {}, {}, 8};
const GraphShape kPreset{sizeof(tagCFG_PTZ_PRESET)};
const GraphShape kPresetList{sizeof(tagCFG_PTZ_PRESET_LIST), false,
                             {PTR(tagCFG_PTZ_PRESET_LIST, pPresets, nMaxCount, kPreset)}};
const GraphShape kMoveChannel{sizeof(tagCFG_PTZ_AUTO_MOVE_CHANNEL)};
const GraphShape kMoveList{sizeof(tagCFG_PTZ_AUTO_MOVE_LIST), false,
                           {PTR(tagCFG_PTZ_AUTO_MOVE_LIST, pChannels, nMaxChannels, kMoveChannel)}};
const GraphShape kCanFilter{sizeof(tagCFG_CAN_FILTER), false, {PTR(tagCFG_CAN_FILTER, pPids, nPidCount, kInt32)}};
const GraphShape kCanFilterList{sizeof(tagCFG_CAN_FILTER_LIST), false, {},
                                {{offsetof(tagCFG_CAN_FILTER_LIST, stuFilters), 16, sizeof(tagCFG_CAN_FILTER),
                                  &kCanFilter}}};
const GraphShape kExposure{sizeof(tagCFG_VIDEO_IN_EXPOSURE)};
const GraphShape kExposureTable{sizeof(tagCFG_VIDEO_IN_EXPOSURE_TABLE), false,
                                {PTR(tagCFG_VIDEO_IN_EXPOSURE_TABLE, pExposures, nMaxCount, kExposure)}};
const GraphShape kVideoInput{sizeof(tagCFG_REMOTE_DEVICE_VIDEO_INPUT)};
const GraphShape kRemoteDevice{sizeof(tagCFG_REMOTE_DEVICE_INFO), true,
                               {PTR(tagCFG_REMOTE_DEVICE_INFO, pVideoInputs, nMaxVideoInputs, kVideoInput)}};
const GraphShape kGroupInput{sizeof(tagCFG_VIDEO_INPUT_GROUP_INPUT), false, {},
                             {{offsetof(tagCFG_VIDEO_INPUT_GROUP_INPUT, stuDeviceInfo), 1,
                               sizeof(tagCFG_REMOTE_DEVICE_INFO), &kRemoteDevice}}};
const GraphShape kGroup{sizeof(tagCFG_VIDEO_INPUT_GROUP), false, {},
                        {{offsetof(tagCFG_VIDEO_INPUT_GROUP, stuInputs), 64, sizeof(tagCFG_VIDEO_INPUT_GROUP_INPUT),
                          &kGroupInput}},
                        2};
const GraphShape kGroupList{sizeof(tagCFG_VIDEO_INPUT_GROUP_LIST), false,
                            {PTR(tagCFG_VIDEO_INPUT_GROUP_LIST, pGroups, nMaxGroups, kGroup)}};
const GraphShape kCustomData{sizeof(tagCFG_CLIENT_CUSTOM_DATA), false,
                             {PTR(tagCFG_CLIENT_CUSTOM_DATA, pData, nDataSize, kByte)}};
const GraphShape kSmallPic{sizeof(tagCFG_PICINPIC_SMALLPIC)};
const GraphShape kPipWindow{sizeof(tagCFG_PICINPIC_WINDOW), false,
                            {PTR(tagCFG_PICINPIC_WINDOW, pstuSmallPic, nMaxSmallPic, kSmallPic)}};
const GraphShape kPipPlan{sizeof(tagCFG_PICINPIC_PLAN), false,
                          {PTR(tagCFG_PICINPIC_PLAN, pstuWindows, nMaxWindow, kPipWindow)}};
const GraphShape kPip{sizeof(tagCFG_PICINPIC_INFO), false, {PTR(tagCFG_PICINPIC_INFO, pstuPlans, nMaxPlan, kPipPlan)}};
const GraphShape kEncryptEntry{sizeof(tagCFG_ENCODEENCRYPT_ENTRY)};
const GraphShape kEncrypt{sizeof(tagCFG_ENCODEENCRYPT_INFO), false,
                          {PTR(tagCFG_ENCODEENCRYPT_INFO, pstuEntries, nMaxEntries, kEncryptEntry)}};
const GraphShape kSpiritProperty{sizeof(tagCFG_AUDIOSPIRIT_PROPERTY)};
const GraphShape kSpirit{sizeof(tagCFG_AUDIOSPIRIT_INFO), false,
                         {PTR(tagCFG_AUDIOSPIRIT_INFO, pstuProperty, nPropertyNum, kSpiritProperty)}};
const GraphShape kSilenceEntry{sizeof(tagCFG_AUDIOMATRIXSILENCE_ENTRY)};
const GraphShape kSilence{sizeof(tagCFG_AUDIOMATRIXSILENCE_INFO), false,
                          {PTR(tagCFG_AUDIOMATRIXSILENCE_INFO, pstuEntries, nMaxEntries, kSilenceEntry)}};
const GraphShape kInputSource{sizeof(tagCFG_MATRIX_INPUT_SOURCE)};
const GraphShape kAnalogMatrix{sizeof(tagCFG_ANALOGMATRIX_INFO), false,
                               {PTR(tagCFG_ANALOGMATRIX_INFO, pstuInputSources, nInputSourceCount, kInputSource)}};
const GraphShape kBackup{
    sizeof(tagCFG_RECORDBACKUPRESTORE_INFO), true,
    {GraphPointer{offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, pstuDevices),
                  offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, nMaxDeviceCount), 4, &kRemoteDevice, true}}};
const GraphShape kSpeeds{sizeof(tagCFG_RECORDDOWNLOADSPEED_INFO), true,
                         {PTR(tagCFG_RECORDDOWNLOADSPEED_INFO, pSpeeds, nMaxSpeedCount, kInt32)}};
const GraphShape kCollectionEntry{sizeof(tagCFG_MONITORCOLLECTION_ENTRY), true};
const GraphShape kCollection{
    sizeof(tagCFG_MONITORCOLLECTION_INFO), true,
    {GraphPointer{offsetof(tagCFG_MONITORCOLLECTION_INFO, pstuEntries),
                  offsetof(tagCFG_MONITORCOLLECTION_INFO, nMaxEntries), 4, &kCollectionEntry, true}}};
const GraphShape kSceneWindow{sizeof(tagCFG_SCENE_WINDOW_INFO), false, {},
                              {{offsetof(tagCFG_SCENE_WINDOW_INFO, stuSource) +
                                    offsetof(tagCFG_SCENE_SOURCE_INFO, stuDeviceInfo),
                                1, sizeof(tagCFG_REMOTE_DEVICE_INFO), &kRemoteDevice}}};
const GraphShape kScene{sizeof(tagCFG_COMPOSITE_SCENE_INFO), false,
                        {PTR(tagCFG_COMPOSITE_SCENE_INFO, pstuWindows, nMaxWindows, kSceneWindow)}};
// An entry holds a whole monitor wall (about 7 MB): one at most.
const GraphShape kWallEntry{sizeof(tagCFG_MONITORWALLCOLLECTION_ENTRY), false,
                            {PTR(tagCFG_MONITORWALLCOLLECTION_ENTRY, pstuBlocks, nMaxBlocks, kScene)}, {}, 1};
const GraphShape kWallCollection{sizeof(tagCFG_MONITORWALLCOLLECTION_INFO), false,
                                 {PTR(tagCFG_MONITORWALLCOLLECTION_INFO, pstuEntries, nMaxEntries, kWallEntry)}};

#undef PTR

}  // namespace

const std::vector<GraphRecord>& GraphRecords() {
  static const std::vector<GraphRecord> records = {
      {"PtzPreset", &kPresetList},
      {"PtzAutoMovement", &kMoveList},
      {"CANFilter", &kCanFilterList},
      {"VideoInExposure", &kExposureTable},
      {"RemoteDevice", &kRemoteDevice, true},
      {"VideoInputGroup", &kGroupList},
      {"ClientCustomData", &kCustomData},
      {"PicInPic", &kPip},
      {"EncodeEncrypt", &kEncrypt},
      {"AudioSpirit", &kSpirit},
      {"AudioMatrixSilence", &kSilence},
      {"AnalogMatrix", &kAnalogMatrix},
      {"RecordBackupRestore", &kBackup},
      {"RecordDownloadSpeed", &kSpeeds},
      {"MonitorCollection", &kCollection},
      {"MonitorWallCollection", &kWallCollection},
  };
  return records;
}
