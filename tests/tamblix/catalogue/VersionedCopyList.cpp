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
// `at`: where the record's description puts the field.
#define FIELD(R, path, at) Field{at, WIDTH(R, path), false, 0, AT(R, path), 0}
#define TEXT(R, path, at) Field{at, WIDTH(R, path), true, 0, AT(R, path), 0}
// A field of a nested record or array `outer` that ends at `whole`: copied with it, whole.
#define INNER(R, path, at, outer, whole) \
  Field{at, WIDTH(R, path), false, whole, AT(R, path), AT(R, outer) + WIDTH(R, outer)}
#define INNER_TEXT(R, path, at, outer, whole) \
  Field{at, WIDTH(R, path), true, whole, AT(R, path), AT(R, outer) + WIDTH(R, outer)}
// The nested record T's dwSize at `at`, pinned to its full size `value`.
#define PIN(R, path, T, at, value) Pin{at, value, AT(R, path), static_cast<uint32_t>(sizeof(T))}
#define ENTRY(R, fn, size, first, last) \
  Entry{#R, size, static_cast<uint32_t>(sizeof(R)), COPY(R, fn), first, last, {}, {}}
#define PINS(...) {__VA_ARGS__}
#define ENTRY_WITH(R, fn, size, first, last, pins, array) \
  Entry{#R, size, static_cast<uint32_t>(sizeof(R)), COPY(R, fn), first, last, pins, array}
// An array behind a pointer of R: where the pointer, capacity and count sit, the
// element size, and the same as the code has them.
#define ARRAY(R, pointer, capacity, count, pointerAt, capacityAt, countAt, element, sized, E)           \
  (PointerGroup{pointerAt, capacityAt, countAt, element, sized, AT(R, pointer), AT(R, capacity), AT(R, count), \
                static_cast<uint32_t>(sizeof(E))})

const Entry kSplit[] = {
    ENTRY(SplitConfigRecord, SizedCopySplitConfig, 16, FIELD(SplitConfigRecord, reserved[0], 4),
          FIELD(SplitConfigRecord, workMode, 12)),
    ENTRY(SplitDockRecord, SizedCopySplitDock, 80, FIELD(SplitDockRecord, reserved, 4),
          FIELD(SplitDockRecord, dock, 76)),
    ENTRY(SplitBackgroundRecord, SizedCopySplitBackground, 264, FIELD(SplitBackgroundRecord, enable, 4),
          TEXT(SplitBackgroundRecord, name, 8)),
    ENTRY(SplitBackgroundSetting, SizedCopySplitBackgroundSetting, 24, FIELD(SplitBackgroundSetting, reserved, 4),
          FIELD(SplitBackgroundSetting, name, 16)),
    ENTRY(SplitPlayerQuery, SizedCopySplitPlayerQuery, 20, FIELD(SplitPlayerQuery, reserved[0], 4),
          FIELD(SplitPlayerQuery, window, 16)),
    ENTRY(SplitPlayerRecord, SizedCopySplitPlayer, 8, FIELD(SplitPlayerRecord, player, 4),
          FIELD(SplitPlayerRecord, player, 4)),
    ENTRY(ZOrderEntry, SizedCopyZOrderEntry, 12, FIELD(ZOrderEntry, window, 4), FIELD(ZOrderEntry, zorder, 8)),
    ENTRY(OpenedWindowInfo, SizedCopyOpenedWindowInfo, 140, FIELD(OpenedWindowInfo, window, 4),
          TEXT(OpenedWindowInfo, controlID, 12)),
    ENTRY(SplitOpenWindowsInput, SizedCopySplitOpenWindowsInput, 32, FIELD(SplitOpenWindowsInput, reserved[0], 4),
          FIELD(SplitOpenWindowsInput, directable, 24)),
    ENTRY(SplitWindowRectRecord, SizedCopySplitWindowRect, 28, FIELD(SplitWindowRectRecord, unused, 4),
          FIELD(SplitWindowRectRecord, rect, 12)),
};

const Entry kPlayer[] = {
    ENTRY(PlayerValueIn, SizedCopyPlayerValueIn, 8, FIELD(PlayerValueIn, value, 4), FIELD(PlayerValueIn, value, 4)),
    ENTRY(PlayerPairIn, SizedCopyPlayerPairIn, 12, FIELD(PlayerPairIn, value, 4), FIELD(PlayerPairIn, second, 8)),
    ENTRY(PlayerSpeedIn, SizedCopyPlayerSpeedIn, 12, FIELD(PlayerSpeedIn, value, 4), FIELD(PlayerSpeedIn, speed, 8)),
    ENTRY(PlayerStateOut, SizedCopyPlayerStateOut, 8, FIELD(PlayerStateOut, state, 4),
          FIELD(PlayerStateOut, state, 4)),
    ENTRY(PlayerSpeedOut, SizedCopyPlayerSpeedOut, 8, FIELD(PlayerSpeedOut, speed, 4),
          FIELD(PlayerSpeedOut, speed, 4)),
    ENTRY(PlayerVolumeOut, SizedCopyPlayerVolumeOut, 8, FIELD(PlayerVolumeOut, volume, 4),
          FIELD(PlayerVolumeOut, volume, 4)),
};

const Entry kSources[] = {
    ENTRY(PrepullInput, SizedCopyPrepullInput, 32, FIELD(PrepullInput, reserved[0], 4),
          FIELD(PrepullInput, sources, 24)),
    ENTRY(CompositeOrChannelRecord, SizedCopyCompositeOrChannel, 16, FIELD(CompositeOrChannelRecord, channel, 4),
          FIELD(CompositeOrChannelRecord, composite, 8)),
    ENTRY(WindowNumberRecord, SizedCopyWindowNumber, 12, FIELD(WindowNumberRecord, reserved, 4),
          FIELD(WindowNumberRecord, window, 8)),
    ENTRY(WindowOperationRecord, SizedCopyWindowOperation, 28, FIELD(WindowOperationRecord, reserved, 4),
          FIELD(WindowOperationRecord, point, 24)),
    ENTRY(BackupSourceList, SizedCopyBackupSourceList, 16, FIELD(BackupSourceList, count, 4),
          FIELD(BackupSourceList, sources, 8)),
    ENTRY(WindowSourceNoticeList, SizedCopyWindowSourceNoticeList, 16, FIELD(WindowSourceNoticeList, count, 4),
          FIELD(WindowSourceNoticeList, entries, 8)),
    ENTRY(SplitSourceAttribute, SizedCopySplitSourceAttribute, 612, FIELD(SplitSourceAttribute, reserved, 4),
          FIELD(SplitSourceAttribute, reserved3, 100)),
    ENTRY_WITH(SplitAudioOutput, SizedCopySplitAudioOutput, 32, FIELD(SplitAudioOutput, mode, 4),
               FIELD(SplitAudioOutput, window, 8), {},
               ARRAY(SplitAudioOutput, windows, capacity, count, 16, 24, 28, 4, false, int32_t)),
};

using SourceRecord = WallWindowSourceRecord;
// The source device inside the tour status's window source, and its inputs.
constexpr uint32_t kTourDevice = 16 + 288;
constexpr uint32_t kCodeTourDevice =
    static_cast<uint32_t>(offsetof(SplitTourStatusRecord, source) + offsetof(SourceRecord, deviceInfo));
#define TOUR_DEVICE(member) (kCodeTourDevice + AT(NET_REMOTE_DEVICE, member))

const Entry kWalls[] = {
    ENTRY(WallLockIn, SizedCopyWallLock, 16, FIELD(WallLockIn, channel, 4), FIELD(WallLockIn, reserved, 12)),
    ENTRY(WallLockStatusOut, SizedCopyWallLockStatus, 8, FIELD(WallLockStatusOut, locked, 4),
          FIELD(WallLockStatusOut, locked, 4)),
    ENTRY_WITH(WallSetEnableIn, SizedCopyWallSetEnableIn, 4360, FIELD(WallSetEnableIn, count, 4),
               INNER(WallSetEnableIn, entries[0].enable, 12, entries, 4360),
               {PIN(WallSetEnableIn, entries[0].dwSize, WallEnableEntry, 8, 136)}, {}),
    ENTRY(WallManagerCaps, SizedCopyWallManagerCaps, 20, FIELD(WallManagerCaps, wallCount, 4),
          FIELD(WallManagerCaps, supportCrossDevice, 16)),
    ENTRY(WallTVInfo, SizedCopyWallTVInfo, 20, FIELD(WallTVInfo, channel, 4), FIELD(WallTVInfo, cameraID, 16)),
    ENTRY(WallPowerIn, SizedCopyWallPower, 24, FIELD(WallPowerIn, channel, 4), FIELD(WallPowerIn, output, 16)),
    ENTRY(WallPowerScheduleOut, SizedCopyWallPowerScheduleOut, 1348, FIELD(WallPowerScheduleOut, schedule, 4),
          FIELD(WallPowerScheduleOut, schedule, 4)),
    ENTRY(WallWindowCountOutput, SizedCopyWallWindowCount, 1208, FIELD(WallWindowCountOutput, blockCount, 4),
          FIELD(WallWindowCountOutput, windowCounts, 8)),
    ENTRY_WITH(WallWindowInfoOut, SizedCopyWallWindowInfoOut, 24, Field{}, Field{}, {},
               ARRAY(WallWindowInfoOut, entries, capacity, count, 8, 4, 16, 544, false, WallWindowInfoEntry)),
    ENTRY_WITH(SplitTourStatusRecord, SizedCopySplitTourStatus, 1064, FIELD(SplitTourStatusRecord, window, 4),
               INNER(SplitTourStatusRecord, source.interval, 16 + 1040, source, 16 + 1048),
               PINS(PIN(SplitTourStatusRecord, source, SourceRecord, 16, 1048),
                    (Pin{kTourDevice, 736, kCodeTourDevice, static_cast<uint32_t>(sizeof(NET_REMOTE_DEVICE))})),
               (PointerGroup{kTourDevice + 200, kTourDevice + 192, kTourDevice + 196, 6996, true,
                             TOUR_DEVICE(pstuVideoInputs), TOUR_DEVICE(nMaxVideoInputs),
                             TOUR_DEVICE(nRetVideoInputs), static_cast<uint32_t>(sizeof(NET_REMOTE_VIDEO_INPUT))})),
    ENTRY_WITH(WallAddIn, SizedCopyWallAddIn, 432, INNER_TEXT(WallAddIn, wall.name, 12, wall, 432),
               INNER_TEXT(WallAddIn, wall.desc, 172, wall, 432), {PIN(WallAddIn, wall.dwSize, MonitorWallRecord, 8, 424)},
               {}),
    ENTRY(WallAddOut, SizedCopyWallAddOut, 8, FIELD(WallAddOut, channel, 4), FIELD(WallAddOut, channel, 4)),
    ENTRY(WallPowerScheduleIn, SizedCopyWallPowerSchedule, 1360, FIELD(WallPowerScheduleIn, channel, 4),
          FIELD(WallPowerScheduleIn, schedule, 16)),
    ENTRY(WallGetEnableIn, SizedCopyWallGetEnableIn, 4104, FIELD(WallGetEnableIn, nameCount, 4),
          INNER_TEXT(WallGetEnableIn, names[31], 8 + 31 * 128, names, 4104)),
    ENTRY_WITH(WallGetEnableOut, SizedCopyWallGetEnableOut, 4360, FIELD(WallGetEnableOut, count, 4),
               INNER_TEXT(WallGetEnableOut, entries[0].name, 16, entries, 4360),
               {PIN(WallGetEnableOut, entries[0].dwSize, WallEnableEntry, 8, 136)}, {}),
    ENTRY(WallCompositeCapsIn, SizedCopyWallCompositeCapsIn, 1040, FIELD(WallCompositeCapsIn, channelCount, 4),
          FIELD(WallCompositeCapsIn, layoutColumns, 1036)),
    ENTRY(WallCompositeCapsOut, SizedCopyWallCompositeCapsOut, 268, FIELD(WallCompositeCapsOut, modeCount, 4),
          FIELD(WallCompositeCapsOut, maxFreeWindows, 264)),
};

const Entry kWallCollections[] = {
    ENTRY(CollectionScheduleEntry, SizedCopyCollectionScheduleEntry, 1412, TEXT(CollectionScheduleEntry, name, 4),
          FIELD(CollectionScheduleEntry, schedule, 68)),
    ENTRY_WITH(CollectionScheduleSetIn, SizedCopyCollectionScheduleSetIn, 90380,
               FIELD(CollectionScheduleSetIn, count, 4), FIELD(CollectionScheduleSetIn, channel, 90376),
               {PIN(CollectionScheduleSetIn, entries[0].dwSize, CollectionScheduleEntry, 8, 1412)}, {}),
    ENTRY(CollectionScheduleGetIn, SizedCopyCollectionScheduleGetIn, 4112, FIELD(CollectionScheduleGetIn, all, 4),
          FIELD(CollectionScheduleGetIn, channel, 4108)),
    ENTRY_WITH(CollectionScheduleGetOut, SizedCopyCollectionScheduleGetOut, 90376,
               FIELD(CollectionScheduleGetOut, count, 4),
               INNER(CollectionScheduleGetOut, entries[0].schedule, 76, entries, 90376),
               {PIN(CollectionScheduleGetOut, entries[0].dwSize, CollectionScheduleEntry, 8, 1412)}, {}),
    ENTRY(WallChannelIn, SizedCopyWallChannelIn, 8, FIELD(WallChannelIn, channel, 4), FIELD(WallChannelIn, channel, 4)),
    ENTRY(WallTourControlIn, SizedCopyWallTourControlIn, 12, FIELD(WallTourControlIn, channel, 4),
          FIELD(WallTourControlIn, action, 8)),
    ENTRY(WallCollectionIn, SizedCopyWallCollectionIn, 16, FIELD(WallCollectionIn, channel, 4),
          FIELD(WallCollectionIn, name, 8)),
    ENTRY(WallCollectionSaveIn, SizedCopyWallCollectionSaveIn, 24, FIELD(WallCollectionSaveIn, channel, 4),
          FIELD(WallCollectionSaveIn, controlID, 16)),
    ENTRY(WallCollectionRenameIn, SizedCopyWallCollectionRenameIn, 24, FIELD(WallCollectionRenameIn, channel, 4),
          FIELD(WallCollectionRenameIn, newName, 16)),
    ENTRY(WallInstanceOut, SizedCopyWallInstanceOut, 8, FIELD(WallInstanceOut, object, 4),
          FIELD(WallInstanceOut, object, 4)),
    ENTRY_WITH(WallTourStatusRecord, SizedCopyWallTourStatus, 4180, FIELD(WallTourStatusRecord, state, 4),
               INNER_TEXT(WallTourStatusRecord, info.name, 8 + 4108, info, 4180),
               {PIN(WallTourStatusRecord, info.dwSize, WallTourStatusInfo, 8, 4172)}, {}),
    ENTRY(WallSaveCollectionIn, SizedCopyWallSaveCollectionIn, 32, FIELD(WallSaveCollectionIn, channel, 4),
          FIELD(WallSaveCollectionIn, type, 28)),
    ENTRY(WallCollectionControlIDIn, SizedCopyWallCollectionControlID, 208, FIELD(WallCollectionControlIDIn, channel, 4),
          TEXT(WallCollectionControlIDIn, controlID, 200)),
};

const Entry kWallDisplays[] = {
    ENTRY(WallSignalInput, SizedCopyWallSignalInput, 32, FIELD(WallSignalInput, channel, 4),
          FIELD(WallSignalInput, index, 24)),
    ENTRY(WallVsyncIn, SizedCopyWallVsyncIn, 72, FIELD(WallVsyncIn, channel, 4), TEXT(WallVsyncIn, compositeID, 8)),
    ENTRY(WallAutoAdjustIn, SizedCopyWallAutoAdjustIn, 32, FIELD(WallAutoAdjustIn, channel, 4),
          FIELD(WallAutoAdjustIn, outputCount, 24)),
    ENTRY(WallBackLightIn, SizedCopyWallBackLightIn, 24, FIELD(WallBackLightIn, channel, 4),
          FIELD(WallBackLightIn, mode, 20)),
    ENTRY(WallAttributeIn, SizedCopyWallAttributeIn, 280, FIELD(WallAttributeIn, channel, 4),
          FIELD(WallAttributeIn, pairs, 24)),
    ENTRY_WITH(WallAttributeCapsOut, SizedCopyWallAttributeCapsOut, 48,
               INNER(WallAttributeCapsOut, caps.types[0], 8, caps, 48),
               INNER(WallAttributeCapsOut, caps.types[4].mask, 44, caps, 48),
               {PIN(WallAttributeCapsOut, caps.dwSize, WallAttributeCaps, 4, 44)}, {}),
    ENTRY(WallDisplayModeGetIn, SizedCopyWallDisplayModeGetIn, 24, FIELD(WallDisplayModeGetIn, channel, 4),
          FIELD(WallDisplayModeGetIn, output, 16)),
    ENTRY(WallDisplayModeSetIn, SizedCopyWallDisplayModeSetIn, 24, FIELD(WallDisplayModeSetIn, channel, 4),
          FIELD(WallDisplayModeSetIn, mode, 20)),
    ENTRY(WallBackgroundColorIn, SizedCopyWallBackgroundColorIn, 40, FIELD(WallBackgroundColorIn, channel, 4),
          FIELD(WallBackgroundColorIn, window, 24)),
    ENTRY(WallBackgroundColorOut, SizedCopyWallBackgroundColorOut, 36, FIELD(WallBackgroundColorOut, screen, 4),
          FIELD(WallBackgroundColorOut, window, 20)),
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
    ENTRY(OA, SizedCopyAddVideoSynopsisOutput, 24, FIELD(OA, pnTaskID, 8), FIELD(OA, nTaskIDNum, 16)),
    ENTRY(IP, SizedCopyPauseVideoSynopsisInput, 24, FIELD(IP, nReserved, 4), FIELD(IP, nTaskIDNum, 16)),
    ENTRY(IR, SizedCopyRemoveVideoSynopsisInput, 32, FIELD(IR, pnTaskID, 8), FIELD(IR, emRemoveType, 24)),
    ENTRY(TC, SizedCopyVideoSynopsisTaskCondition, 8, FIELD(TC, nTaskID, 4), FIELD(TC, nTaskID, 4)),
    ENTRY(IFT, SizedCopyFindVideoSynopsisTaskInput, 24, FIELD(IFT, nReserved, 4), FIELD(IFT, pstuCondition, 16)),
    ENTRY(OFT, SizedCopyFindVideoSynopsisTaskOutput, 20, FIELD(OFT, nTotalCount, 4), FIELD(OFT, nMaxCount, 16)),
    ENTRY(IFO, SizedCopyFindVideoSynopsisObjectInput, 24, FIELD(IFO, nReserved, 4), FIELD(IFO, pstuCondition, 16)),
    ENTRY(OFO, SizedCopyFindVideoSynopsisObjectOutput, 12, FIELD(OFO, nTotalCount, 4), FIELD(OFO, nFoundCount, 8)),
    ENTRY(ISF, SizedCopyAddStorageFileInfoInput, 16, FIELD(ISF, nPathNum, 4), FIELD(ISF, pstuPaths, 8)),
    ENTRY(OAP, SizedCopyAddVideoSynopsisPreTaskOutput, 24, FIELD(OAP, pnTaskID, 8), FIELD(OAP, nTaskIDNum, 16)),
    ENTRY(OAI, SizedCopyAddVideoSynopsisInfoOutput, 12, FIELD(OAI, nFiltID, 4), FIELD(OAI, nTime, 8)),
    ENTRY(OAC, SizedCopyAddVideoSynopsisPreTaskByChannelOutput, 24, FIELD(OAC, nMaxTaskIDNum, 4),
          FIELD(OAC, pnTaskID, 16)),
    ENTRY(IGS, SizedCopyGetVideoSynopsisStateInput, 8, FIELD(IGS, nTaskID, 4), FIELD(IGS, nTaskID, 4)),
    ENTRY(OGS, SizedCopyGetVideoSynopsisStateOutput, 12, FIELD(OGS, nProgress, 4), FIELD(OGS, emState, 8)),
    ENTRY(OSH, SizedCopyStartFindVideoSynopsisHistoryOutput, 12, FIELD(OSH, nToken, 4), FIELD(OSH, nTotalCount, 8)),
    ENTRY(IDH, SizedCopyDoFindVideoSynopsisHistoryInput, 16, FIELD(IDH, nToken, 4), FIELD(IDH, nCount, 12)),
    ENTRY(ODH, SizedCopyDoFindVideoSynopsisHistoryOutput, 24, FIELD(ODH, nMaxCount, 4), FIELD(ODH, pstuRecords, 16)),
    ENTRY(ISH, SizedCopyStopFindVideoSynopsisHistoryInput, 8, FIELD(ISH, nToken, 4), FIELD(ISH, nToken, 4)),
    ENTRY(ILB, SizedCopyListBucketInput, 12, FIELD(ILB, nOffset, 4), FIELD(ILB, nCount, 8)),
    ENTRY(OLB, SizedCopyListBucketOutput, 32, FIELD(OLB, nTotal, 4), FIELD(OLB, nMaxCount, 24)),
    ENTRY(OLF, SizedCopyListBucketFileOutput, 32, FIELD(OLF, nTotal, 4), FIELD(OLF, nMaxCount, 24)),
    ENTRY(TB, SizedCopyVideoSynopsisTimeBlock, 2660, FIELD(TB, value, 4), FIELD(TB, value2, 2656)),
    ENTRY(PP, SizedCopyVideoSynopsisPathPair, 532, FIELD(PP, value, 4), FIELD(PP, szSecond, 272)),
    ENTRY(PT, SizedCopyVideoSynopsisPathTime, 340, TEXT(PT, szPath, 4), FIELD(PT, values[4], 336)),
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
