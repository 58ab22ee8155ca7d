/*
 * Lays out as data how caller records reach further records: where each pointer and its count sit,
 * what shape the elements have and how many may be made. A shape refers to other shapes by
 * address, either behind a pointer or as records held in place, so shapes nest into trees and the
 * inner ones have to be defined before the outer ones. GraphRecords ties configuration names to
 * the outermost shapes and is the way to reach them from outside. Nothing here allocates caller
 * arrays or calls a converter.
 */
#include "CallerGraphs.h"

#include <type_traits>

#include "convert/camera/CameraRecords.h"
#include "convert/device/NetworkServices.h"
#include "convert/device/RemoteDevice.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/media/MediaRecords.h"
#include "convert/output/OutputRecords.h"
#include "convert/ptz/PtzRecords.h"
#include "convert/access/AccessRecords.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/analysesetup/CapsRecords.h"
#include "convert/analysesetup/SetupRecords.h"
#include "convert/analysesetup/SnapshotRecords.h"
#include "convert/diagnosis/DiagnosisRecords.h"
#include "convert/feature/FeatureRecords.h"
#include "convert/network/MulticastRecords.h"
#include "convert/storage/StorageRecords.h"
#include "convert/tracker/TrackerRecords.h"
#include "convert/videotalk/VideoTalkRecords.h"

namespace {

// Offsets and the count's width are computed from the record's declaration, so they follow when a
// member moves or a count changes its type. The shape is kept by address, so elem has to be a
// named shape that lives as long as the table.
#define PTR(R, p, c, elem) GraphPointer{offsetof(R, p), offsetof(R, c), sizeof(R::c), &(elem)}

// The last value is the most elements an array of this shape may get. An element is one byte here,
// so the count beside the pointer is a length in bytes, up to 300.
const GraphShape kByte{1, false, {}, {}, 300};
// Up to 8 values, which is 32 bytes. The count beside such a pointer is in values, not bytes.
const GraphShape kInt32{4, false, {}, {}, 8};
// A size alone is enough for a record with no pointers to describe; the other fields keep the
// defaults of GraphShape.
const GraphShape kPreset{sizeof(tagCFG_PTZ_PRESET)};
// The count named here is nMaxCount, the capacity, because that is the number that has to agree
// with the array's real length.
const GraphShape kPresetList{sizeof(tagCFG_PTZ_PRESET_LIST), false,
                             {PTR(tagCFG_PTZ_PRESET_LIST, pPresets, nMaxCount, kPreset)}};
const GraphShape kMoveChannel{sizeof(tagCFG_PTZ_AUTO_MOVE_CHANNEL)};
const GraphShape kMoveList{sizeof(tagCFG_PTZ_AUTO_MOVE_LIST), false,
                           {PTR(tagCFG_PTZ_AUTO_MOVE_LIST, pChannels, nMaxChannels, kMoveChannel)}};
// The length comes from nPidCount, in values: a count of 3 goes with an array of 12 bytes.
const GraphShape kCanFilter{sizeof(tagCFG_CAN_FILTER), false, {PTR(tagCFG_CAN_FILTER, pPids, nPidCount, kInt32)}};
// The filters lie inside the list and not behind a pointer, so they are given by offset, number
// and stride: filter i starts at the offset of stuFilters plus i times the size of a filter. Each
// of the 16 has its own pPids, and a number that is too small would leave the later pointers
// undescribed.
const GraphShape kCanFilterList{sizeof(tagCFG_CAN_FILTER_LIST), false, {},
                                {{offsetof(tagCFG_CAN_FILTER_LIST, stuFilters), 16, sizeof(tagCFG_CAN_FILTER),
                                  &kCanFilter}}};
const GraphShape kExposure{sizeof(tagCFG_VIDEO_IN_EXPOSURE)};
const GraphShape kExposureTable{sizeof(tagCFG_VIDEO_IN_EXPOSURE_TABLE), false,
                                {PTR(tagCFG_VIDEO_IN_EXPOSURE_TABLE, pExposures, nMaxCount, kExposure)}};
const GraphShape kVideoInput{sizeof(tagCFG_REMOTE_DEVICE_VIDEO_INPUT)};
// Serves as a top-level record and also inside group inputs, scene windows, backup devices and
// analysis sources, so a change here reaches all of them.
const GraphShape kRemoteDevice{sizeof(tagCFG_REMOTE_DEVICE_INFO), true,
                               {PTR(tagCFG_REMOTE_DEVICE_INFO, pVideoInputs, nMaxVideoInputs, kVideoInput)}};
// A single record held in place is written as an array of length 1. Without this entry the
// pVideoInputs pointer inside the device would not be described.
const GraphShape kGroupInput{sizeof(tagCFG_VIDEO_INPUT_GROUP_INPUT), false, {},
                             {{offsetof(tagCFG_VIDEO_INPUT_GROUP_INPUT, stuDeviceInfo), 1,
                               sizeof(tagCFG_REMOTE_DEVICE_INFO), &kRemoteDevice}}};
// The limit of 2 groups keeps the tree small: each group holds 64 inputs in place, each with its
// own device, so 2 groups already have 128 pVideoInputs pointers.
const GraphShape kGroup{sizeof(tagCFG_VIDEO_INPUT_GROUP), false, {},
                        {{offsetof(tagCFG_VIDEO_INPUT_GROUP, stuInputs), 64, sizeof(tagCFG_VIDEO_INPUT_GROUP_INPUT),
                          &kGroupInput}},
                        2};
const GraphShape kGroupList{sizeof(tagCFG_VIDEO_INPUT_GROUP_LIST), false,
                            {PTR(tagCFG_VIDEO_INPUT_GROUP_LIST, pGroups, nMaxGroups, kGroup)}};
// nDataSize is a length in bytes, which is why the element is kByte.
const GraphShape kCustomData{sizeof(tagCFG_CLIENT_CUSTOM_DATA), false,
                             {PTR(tagCFG_CLIENT_CUSTOM_DATA, pData, nDataSize, kByte)}};
const GraphShape kSmallPic{sizeof(tagCFG_PICINPIC_SMALLPIC)};
const GraphShape kPipWindow{sizeof(tagCFG_PICINPIC_WINDOW), false,
                            {PTR(tagCFG_PICINPIC_WINDOW, pstuSmallPic, nMaxSmallPic, kSmallPic)}};
const GraphShape kPipPlan{sizeof(tagCFG_PICINPIC_PLAN), false,
                          {PTR(tagCFG_PICINPIC_PLAN, pstuWindows, nMaxWindow, kPipWindow)}};
// Plans, windows and small pictures are three levels of arrays, each with its own capacity: 2
// plans of 3 windows need 6 separate small-picture arrays.
const GraphShape kPip{sizeof(tagCFG_PICINPIC_INFO), false, {PTR(tagCFG_PICINPIC_INFO, pstuPlans, nMaxPlan, kPipPlan)}};
const GraphShape kEncryptEntry{sizeof(tagCFG_ENCODEENCRYPT_ENTRY)};
const GraphShape kEncrypt{sizeof(tagCFG_ENCODEENCRYPT_INFO), false,
                          {PTR(tagCFG_ENCODEENCRYPT_INFO, pstuEntries, nMaxEntries, kEncryptEntry)}};
const GraphShape kSpiritProperty{sizeof(tagCFG_AUDIOSPIRIT_PROPERTY)};
// The length is taken from nPropertyNum, and for the analog matrix below from nInputSourceCount,
// so that one field has to agree with the size of the array.
const GraphShape kSpirit{sizeof(tagCFG_AUDIOSPIRIT_INFO), false,
                         {PTR(tagCFG_AUDIOSPIRIT_INFO, pstuProperty, nPropertyNum, kSpiritProperty)}};
const GraphShape kSilenceEntry{sizeof(tagCFG_AUDIOMATRIXSILENCE_ENTRY)};
const GraphShape kSilence{sizeof(tagCFG_AUDIOMATRIXSILENCE_INFO), false,
                          {PTR(tagCFG_AUDIOMATRIXSILENCE_INFO, pstuEntries, nMaxEntries, kSilenceEntry)}};
const GraphShape kInputSource{sizeof(tagCFG_MATRIX_INPUT_SOURCE)};
const GraphShape kAnalogMatrix{sizeof(tagCFG_ANALOGMATRIX_INFO), false,
                               {PTR(tagCFG_ANALOGMATRIX_INFO, pstuInputSources, nInputSourceCount, kInputSource)}};
// Written out because PTR cannot set the last field. That true goes with elements whose own shape
// has its flag set, here kRemoteDevice; the monitor collection and the multicast lists do the
// same. The count's width is typed by hand as 4 and has to match nMaxDeviceCount.
const GraphShape kBackup{
    sizeof(tagCFG_RECORDBACKUPRESTORE_INFO), true,
    {GraphPointer{offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, pstuDevices),
                  offsetof(tagCFG_RECORDBACKUPRESTORE_INFO, nMaxDeviceCount), 4, &kRemoteDevice, true}}};
// The record has two counts: nMaxSpeedCount says how many values fit, and CountedPointer adds the
// place of nSpeedCount, so that the second count can be told apart from the capacity.
const GraphShape kSpeeds{sizeof(tagCFG_RECORDDOWNLOADSPEED_INFO), true,
                         {CountedPointer(PTR(tagCFG_RECORDDOWNLOADSPEED_INFO, pSpeeds, nMaxSpeedCount, kInt32),
                                         offsetof(tagCFG_RECORDDOWNLOADSPEED_INFO, nSpeedCount))}};
// The flag here and the true that ends the pointer in kCollection belong together; change both or
// neither.
const GraphShape kCollectionEntry{sizeof(tagCFG_MONITORCOLLECTION_ENTRY), true};
const GraphShape kCollection{
    sizeof(tagCFG_MONITORCOLLECTION_INFO), true,
    {GraphPointer{offsetof(tagCFG_MONITORCOLLECTION_INFO, pstuEntries),
                  offsetof(tagCFG_MONITORCOLLECTION_INFO, nMaxEntries), 4, &kCollectionEntry, true}}};
// The device sits two structures deep, so its offset is the sum of two: that of stuSource in the
// window and that of stuDeviceInfo in the source. Only the device is described, as it holds the
// pointer.
const GraphShape kSceneWindow{sizeof(tagCFG_SCENE_WINDOW_INFO), false, {},
                              {{offsetof(tagCFG_SCENE_WINDOW_INFO, stuSource) +
                                    offsetof(tagCFG_SCENE_SOURCE_INFO, stuDeviceInfo),
                                1, sizeof(tagCFG_REMOTE_DEVICE_INFO), &kRemoteDevice}}};
const GraphShape kScene{sizeof(tagCFG_COMPOSITE_SCENE_INFO), false,
                        {PTR(tagCFG_COMPOSITE_SCENE_INFO, pstuWindows, nMaxWindows, kSceneWindow)}};
// An entry holds a whole monitor wall (about 7 MB): one at most.
const GraphShape kWallEntry{sizeof(tagCFG_MONITORWALLCOLLECTION_ENTRY), false,
                            {PTR(tagCFG_MONITORWALLCOLLECTION_ENTRY, pstuBlocks, nMaxBlocks, kScene)}, {}, 1};
// The deepest tree of the monitor shapes: entries point to scenes, scenes to windows, each window
// holds a device in place, and the device points to its video inputs.
const GraphShape kWallCollection{sizeof(tagCFG_MONITORWALLCOLLECTION_INFO), false,
                                 {PTR(tagCFG_MONITORWALLCOLLECTION_INFO, pstuEntries, nMaxEntries, kWallEntry)}};

const GraphShape kDevListEntry{sizeof(tagCFG_DEVLIST_ENTRY), false, {}, {}, 300};
const GraphShape kDevList{sizeof(tagCFG_DEVLIST_INFO), false,
                          {PTR(tagCFG_DEVLIST_INFO, pstuDevList, nMaxCount, kDevListEntry)}};
const GraphShape kShortcutEntry{sizeof(tagCFG_SHORTCUTCALL_ENTRY), false, {}, {}, 300};
const GraphShape kShortcut{sizeof(tagCFG_SHORTCUTCALL_INFO), false,
                           {PTR(tagCFG_SHORTCUTCALL_INFO, pShortcutCallInfo, nMaxNum, kShortcutEntry)}};
const GraphShape kAlarmProfile{sizeof(tagCFG_ALARMIN_PROFILE), false,
                               {PTR(tagCFG_ALARMIN_PROFILE, pnAlarmInChannels, nAlarmInChannels, kInt32)}};
// The 8 profiles are part of the record, each with its own channel array of up to 8 values, so at
// most 64 values in 8 arrays.
const GraphShape kCommGlobal{sizeof(tagCFG_COMMGLOBAL_INFO), false, {},
                             {{offsetof(tagCFG_COMMGLOBAL_INFO, stuProfiles), 8, sizeof(tagCFG_ALARMIN_PROFILE),
                               &kAlarmProfile}}};
const GraphShape kOpenDoorDetail{sizeof(tagCFG_OPENDOOR_DETAIL), false, {}, {}, 8};
const GraphShape kOpenDoorGroup{sizeof(tagCFG_OPENDOORGROUP_GROUP), false,
                                {PTR(tagCFG_OPENDOORGROUP_GROUP, pstuExternal, nMaxExternal, kOpenDoorDetail)}};
// Four groups in place, each pointing to at most 8 details, give up to 32 details in 4 separate
// arrays.
const GraphShape kOpenDoor{sizeof(tagCFG_OPENDOORGROUP_INFO), false, {},
                           {{offsetof(tagCFG_OPENDOORGROUP_INFO, stuGroup), 4, sizeof(tagCFG_OPENDOORGROUP_GROUP),
                             &kOpenDoorGroup}}};
// The pack steps through the entries by entry 0's dwSize.
const GraphShape kMulticastEntry{sizeof(tagCFG_MULTICAST_ENTRY_INFO), true, {}, {}, 4};
const GraphShape kMulticastList{
    sizeof(tagCFG_MULTICAST_PACK_LIST), false,
    {GraphPointer{offsetof(tagCFG_MULTICAST_PACK_LIST, pEntries), offsetof(tagCFG_MULTICAST_PACK_LIST, nCount), 4,
                  &kMulticastEntry, true}}};
// Four lists of at most 4 entries each, the same limit per list as in the Multicast driver of
// CallerArrays.cpp.
const GraphShape kMulticast{sizeof(tagCFG_MULTICAST_PACK_INFO), true, {},
                            {{offsetof(tagCFG_MULTICAST_PACK_INFO, stuLists), 4, sizeof(tagCFG_MULTICAST_PACK_LIST),
                              &kMulticastList}}};
// The limit belongs to the element's shape and not to the pointer, so a byte array that should
// stay at 8 needs a shape apart from kByte with its 300.
const GraphShape kMemberBytes{1, false, {}, {}, 8};
const GraphShape kStorageGroup{sizeof(tagCFG_STORAGEDEVGROUP_INFO), false,
                               {PTR(tagCFG_STORAGEDEVGROUP_INFO, pbyMembers, nBufSize, kMemberBytes)}};
const GraphShape kStoragePoint{sizeof(tagCFG_RECORDSTORAGEPOINT_INFO)};
const GraphShape kStoragePoints{sizeof(tagCFG_RECORDSTORAGEPOINT_LIST), true,
                                {PTR(tagCFG_RECORDSTORAGEPOINT_LIST, pInfos, nMaxChannel, kStoragePoint)}};
const GraphShape kCalibrateEntry{sizeof(tagCFG_CALIBRATEMATRIX_ENTRY_INFO), false, {}, {}, 4};
const GraphShape kCalibrate{sizeof(tagCFG_CALIBRATEMATRIX_LIST), false,
                            {PTR(tagCFG_CALIBRATEMATRIX_LIST, pEntries, nMaxCount, kCalibrateEntry)}};
// One channel's week: 7 days of 2 sections.
const GraphShape kChannelWeek{14 * sizeof(TimeSectionRecord), false, {}, {}, 2};
// nMaxChannel counts channels although the pointer is to single sections. With kChannelWeek as the
// element, 2 channels give 28 sections; with one section as the element they would give only 2,
// far too few for the stated capacity.
const GraphShape kStorageLimitEntry{
    sizeof(tagCFG_REMOTESTORAGELIMIT_ENTRY), false,
    {CountedPointer(PTR(tagCFG_REMOTESTORAGELIMIT_ENTRY, pstuTimeSection, nMaxChannel, kChannelWeek),
                    offsetof(tagCFG_REMOTESTORAGELIMIT_ENTRY, nChannelNum))}};
// Each of the 16 entries held in place has its own section array and its own pair of counts.
const GraphShape kStorageLimit{sizeof(tagCFG_REMOTESTORAGELIMIT_INFO), false, {},
                               {{offsetof(tagCFG_REMOTESTORAGELIMIT_INFO, stuEntries), 16,
                                 sizeof(tagCFG_REMOTESTORAGELIMIT_ENTRY), &kStorageLimitEntry}}};
// Same element size as kInt32, but with a limit of 4 instead of 8.
const GraphShape kCombinationValues{4, false, {}, {}, 4};
const GraphShape kFreeWindow{sizeof(tagCFG_FREECOMBINATION_WINDOW), false,
                             {PTR(tagCFG_FREECOMBINATION_WINDOW, pnCombination, nMaxCount, kCombinationValues)}};
const GraphShape kFreeMode{sizeof(tagCFG_FREECOMBINATION_MODE), false,
                           {PTR(tagCFG_FREECOMBINATION_MODE, pstuWindows, nMaxWindow, kFreeWindow)}};
// GraphRecords marks this name as taking several records, so the tree of modes, windows and values
// can occur once for each record passed.
const GraphShape kFree{sizeof(tagCFG_FREECOMBINATION_INFO), false,
                       {PTR(tagCFG_FREECOMBINATION_INFO, pstuModes, nMaxMode, kFreeMode)}};

// A detection of a diagnosis profile: there or not, no count beside it.
#define ONE(R, p) GraphPointer{offsetof(R, p), 0, 0, &Single<std::remove_pointer<decltype(R::p)>::type>()}
// Gives one shape for each T, built on first use. As a function's static it keeps its address for
// the rest of the program, which ONE relies on when it stores that address. The limit of 1 fits a
// pointer to a single record.
template <typename T>
const GraphShape& Single() {
  static const GraphShape shape{sizeof(T), false, {}, {}, 1};
  return shape;
}
// Each of the 20 pointers is listed by name with the size of its own type, so their order in the
// record does not matter here, unlike in DiagnosisProfiles of CallerArrays.cpp. A count offset and
// width of 0 stand for having no count. A detection added to the record needs a line here too.
const GraphShape kDiagProfile{
    sizeof(DiagnosisProfile), false,
    {ONE(DiagnosisProfile, pDither), ONE(DiagnosisProfile, pStriation), ONE(DiagnosisProfile, pLoss),
     ONE(DiagnosisProfile, pCover), ONE(DiagnosisProfile, pFrozen), ONE(DiagnosisProfile, pBrightness),
     ONE(DiagnosisProfile, pContrast), ONE(DiagnosisProfile, pUnbalance), ONE(DiagnosisProfile, pNoise),
     ONE(DiagnosisProfile, pBlur), ONE(DiagnosisProfile, pSceneChange), ONE(DiagnosisProfile, pVideoDelay),
     ONE(DiagnosisProfile, pPTZMoving), ONE(DiagnosisProfile, pBlackAndWhite), ONE(DiagnosisProfile, pDramaticChange),
     ONE(DiagnosisProfile, pAvailability), ONE(DiagnosisProfile, pSnowflake), ONE(DiagnosisProfile, pAlgorithmType),
     ONE(DiagnosisProfile, pFlickering), ONE(DiagnosisProfile, pLossFrame)}};
const GraphShape kDiagVideoInput{sizeof(DiagnosisVideoInput), false, {}, {}, 2};
const GraphShape kDiagDevice{sizeof(DiagnosisRemoteDevice), false,
                             {PTR(DiagnosisRemoteDevice, pVideoInputs, nMaxVideoInputs, kDiagVideoInput)}};
// The device is held in place, so the source has no count for it; the array is one level further
// down, at pVideoInputs.
const GraphShape kDiagSource{sizeof(DiagnosisSource), false, {},
                             {{offsetof(DiagnosisSource, stuDeviceInfo), 1, sizeof(DiagnosisRemoteDevice), &kDiagDevice}},
                             2};
// With limits of 2 for tasks, sources and video inputs, a task list reaches at most 2 * 2 * 2 = 8
// inputs. The real projects hold the same shape in place.
const GraphShape kDiagTask{sizeof(DiagnosisTask), false, {PTR(DiagnosisTask, pSources, nMaxSources, kDiagSource)}, {},
                           2};
const GraphShape kDiagProjectTask{sizeof(DiagnosisProjectTask)};
const GraphShape kDiagProject{sizeof(DiagnosisProject), false,
                              {PTR(DiagnosisProject, pTasks, nMaxTasks, kDiagProjectTask)}, {}, 2};
const GraphShape kDiagGlobal{sizeof(DiagnosisGlobal)};
const GraphShape kDiagRealProject{sizeof(DiagnosisRealProject), false, {},
                                  {{offsetof(DiagnosisRealProject, stuTask), 1, sizeof(DiagnosisTask), &kDiagTask}}, 2};
// The same DiagnosisList carries different element types, and its pElements does not tell which.
// Each configuration name therefore needs a shape of its own, and a wrong pairing would give
// arrays of the wrong element size. nCount is the capacity, as in ListOf of CallerArrays.cpp.
const GraphShape kDiagProfiles{sizeof(DiagnosisList), false, {PTR(DiagnosisList, pElements, nCount, kDiagProfile)}};
const GraphShape kDiagTasks{sizeof(DiagnosisList), false, {PTR(DiagnosisList, pElements, nCount, kDiagTask)}};
const GraphShape kDiagProjects{sizeof(DiagnosisList), false, {PTR(DiagnosisList, pElements, nCount, kDiagProject)}};
const GraphShape kDiagGlobals{sizeof(DiagnosisList), false, {PTR(DiagnosisList, pElements, nCount, kDiagGlobal)}};
// Real projects come in a list type of their own, so the offsets are taken from
// DiagnosisRealProjectList and not from DiagnosisList.
const GraphShape kDiagRealProjects{sizeof(DiagnosisRealProjectList), false,
                                   {PTR(DiagnosisRealProjectList, pElements, nCount, kDiagRealProject)}};

#undef ONE

using tamblix::analysesetup::AnalyseCalibrateListInfo;
using tamblix::analysesetup::AnalyseGlobalInfo;
using tamblix::analysesetup::AnalyseSceneInfo;
const GraphShape kAnalyseCalibrateEntry{sizeof(tamblix::analysesetup::AnalyseCalibrateInfo), false, {}, {}, 4};
// nMaxEntries is the capacity, at most 4 here, and nEntryNum the second count, handled as for the
// download speeds.
const GraphShape kAnalyseCalibrate{sizeof(AnalyseCalibrateListInfo), false,
                                   {CountedPointer(PTR(AnalyseCalibrateListInfo, pEntries, nMaxEntries,
                                                       kAnalyseCalibrateEntry),
                                                   offsetof(AnalyseCalibrateListInfo, nEntryNum))}};
const GraphShape kTimePeriod{sizeof(tamblix::analysesetup::AnalyseTimePeriodInfo), false, {}, {}, 5};
const GraphShape kCalibrateGroup{sizeof(tamblix::analysesetup::CalibrateAreaGroupInfo), false, {}, {}, 3};
// Each scene has its own pDetectRegionEnables, separate from the member of the same name in
// AnalyseGlobalInfo, so both need describing.
const GraphShape kAnalyseScene{sizeof(AnalyseSceneInfo), false,
                               {PTR(AnalyseSceneInfo, pDetectRegionEnables, nDetectRegionCapacity, kInt32)}};
// A channel is about 6 MB: one record, or up to three for the remote form.
const GraphShape kAnalyseGlobal{sizeof(AnalyseGlobalInfo),
                                false,
                                {PTR(AnalyseGlobalInfo, pTimePeriods, nTimePeriodCapacity, kTimePeriod),
                                 PTR(AnalyseGlobalInfo, pCalibrateGroups, nCalibrateGroupCapacity, kCalibrateGroup),
                                 PTR(AnalyseGlobalInfo, pDetectRegionEnables, nDetectRegionCapacity, kInt32)},
                                {{offsetof(AnalyseGlobalInfo, stuScenes), tamblix::analysesetup::kMaxScenes,
                                  sizeof(AnalyseSceneInfo), &kAnalyseScene}},
                                1};
using tamblix::analysesetup::RuleGroupInfo;
using tamblix::analysesetup::VideoInAnalyseRuleElement;
using tamblix::analysesetup::VideoInAnalyseRuleInfo;
// A group's rule buffer in bytes; a few hundred never hold a whole rule.
const GraphShape kRuleGroup{sizeof(RuleGroupInfo), false, {PTR(RuleGroupInfo, pRuleBuf, nRuleBufLen, kByte)}};
// Holds no pointers directly. They are all inside the global part and the rule groups, both held
// in place, so leaving out either entry would leave its pointers undescribed.
const GraphShape kTemplateElement{
    sizeof(VideoInAnalyseRuleElement), false, {},
    {{offsetof(VideoInAnalyseRuleElement, stuGlobal), 1, sizeof(AnalyseGlobalInfo), &kAnalyseGlobal},
     {offsetof(VideoInAnalyseRuleElement, stuRuleGroups), tamblix::analysesetup::kMaxRuleGroups,
      sizeof(RuleGroupInfo), &kRuleGroup}},
    1};
using tamblix::analysesetup::TrafficFlowStatConfig;
const GraphShape kFlowStatLane{sizeof(tamblix::analysesetup::TrafficFlowStatLaneInfo), false, {}, {}, 2};
// Only the extra lanes lie behind a pointer, at most 2 of them, with nMaxExLanes as their
// capacity.
const GraphShape kFlowStat{sizeof(TrafficFlowStatConfig), false,
                           {PTR(TrafficFlowStatConfig, pstuExLanes, nMaxExLanes, kFlowStatLane)}};
// The capability records (tens of MB) pass no pointers, but the plain
// fuzzing's buffers are too small to get past their size check.
const GraphShape kAnalyseCaps{sizeof(tamblix::analysesetup::AnalyseCapsInfo), false, {}, {}, 1};
const GraphShape kAnalyseCapsEx{sizeof(tamblix::analysesetup::AnalyseCapsExInfo), false, {}, {}, 1};
// Described only for the device held in place, whose video inputs are a caller array.
const GraphShape kAnalyseSource{sizeof(tamblix::analysesetup::VideoAnalyseSourceInfo), false, {},
                                {{offsetof(tamblix::analysesetup::VideoAnalyseSourceInfo, stuDeviceInfo), 1,
                                  sizeof(tagCFG_REMOTE_DEVICE_INFO), &kRemoteDevice}}};
// The outermost record again has no pointer of its own: elements, their global parts, scenes and
// rule groups are nested in place before the first pointer is met. The limit is one record.
const GraphShape kTemplate{sizeof(VideoInAnalyseRuleInfo), false, {},
                           {{offsetof(VideoInAnalyseRuleInfo, stuElements), tamblix::analysesetup::kMaxTemplateElements,
                             sizeof(VideoInAnalyseRuleElement), &kTemplateElement}},
                           1};
// "TrafficSnapshotNew" comes in two forms told apart by the buffer's size:
// the list of caller records and the eight-record block (too big for the
// plain fuzzing's buffers).
using tamblix::analysesetup::TrafficSnapshotListInfo;
const GraphShape kSnapshot{sizeof(tamblix::analysesetup::TrafficSnapshotInfo), false, {}, {}, 2};
// The form that points to its snapshots, at most 2 of them; nCapacity is the number that fit.
const GraphShape kSnapshotList{sizeof(TrafficSnapshotListInfo), false,
                               {PTR(TrafficSnapshotListInfo, pstuSnapshots, nCapacity, kSnapshot)}};
// The form that has its records inside, so there is no pointer to describe and the shape only
// supplies the size.
const GraphShape kSnapshotBlock{sizeof(tamblix::analysesetup::TrafficSnapshotNewInfo), false, {}, {}, 1};
#undef PTR

}  // namespace

// The vector is built on the first call and lives until the program ends, so the reference stays
// valid. It stores the addresses of shapes and copies none. A true in a row marks a name that may
// be given several records in a row, such as StorageDevGroup. A name is not a unique key:
// TrafficSnapshotNew has two rows, one for each form, and a search that stops at the first would
// never reach the block. Different names may also share one shape, as both VideoDiagnosisTask rows
// do.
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
      {"DevList", &kDevList},
      {"ShortcutCall", &kShortcut},
      {"CommGlobal", &kCommGlobal},
      {"OpenDoorGroup", &kOpenDoor},
      {"Multicast", &kMulticast},
      {"StorageDevGroup", &kStorageGroup, true},
      {"RecordStoragePoint", &kStoragePoints},
      {"CalibrateMatrix", &kCalibrate},
      {"RemoteStorageLimit", &kStorageLimit},
      {"FreeCombination", &kFree, true},
      {"VideoDiagnosisProfile", &kDiagProfiles},
      {"VideoDiagnosisTask", &kDiagTasks},
      {"VideoDiagnosisTask.x", &kDiagTasks},
      {"VideoDiagnosisProject", &kDiagProjects},
      {"VideoDiagnosisGlobal", &kDiagGlobals},
      {"VideoDiagnosisRealProject", &kDiagRealProjects},
      {"VideoAnalyseCalibrate", &kAnalyseCalibrate},
      {"VideoAnalyseGlobal", &kAnalyseGlobal},
      {"RemoteVideoAnalyseGlobal", &kAnalyseGlobal, true},
      {"VideoInAnalyseRule", &kTemplate},
      {"TrafficFlowStat", &kFlowStat},
      {"devVideoAnalyse.getCaps", &kAnalyseCaps},
      {"devVideoAnalyse.getCapsEx", &kAnalyseCapsEx},
      {"VideoAnalyseSource", &kAnalyseSource},
      {"TrafficSnapshotNew", &kSnapshotList},
      {"TrafficSnapshotNew", &kSnapshotBlock},
  };
  return records;
}
