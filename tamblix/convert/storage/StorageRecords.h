// Records of the storage family: disk tanks, RAID, storage groups, record
// storage points and network stores. Byte layout shared with the program and
// the device library.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- "HardDiskTank" ----
struct tagCFG_HARDDISK_ENTRY {
  int32_t nChannel;
  int32_t nCapacity;
  uint8_t byStatus;
  uint8_t byUsedStatus;
  uint8_t byHotBack;
  // Fills the group of single-byte fields up to 4 bytes, so szRaidName starts at offset 12 and
  // nTank falls on 172, a multiple of 4, with no hidden padding.
  uint8_t reserved;
  char szRaidName[128];
  char szType[32];
  int32_t nTank;
  int32_t nRemainSpace;
};
static_assert(sizeof(tagCFG_HARDDISK_ENTRY) == 180, "hard disk layout");
struct tagCFG_HARDDISKTANK_ENTRY {
  char szName[128];
  int32_t nHardDiskNum;
  tagCFG_HARDDISK_ENTRY stuHardDisks[32];
};
// 128 + 4 + 32 * 180 = 5892, so a disk entry that grows by 4 bytes would make each tank 128 bytes
// longer and shift the tanks after it.
static_assert(sizeof(tagCFG_HARDDISKTANK_ENTRY) == 5892, "disk tank layout");
struct tagCFG_HARDDISKTANK_INFO {
  int32_t nTankNum;
  tagCFG_HARDDISKTANK_ENTRY stuTanks[16];
};
// 4 + 16 * 5892 = 94276. The disks lie inline, so a record takes about 92 KB even with one tank in
// use.
static_assert(sizeof(tagCFG_HARDDISKTANK_INFO) == 94276, "HardDiskTank layout");

// ---- "RaidGroup" ----
struct tagCFG_RAIDGROUP_ENTRY {
  char szName[128];
  uint8_t byType;
  uint8_t byStatus;  // the first state value
  uint8_t byStatusNum;
  uint8_t reserved;
  // A fixed block of 1024 bytes, which keeps nMemberNum at offset 1156 however many slots are
  // used.
  int32_t nMember[256];
  int32_t nMemberNum;
  int32_t nCapacity;
  int32_t nTank;
  int32_t nRemainSpace;
  uint8_t byStatusList[16];
};
static_assert(sizeof(tagCFG_RAIDGROUP_ENTRY) == 1188, "RAID group entry layout");
struct tagCFG_RAIDGROUP_INFO {
  int32_t nRaidNum;
  tagCFG_RAIDGROUP_ENTRY stuRaids[16];
};
static_assert(sizeof(tagCFG_RAIDGROUP_INFO) == 19012, "RaidGroup layout");

// ---- "Raid" (size-prefixed) ----
struct tagCFG_RAID_INFO {
  uint32_t dwSize;  // 8396
  char szName[64];
  int32_t nLevel;
  int32_t nMemberNum;
  // Each name has a fixed slot of 260 bytes: member i starts at 76 + i * 260, so member 2 is at
  // 596.
  char szMembers[32][260];
};
static_assert(sizeof(tagCFG_RAID_INFO) == 8396, "Raid layout");

// ---- "StorageGroup" (size-prefixed, with size-prefixed channel entries) ----
struct tagCFG_STORAGEGROUP_CHANNEL_ENTRY {
  uint32_t dwSize;  // 40
  int32_t nMaxPictures;
  char szPath[32];
};
struct tagCFG_STORAGEGROUP_INFO {
  uint32_t dwSize;  // 42780
  char szName[64];
  char szMemo[128];
  int32_t nFileHoldTime;
  int32_t bOverWrite;
  char szRecordPathRule[260];
  char szPicturePathRule[260];
  // The array spans 1024 * 40 = 40960 bytes from offset 724. Its full length is part of the
  // layout, so nChannelCount stays at 41684 however few entries are filled.
  tagCFG_STORAGEGROUP_CHANNEL_ENTRY stuChannels[1024];
  int32_t nChannelCount;
  char szCustomName[64];
  char szSubDevices[16][64];
  int32_t nSubDeviceCount;
};
static_assert(sizeof(tagCFG_STORAGEGROUP_INFO) == 42780, "StorageGroup layout");
// Checks the point after the channel array as well, since the total size alone would not show two
// changes that cancel each other out.
static_assert(offsetof(tagCFG_STORAGEGROUP_INFO, nChannelCount) == 41684, "StorageGroup layout");

// ---- "RecordToGroup" ----
struct tagCFG_RECORDTOGROUP_INFO {
  int32_t nChannel;
  int32_t bEnable;
  char szGroupName[32];
  int32_t nIndex;
};
static_assert(sizeof(tagCFG_RECORDTOGROUP_INFO) == 44, "RecordToGroup layout");

// ---- "StorageDevGroup": members in a caller-owned byte buffer ----
struct tagCFG_STORAGEDEVGROUP_INFO {
  char szName[32];
  // A pointer makes the record's size depend on the build: 44 bytes with 4-byte pointers, 56 with
  // 8-byte ones, so no single size figure holds for it.
  uint8_t* pbyMembers;
  int32_t nBufSize;
  int32_t nMemberNum;
  int32_t nIndex;
};

// ---- "StoragePoolGroup" ----
struct tagCFG_STORAGEPOOLGROUP_ENTRY {
  char szName[128];
  int32_t nMemberNum;
  char szMembers[16][128];
  int32_t nUsed;
  int32_t nCapacity;
  int32_t nStatus;
  int32_t nTank;
};
struct tagCFG_STORAGEPOOLGROUP_INFO {
  int32_t nCount;
  tagCFG_STORAGEPOOLGROUP_ENTRY stuPools[16];
};
// An entry is 128 + 4 + 16 * 128 + 4 * 4 = 2196 bytes, and 4 + 16 * 2196 = 35140.
static_assert(sizeof(tagCFG_STORAGEPOOLGROUP_INFO) == 35140, "StoragePoolGroup layout");

// ---- "StoragePositionGroup" ----
struct tagCFG_STORAGEPOSITIONGROUP_ENTRY {
  char szName[128];
  char szStoragePoolName[128];
  int32_t nUsed;
  int32_t nCapacity;
  uint8_t byStatus;
  uint8_t reserved[3];
};
struct tagCFG_STORAGEPOSITIONGROUP_INFO {
  int32_t nCount;
  tagCFG_STORAGEPOSITIONGROUP_ENTRY stuPositions[16];
};
static_assert(sizeof(tagCFG_STORAGEPOSITIONGROUP_INFO) == 4292, "StoragePositionGroup layout");

// ---- "RecordStoragePoint" ----
#pragma pack(push, 1)
struct tagCFG_RECORDSTORAGEPOINT_ENTRY {
  // Entry 0's value is also the distance between entries when the converter copies a caller's
  // record; 0 there stands for 796. Each entry's own value limits which of its fields are copied.
  uint32_t dwSize;  // 796
  // Index into the converter's table of 13 kind names. Packing skips an entry whose value is
  // outside 0 to 12.
  int32_t emStoragePointType;
  int8_t nLocal;
  char szRealtimeCompress[256];
  char szRedundant[256];
  char szRemote[256];
  // Fills offsets 777 to 779 so that bAutoSync starts at 780. The converter's field table holds
  // these offsets as plain numbers and leaves these bytes out, so a field added here must be added
  // there too.
  uint8_t reserved[3];
  int32_t bAutoSync;
  uint32_t nAutoSyncRange;
  int32_t bLocalForEmergency;
  uint32_t nCompressBefore;
};
#pragma pack(pop)
static_assert(sizeof(tagCFG_RECORDSTORAGEPOINT_ENTRY) == 796, "storage point entry layout");
static_assert(offsetof(tagCFG_RECORDSTORAGEPOINT_ENTRY, bAutoSync) == 780, "storage point entry layout");
struct tagCFG_RECORDSTORAGEPOINT_INFO {
  // The converter uses at most 32 entries, and fewer when the caller's buffer is too short to hold
  // that many at its stride.
  int32_t nCount;
  tagCFG_RECORDSTORAGEPOINT_ENTRY stuEntries[32];
};
static_assert(sizeof(tagCFG_RECORDSTORAGEPOINT_INFO) == 25476, "RecordStoragePoint layout");
struct tagCFG_RECORDSTORAGEPOINT_LIST {
  // The converter caps this at the header's own size. A value that ends before the end of pInfos
  // makes it treat the pointer as null, so part of an address is never used.
  uint32_t dwSize;
  int32_t nMaxChannel;  // capacity (parse) or channels to pack
  // The smaller of the table's size and nMaxChannel: 8 channels in the reply with room for 4 give
  // 4. Packing does not read this field but goes by nMaxChannel alone.
  int32_t nRetChannel;  // channels filled by the parse
  // Array owned by the caller with room for nMaxChannel records. The parse writes straight into
  // it, and returns 0 if it is null while nMaxChannel is positive.
  tagCFG_RECORDSTORAGEPOINT_INFO* pInfos;
};

// ---- "NAS" ----
#include "protocol/TimeSchedule.h"
#include "protocol/ParamConvert.h"
struct tagCFG_NAS_LEGACY_INFO {
  int32_t bEnable;
  int32_t nVersion;
  int32_t nProtocol;
  char szAddress[256];
  int32_t nPort;
  char szUserName[64];
  char szPassword[64];
  char szDirectory[256];
  int32_t nFileLen;
  int32_t nInterval;
  // 256 * 7 * 2 = 3584 sections of 28 bytes make 100352 of the record's 101020 bytes, so a change
  // to TimeSectionRecord shows up in the assertion below.
  TimeSectionRecord stuChnTime[256][7][2];
  int32_t nChnTimeCount;
};
static_assert(sizeof(tagCFG_NAS_LEGACY_INFO) == 101020, "NAS legacy layout");
struct tagCFG_NAS_ENTRY {
  int32_t bEnable;
  char szName[128];
  int32_t emProtocol;
  char szAddress[256];
  int32_t nPort;
  char szUserName[64];
  char szPassword[64];
  char szDirectory[128];
  int32_t emCharEncoding;
  uint32_t nTimeOut;
  uint32_t nStreamID;
  int32_t stuUpdateTime[7];  // year, month, day, hour, minute, second, milliseconds
  uint8_t reserved[8];
  int32_t emCloudProtocol;
  char szSubDirectory[256];
};
static_assert(sizeof(tagCFG_NAS_ENTRY) == 960, "NAS entry layout");
struct tagCFG_NAS_INFO {
  int32_t nVersion;  // 0 older format, 1 current
  tagCFG_NAS_LEGACY_INFO stuNasOld;
  int32_t nNasNum;  // slots in use: the last filled slot + 1
  tagCFG_NAS_ENTRY stuNas[16];
};
// Both formats have their own space rather than sharing it: 4 + 101020 + 4 + 16 * 960 = 116388.
static_assert(sizeof(tagCFG_NAS_INFO) == 116388, "NAS layout");

// ---- "MetaDataServer" (size-prefixed) ----
struct tagCFG_METADATASERVER_INFO {
  uint32_t dwSize;  // 428
  int32_t bEnable;
  char szAddress[256];
  int32_t nPort;
  char szUserName[64];
  char szPassword[64];
  char szDeviceID[32];
};
static_assert(sizeof(tagCFG_METADATASERVER_INFO) == 428, "MetaDataServer layout");

// ---- burn configurations ----
struct tagCFG_BURNRECORDFORMAT_INFO {
  char szRecordPack[260];
};
struct tagCFG_MULTIBURN_INFO {
  int32_t bEnable;
  int32_t bDataCheck;
  char szDataCheckSpeed[260];
};
static_assert(sizeof(tagCFG_MULTIBURN_INFO) == 268, "MultiBurn layout");
struct tagCFG_BURNMANAGER_CAPS {
  int32_t bSupportMultiBurn;
  int32_t nMultiBurnGroups;
};
struct tagCFG_BURNPLAN_ENTRY {
  int32_t nSessionId;
  int32_t nDevicesNum;
  int32_t nDevices[32];
  int32_t nChannelsNum;
  int32_t nChannels[32];
  int32_t emRecordPack;
  int32_t emMode;
  SizedDateTime stuStartTime;
};
// The fields before stuStartTime take 276 bytes, which leaves 28 for SizedDateTime. A change to
// that shared type breaks this layout too.
static_assert(sizeof(tagCFG_BURNPLAN_ENTRY) == 304, "burn plan entry layout");
struct tagCFG_BURNPLAN_INFO {
  int32_t nBurnPlanNum;
  tagCFG_BURNPLAN_ENTRY stuBurnPlans[32];
};
static_assert(sizeof(tagCFG_BURNPLAN_INFO) == 9732, "BurnPlan layout");

// ---- "RemoteStorageLimit": schedules in caller-owned arrays ----
struct tagCFG_REMOTESTORAGELIMIT_ENTRY {
  char szName[128];
  int32_t nFileLength;
  int32_t nInterval;
  TimeSectionRecord* pstuTimeSection;  // per channel 7 days x 2 sections
  // Counted in channels, not in elements: room for 4 channels means 4 * 7 * 2 = 56 sections behind
  // the pointer.
  int32_t nMaxChannel;                 // channels the array holds
  int32_t nChannelNum;
};
struct tagCFG_REMOTESTORAGELIMIT_INFO {
  tagCFG_REMOTESTORAGELIMIT_ENTRY stuEntries[16];
  int32_t nEntryNum;
};

// ---- "SpecialDirectoryDefine", "FileManager.getCaps", "log.getCaps" ----
struct tagCFG_SPECIALDIRECTORYDEFINE_INFO {
  char szBackgroudImageDirectory[260];
  char szWindowIconDirectory[260];
  char szEventVoiceDirectory[260];
};
struct tagCFG_FILEMANAGER_CAPS {
  int32_t nMaxUploadFileSize;
};
struct tagCFG_LOG_CAPS {
  int32_t nMaxSize;
  int32_t nMaxPageSize;
  int32_t bSupportStartNo;
  int32_t bSupportTypeFilter;
  int32_t bSupportTimeFilter;
};
