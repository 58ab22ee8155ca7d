#include "VersionedCopyList.h"

#include "protocol/catalogue/MonitorWall.h"
#include "protocol/catalogue/SplitOsd.h"
#include "protocol/catalogue/SplitPlayer.h"
#include "protocol/catalogue/SplitScreen.h"
#include "protocol/catalogue/SplitSource.h"
#include "protocol/catalogue/VideoSynopsis.h"
#include "protocol/catalogue/WallCollection.h"
#include "protocol/catalogue/WallDisplay.h"
#include "protocol/catalogue/WallScene.h"

namespace copylist {
namespace {

#define COPY(R, fn) [](const void* s, void* d) { fn(static_cast<const R*>(s), static_cast<R*>(d)); }
#define AT(R, path) static_cast<uint32_t>(offsetof(R, path))
#define WIDTH(R, path) static_cast<uint32_t>(sizeof(static_cast<R*>(nullptr)->path))
#define FIELD(R, path) Field{AT(R, path), WIDTH(R, path), false}
#define TEXT(R, path) Field{AT(R, path), WIDTH(R, path), true}
// A field of a nested record or array `outer`: copied with it, whole.
#define INNER(R, path, outer) Field{AT(R, path), WIDTH(R, path), false, AT(R, outer) + WIDTH(R, outer)}
#define INNER_TEXT(R, path, outer) Field{AT(R, path), WIDTH(R, path), true, AT(R, outer) + WIDTH(R, outer)}
#define PIN(R, path, T) Pin{AT(R, path), static_cast<uint32_t>(sizeof(T))}
#define ENTRY(R, fn, first, last) Entry{#R, static_cast<uint32_t>(sizeof(R)), COPY(R, fn), first, last, {}, {}}
#define PINS(...) {__VA_ARGS__}
#define ENTRY_WITH(R, fn, first, last, pins, array) \
  Entry{#R, static_cast<uint32_t>(sizeof(R)), COPY(R, fn), first, last, pins, array}

const Entry kSplit[] = {
    ENTRY(SplitConfigRecord, SizedCopySplitConfig, FIELD(SplitConfigRecord, reserved[0]),
          FIELD(SplitConfigRecord, workMode)),
    ENTRY(SplitDockRecord, SizedCopySplitDock, FIELD(SplitDockRecord, reserved), FIELD(SplitDockRecord, dock)),
    ENTRY(SplitBackgroundRecord, SizedCopySplitBackground, FIELD(SplitBackgroundRecord, enable),
          TEXT(SplitBackgroundRecord, name)),
    ENTRY(SplitBackgroundSetting, SizedCopySplitBackgroundSetting, FIELD(SplitBackgroundSetting, reserved),
          FIELD(SplitBackgroundSetting, name)),
    ENTRY(SplitPlayerQuery, SizedCopySplitPlayerQuery, FIELD(SplitPlayerQuery, reserved[0]),
          FIELD(SplitPlayerQuery, window)),
    ENTRY(SplitPlayerRecord, SizedCopySplitPlayer, FIELD(SplitPlayerRecord, player), FIELD(SplitPlayerRecord, player)),
    ENTRY(ZOrderEntry, SizedCopyZOrderEntry, FIELD(ZOrderEntry, window), FIELD(ZOrderEntry, zorder)),
    ENTRY(OpenedWindowInfo, SizedCopyOpenedWindowInfo, FIELD(OpenedWindowInfo, window),
          TEXT(OpenedWindowInfo, controlID)),
    ENTRY(SplitOpenWindowsInput, SizedCopySplitOpenWindowsInput, FIELD(SplitOpenWindowsInput, reserved[0]),
          FIELD(SplitOpenWindowsInput, directable)),
    ENTRY(SplitWindowRectRecord, SizedCopySplitWindowRect, FIELD(SplitWindowRectRecord, unused),
          FIELD(SplitWindowRectRecord, rect)),
};

const Entry kPlayer[] = {
    ENTRY(PlayerValueIn, SizedCopyPlayerValueIn, FIELD(PlayerValueIn, value), FIELD(PlayerValueIn, value)),
    ENTRY(PlayerPairIn, SizedCopyPlayerPairIn, FIELD(PlayerPairIn, value), FIELD(PlayerPairIn, second)),
    ENTRY(PlayerSpeedIn, SizedCopyPlayerSpeedIn, FIELD(PlayerSpeedIn, value), FIELD(PlayerSpeedIn, speed)),
    ENTRY(PlayerStateOut, SizedCopyPlayerStateOut, FIELD(PlayerStateOut, state), FIELD(PlayerStateOut, state)),
    ENTRY(PlayerSpeedOut, SizedCopyPlayerSpeedOut, FIELD(PlayerSpeedOut, speed), FIELD(PlayerSpeedOut, speed)),
    ENTRY(PlayerVolumeOut, SizedCopyPlayerVolumeOut, FIELD(PlayerVolumeOut, volume), FIELD(PlayerVolumeOut, volume)),
};

const Entry kSources[] = {
    ENTRY(PrepullInput, SizedCopyPrepullInput, FIELD(PrepullInput, reserved[0]), FIELD(PrepullInput, sources)),
    ENTRY(MultiWindowSourceRecord, SizedCopyMultiWindowSource, FIELD(MultiWindowSourceRecord, channel),
          FIELD(MultiWindowSourceRecord, count)),
    ENTRY(CompositeOrChannelRecord, SizedCopyCompositeOrChannel, FIELD(CompositeOrChannelRecord, channel),
          FIELD(CompositeOrChannelRecord, composite)),
    ENTRY(WindowNumberRecord, SizedCopyWindowNumber, FIELD(WindowNumberRecord, reserved),
          FIELD(WindowNumberRecord, window)),
    ENTRY(WindowOperationRecord, SizedCopyWindowOperation, FIELD(WindowOperationRecord, reserved),
          FIELD(WindowOperationRecord, point)),
    ENTRY(BackupSourceList, SizedCopyBackupSourceList, FIELD(BackupSourceList, count),
          FIELD(BackupSourceList, sources)),
    ENTRY(WindowSourceNoticeList, SizedCopyWindowSourceNoticeList, FIELD(WindowSourceNoticeList, count),
          FIELD(WindowSourceNoticeList, entries)),
    ENTRY(SplitSourceAttribute, SizedCopySplitSourceAttribute, FIELD(SplitSourceAttribute, reserved),
          FIELD(SplitSourceAttribute, reserved3)),
    ENTRY_WITH(SplitAudioOutput, SizedCopySplitAudioOutput, FIELD(SplitAudioOutput, mode),
               FIELD(SplitAudioOutput, window), {},
               (PointerGroup{AT(SplitAudioOutput, windows), AT(SplitAudioOutput, capacity),
                             AT(SplitAudioOutput, count), 4, false})),
};

using SourceRecord = WallWindowSourceRecord;
constexpr uint32_t kTourDevice =
    static_cast<uint32_t>(offsetof(SplitTourStatusRecord, source) + offsetof(SourceRecord, deviceInfo));

const Entry kWalls[] = {
    ENTRY(WallLockIn, SizedCopyWallLock, FIELD(WallLockIn, channel), FIELD(WallLockIn, reserved)),
    ENTRY(WallLockStatusOut, SizedCopyWallLockStatus, FIELD(WallLockStatusOut, locked),
          FIELD(WallLockStatusOut, locked)),
    ENTRY_WITH(WallSetEnableIn, SizedCopyWallSetEnableIn, FIELD(WallSetEnableIn, count),
               INNER(WallSetEnableIn, entries[0].enable, entries), {PIN(WallSetEnableIn, entries[0].dwSize, WallEnableEntry)},
               {}),
    ENTRY(WallManagerCaps, SizedCopyWallManagerCaps, FIELD(WallManagerCaps, wallCount),
          FIELD(WallManagerCaps, supportCrossDevice)),
    ENTRY(WallTVInfo, SizedCopyWallTVInfo, FIELD(WallTVInfo, channel), FIELD(WallTVInfo, cameraID)),
    ENTRY(WallPowerIn, SizedCopyWallPower, FIELD(WallPowerIn, channel), FIELD(WallPowerIn, output)),
    ENTRY(WallPowerScheduleOut, SizedCopyWallPowerScheduleOut, FIELD(WallPowerScheduleOut, schedule),
          FIELD(WallPowerScheduleOut, schedule)),
    ENTRY(WallWindowCountOutput, SizedCopyWallWindowCount, FIELD(WallWindowCountOutput, blockCount),
          FIELD(WallWindowCountOutput, windowCounts)),
    ENTRY_WITH(WallWindowInfoOut, SizedCopyWallWindowInfoOut, Field{}, Field{}, {},
               (PointerGroup{AT(WallWindowInfoOut, entries), AT(WallWindowInfoOut, capacity),
                             AT(WallWindowInfoOut, count), static_cast<uint32_t>(sizeof(WallWindowInfoEntry)),
                             false})),
    ENTRY_WITH(SplitTourStatusRecord, SizedCopySplitTourStatus, FIELD(SplitTourStatusRecord, window),
               INNER(SplitTourStatusRecord, source.interval, source),
               PINS(Pin{AT(SplitTourStatusRecord, source), static_cast<uint32_t>(sizeof(SourceRecord))},
                    Pin{kTourDevice, static_cast<uint32_t>(sizeof(NET_REMOTE_DEVICE))}),
               (PointerGroup{kTourDevice + AT(NET_REMOTE_DEVICE, pstuVideoInputs),
                             kTourDevice + AT(NET_REMOTE_DEVICE, nMaxVideoInputs),
                             kTourDevice + AT(NET_REMOTE_DEVICE, nRetVideoInputs),
                             static_cast<uint32_t>(sizeof(NET_REMOTE_VIDEO_INPUT)), true})),
    ENTRY_WITH(WallAddIn, SizedCopyWallAddIn, INNER_TEXT(WallAddIn, wall.name, wall), INNER_TEXT(WallAddIn, wall.desc, wall),
               {PIN(WallAddIn, wall.dwSize, MonitorWallRecord)}, {}),
    ENTRY(WallAddOut, SizedCopyWallAddOut, FIELD(WallAddOut, channel), FIELD(WallAddOut, channel)),
    ENTRY(WallPowerScheduleIn, SizedCopyWallPowerSchedule, FIELD(WallPowerScheduleIn, channel),
          FIELD(WallPowerScheduleIn, schedule)),
    ENTRY(WallGetEnableIn, SizedCopyWallGetEnableIn, FIELD(WallGetEnableIn, nameCount),
          INNER_TEXT(WallGetEnableIn, names[31], names)),
    ENTRY_WITH(WallGetEnableOut, SizedCopyWallGetEnableOut, FIELD(WallGetEnableOut, count),
               INNER_TEXT(WallGetEnableOut, entries[0].name, entries),
               {PIN(WallGetEnableOut, entries[0].dwSize, WallEnableEntry)}, {}),
    ENTRY(WallCompositeCapsIn, SizedCopyWallCompositeCapsIn, FIELD(WallCompositeCapsIn, channelCount),
          FIELD(WallCompositeCapsIn, layoutColumns)),
    ENTRY(WallCompositeCapsOut, SizedCopyWallCompositeCapsOut, FIELD(WallCompositeCapsOut, modeCount),
          FIELD(WallCompositeCapsOut, maxFreeWindows)),
};

const Entry kWallCollections[] = {
    ENTRY(CollectionScheduleEntry, SizedCopyCollectionScheduleEntry, TEXT(CollectionScheduleEntry, name),
          FIELD(CollectionScheduleEntry, schedule)),
    ENTRY_WITH(CollectionScheduleSetIn, SizedCopyCollectionScheduleSetIn, FIELD(CollectionScheduleSetIn, count),
               FIELD(CollectionScheduleSetIn, channel),
               {PIN(CollectionScheduleSetIn, entries[0].dwSize, CollectionScheduleEntry)}, {}),
    ENTRY(CollectionScheduleGetIn, SizedCopyCollectionScheduleGetIn, FIELD(CollectionScheduleGetIn, all),
          FIELD(CollectionScheduleGetIn, channel)),
    ENTRY_WITH(CollectionScheduleGetOut, SizedCopyCollectionScheduleGetOut, FIELD(CollectionScheduleGetOut, count),
               INNER(CollectionScheduleGetOut, entries[0].schedule, entries),
               {PIN(CollectionScheduleGetOut, entries[0].dwSize, CollectionScheduleEntry)}, {}),
    ENTRY(WallChannelIn, SizedCopyWallChannelIn, FIELD(WallChannelIn, channel), FIELD(WallChannelIn, channel)),
    ENTRY(WallTourControlIn, SizedCopyWallTourControlIn, FIELD(WallTourControlIn, channel),
          FIELD(WallTourControlIn, action)),
    ENTRY(WallCollectionIn, SizedCopyWallCollectionIn, FIELD(WallCollectionIn, channel),
          FIELD(WallCollectionIn, name)),
    ENTRY(WallCollectionSaveIn, SizedCopyWallCollectionSaveIn, FIELD(WallCollectionSaveIn, channel),
          FIELD(WallCollectionSaveIn, controlID)),
    ENTRY(WallCollectionRenameIn, SizedCopyWallCollectionRenameIn, FIELD(WallCollectionRenameIn, channel),
          FIELD(WallCollectionRenameIn, newName)),
    ENTRY(WallInstanceOut, SizedCopyWallInstanceOut, FIELD(WallInstanceOut, object), FIELD(WallInstanceOut, object)),
    ENTRY_WITH(WallTourStatusRecord, SizedCopyWallTourStatus, FIELD(WallTourStatusRecord, state),
               INNER_TEXT(WallTourStatusRecord, info.name, info),
               {PIN(WallTourStatusRecord, info.dwSize, WallTourStatusInfo)}, {}),
    ENTRY(WallSaveCollectionIn, SizedCopyWallSaveCollectionIn, FIELD(WallSaveCollectionIn, channel),
          FIELD(WallSaveCollectionIn, type)),
    ENTRY(WallCollectionControlIDIn, SizedCopyWallCollectionControlID, FIELD(WallCollectionControlIDIn, channel),
          TEXT(WallCollectionControlIDIn, controlID)),
};

const Entry kWallDisplays[] = {
    ENTRY(WallSignalInput, SizedCopyWallSignalInput, FIELD(WallSignalInput, channel), FIELD(WallSignalInput, index)),
    ENTRY(WallVsyncIn, SizedCopyWallVsyncIn, FIELD(WallVsyncIn, channel), TEXT(WallVsyncIn, compositeID)),
    ENTRY(WallAutoAdjustIn, SizedCopyWallAutoAdjustIn, FIELD(WallAutoAdjustIn, channel),
          FIELD(WallAutoAdjustIn, outputCount)),
    ENTRY(WallBackLightIn, SizedCopyWallBackLightIn, FIELD(WallBackLightIn, channel), FIELD(WallBackLightIn, mode)),
    ENTRY(WallAttributeIn, SizedCopyWallAttributeIn, FIELD(WallAttributeIn, channel), FIELD(WallAttributeIn, pairs)),
    ENTRY_WITH(WallAttributeCapsOut, SizedCopyWallAttributeCapsOut, INNER(WallAttributeCapsOut, caps.types[0], caps),
               INNER(WallAttributeCapsOut, caps.types[4].mask, caps),
               {PIN(WallAttributeCapsOut, caps.dwSize, WallAttributeCaps)}, {}),
    ENTRY(WallDisplayModeGetIn, SizedCopyWallDisplayModeGetIn, FIELD(WallDisplayModeGetIn, channel),
          FIELD(WallDisplayModeGetIn, output)),
    ENTRY(WallDisplayModeSetIn, SizedCopyWallDisplayModeSetIn, FIELD(WallDisplayModeSetIn, channel),
          FIELD(WallDisplayModeSetIn, mode)),
    ENTRY(WallBackgroundColorIn, SizedCopyWallBackgroundColorIn, FIELD(WallBackgroundColorIn, channel),
          FIELD(WallBackgroundColorIn, window)),
    ENTRY(WallBackgroundColorOut, SizedCopyWallBackgroundColorOut, FIELD(WallBackgroundColorOut, screen),
          FIELD(WallBackgroundColorOut, window)),
};

using OA = NET_OUT_ADD_VIDEOSYNOPSIS;
using IP = NET_IN_PAUSE_VIDEOSYNOPSIS;
using IR = NET_IN_REMOVE_VIDEOSYNOPSIS;
using TC = NET_VIDEOSYNOPSIS_TASK_CONDITION;
using IFT = NET_IN_FIND_VIDEOSYNOPSIS_TASK;
using OFT = NET_OUT_FIND_VIDEOSYNOPSIS_TASK;
using IFO = NET_IN_FIND_VIDEOSYNOPSIS_OBJECT;
using OFO = NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT;
using ISF = NET_IN_ADD_STORAGE_FILE_INFO;
using OAP = NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK;
using OAI = NET_OUT_ADD_VIDEOSYNOPSIS_INFO;
using OAC = NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL;
using IGS = NET_IN_GET_VIDEOSYNOPSIS_STATE;
using OGS = NET_OUT_GET_VIDEOSYNOPSIS_STATE;
using OSH = NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY;
using IDH = NET_IN_DO_FIND_VIDEOSYNOPSIS_HISTORY;
using ODH = NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY;
using ISH = NET_IN_STOP_FIND_VIDEOSYNOPSIS_HISTORY;
using ILB = NET_IN_LIST_BUCKET;
using OLB = NET_OUT_LIST_BUCKET;
using OLF = NET_OUT_LIST_BUCKET_FILE;
using TB = VideoSynopsisTimeBlockRecord;
using PP = VideoSynopsisPathPairRecord;
using PT = VideoSynopsisPathTimeRecord;

const Entry kSynopsis[] = {
    ENTRY(OA, SizedCopyAddVideoSynopsisOutput, FIELD(OA, pnTaskID), FIELD(OA, nTaskIDNum)),
    ENTRY(IP, SizedCopyPauseVideoSynopsisInput, FIELD(IP, nReserved), FIELD(IP, nTaskIDNum)),
    ENTRY(IR, SizedCopyRemoveVideoSynopsisInput, FIELD(IR, pnTaskID), FIELD(IR, emRemoveType)),
    ENTRY(TC, SizedCopyVideoSynopsisTaskCondition, FIELD(TC, nTaskID), FIELD(TC, nTaskID)),
    ENTRY(IFT, SizedCopyFindVideoSynopsisTaskInput, FIELD(IFT, nReserved), FIELD(IFT, pstuCondition)),
    ENTRY(OFT, SizedCopyFindVideoSynopsisTaskOutput, FIELD(OFT, nTotalCount), FIELD(OFT, nMaxCount)),
    ENTRY(IFO, SizedCopyFindVideoSynopsisObjectInput, FIELD(IFO, nReserved), FIELD(IFO, pstuCondition)),
    ENTRY(OFO, SizedCopyFindVideoSynopsisObjectOutput, FIELD(OFO, nTotalCount), FIELD(OFO, nFoundCount)),
    ENTRY(ISF, SizedCopyAddStorageFileInfoInput, FIELD(ISF, nPathNum), FIELD(ISF, pstuPaths)),
    ENTRY(OAP, SizedCopyAddVideoSynopsisPreTaskOutput, FIELD(OAP, pnTaskID), FIELD(OAP, nTaskIDNum)),
    ENTRY(OAI, SizedCopyAddVideoSynopsisInfoOutput, FIELD(OAI, nFiltID), FIELD(OAI, nTime)),
    ENTRY(OAC, SizedCopyAddVideoSynopsisPreTaskByChannelOutput, FIELD(OAC, nMaxTaskIDNum), FIELD(OAC, pnTaskID)),
    ENTRY(IGS, SizedCopyGetVideoSynopsisStateInput, FIELD(IGS, nTaskID), FIELD(IGS, nTaskID)),
    ENTRY(OGS, SizedCopyGetVideoSynopsisStateOutput, FIELD(OGS, nProgress), FIELD(OGS, emState)),
    ENTRY(OSH, SizedCopyStartFindVideoSynopsisHistoryOutput, FIELD(OSH, nToken), FIELD(OSH, nTotalCount)),
    ENTRY(IDH, SizedCopyDoFindVideoSynopsisHistoryInput, FIELD(IDH, nToken), FIELD(IDH, nCount)),
    ENTRY(ODH, SizedCopyDoFindVideoSynopsisHistoryOutput, FIELD(ODH, nMaxCount), FIELD(ODH, pstuRecords)),
    ENTRY(ISH, SizedCopyStopFindVideoSynopsisHistoryInput, FIELD(ISH, nToken), FIELD(ISH, nToken)),
    ENTRY(ILB, SizedCopyListBucketInput, FIELD(ILB, nOffset), FIELD(ILB, nCount)),
    ENTRY(OLB, SizedCopyListBucketOutput, FIELD(OLB, nTotal), FIELD(OLB, nMaxCount)),
    ENTRY(OLF, SizedCopyListBucketFileOutput, FIELD(OLF, nTotal), FIELD(OLF, nMaxCount)),
    ENTRY(TB, SizedCopyVideoSynopsisTimeBlock, FIELD(TB, value), FIELD(TB, value2)),
    ENTRY(PP, SizedCopyVideoSynopsisPathPair, FIELD(PP, value), FIELD(PP, szSecond)),
    ENTRY(PT, SizedCopyVideoSynopsisPathTime, TEXT(PT, szPath), FIELD(PT, values[4])),
};

#define FAMILY(name, entries) Family{name, entries, sizeof(entries) / sizeof((entries)[0])}

}  // namespace

const Family kFamilies[] = {FAMILY("split screens", kSplit),
                            FAMILY("players", kPlayer),
                            FAMILY("window sources", kSources),
                            FAMILY("walls", kWalls),
                            FAMILY("wall collections and schedules", kWallCollections),
                            FAMILY("wall displays", kWallDisplays),
                            FAMILY("video synopsis", kSynopsis)};
const size_t kFamilyCount = sizeof(kFamilies) / sizeof(kFamilies[0]);

}  // namespace copylist
