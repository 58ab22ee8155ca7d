// Records of the video-output family: outputs, display sources, monitor
// walls, tours, collections and matrices. Byte layout shared with the program
// and the device library (32-bit x86 alignment; records with pointers take
// the natural layout of the platform).
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/media/MediaRecords.h"

// ---- "VideoOut", "DisplaySource", "VideoOutputComposite", "VideoOutputTitle" ----

struct tagCFG_VIDEOOUT_INFO {
  uint32_t dwSize;  // 64
  int32_t nMargin[4];
  int32_t nBrightness;
  int32_t nContrast;
  int32_t nSaturation;
  int32_t nHue;
  int32_t nWidth;
  int32_t nHeight;
  int32_t nBPP;
  int32_t emFormat;  // -1 unknown, 0 "Auto", 1 "TV", 2 "VGA", 3 "DVI", 4 "HDMI", 5 "SPOT"
  int32_t nRefreshRate;
  int32_t bIQIMode;
  int32_t emScanFormat;  // 0 progressive, 1 interlaced
};
static_assert(sizeof(tagCFG_VIDEOOUT_INFO) == 64, "video out layout");

struct tagCFG_WINDOW_SOURCE_INFO {
  uint32_t dwSize;  // 96
  int32_t nWindow;  // position in the JSON array; negative: not packed
  int32_t bEnable;
  char szDevice[64];
  int32_t nVideoChannel;
  int32_t nVideoStream;
  int32_t nAudioChannel;
  int32_t nAudioStream;
  int32_t bWindowEnable;
};
struct tagCFG_DISPLAYSOURCE_INFO {
  uint32_t dwSize;  // 12296
  int32_t nSourceNum;
  tagCFG_WINDOW_SOURCE_INFO stuSources[128];
};
static_assert(sizeof(tagCFG_WINDOW_SOURCE_INFO) == 96, "window source layout");
static_assert(sizeof(tagCFG_DISPLAYSOURCE_INFO) == 12296, "display source layout");

struct tagCFG_VIDEOOUTPUTCOMPOSITE_INFO {
  uint32_t dwSize;  // 156
  char szName[64];
  char szMonitorWallName[64];
  int32_t nBlockIndex;
  tagCFG_SIZED_RECT stuRect;
};
struct tagCFG_VIDEOOUTPUTTITLE_INFO {
  char szName[128];
};
static_assert(sizeof(tagCFG_VIDEOOUTPUTCOMPOSITE_INFO) == 156, "output composite layout");

// ---- "MonitorWall" ----

struct tagCFG_MONITORWALL_OUTPUT {
  uint32_t dwSize;  // 444
  char szDevice[64];
  int32_t nChannel;
  char szName[64];
  int32_t bVirtual;
  char szAddress[40];
  int32_t nWidth;  // "Mode"."Width"; the rest of the mode block is carried whole
  int32_t nHeight;
  uint8_t reserved[256];
};
struct tagCFG_MONITORWALL_BLOCK {
  uint32_t dwSize;  // 58208
  int32_t nLine;
  int32_t nColumn;
  tagCFG_SIZED_RECT stuRect;
  int32_t nVideoOutputNum;
  tagCFG_MONITORWALL_OUTPUT stuVideoOutputs[128];
  TimeSectionRecord stuPowerSchedule[7][6];
  char szName[64];
  char szCompositeID[64];
  char szBlockType[32];
  int32_t nDelay;
};
struct tagCFG_MONITORWALL_INFO {
  uint32_t dwSize;  // 7450964
  char szName[64];
  int32_t nGridLine;
  int32_t nGridColumn;
  int32_t nBlockNum;
  tagCFG_MONITORWALL_BLOCK stuBlocks[128];
  int32_t bDisable;  // the JSON "Enable" negated
  char szDesc[256];
};
static_assert(sizeof(tagCFG_MONITORWALL_OUTPUT) == 444, "wall output layout");
static_assert(offsetof(tagCFG_MONITORWALL_BLOCK, stuPowerSchedule) == 56868, "wall block layout");
static_assert(sizeof(tagCFG_MONITORWALL_BLOCK) == 58208, "wall block layout");
static_assert(offsetof(tagCFG_MONITORWALL_INFO, bDisable) == 7450704, "wall layout");
static_assert(sizeof(tagCFG_MONITORWALL_INFO) == 7450964, "wall layout");

// The wall conversions the collections share.
int ParseMonitorWallElement(const Json::Value& v, tagCFG_MONITORWALL_INFO* wall);
int PackMonitorWallElement(const tagCFG_MONITORWALL_INFO* wall, Json::Value& v);

// ---- matrices and composition ----
#include "protocol/CommAttribute.h"

struct tagCFG_MATRIX_INPUT_SOURCE {
  char szName[128];
  char szControlID[128];
  int32_t bActive;
  int32_t emFormat;  // 0 "VGA"
};
struct tagCFG_ANALOGMATRIX_INFO {
  char szKey[128];
  char szName[128];
  char szModel[32];
  char szUserName[64];
  char szPassWord[64];
  int32_t nInputChannelCount;
  int32_t nOutputChannelCount;
  tagCFG_MATRIX_INPUT_SOURCE* pstuInputSources;  // the caller's array
  int32_t nInputSourceCount;  // parse: capacity; pack: sources to write
  int32_t nRetInputSourceCount;
  int32_t nPortIndex;
  int32_t nAddress;
  tagCFG_COMM_ATTRIBUTE stuAttribute;
  char szProtocol[128];
};
static_assert(sizeof(tagCFG_MATRIX_INPUT_SOURCE) == 264, "matrix input layout");

struct tagCFG_ANALOGMATRIXPROTOCOL_INFO {
  char szKey[128];
  char szProtocol[128];
};
struct tagCFG_LOWERMATRIX_OUTPUT {
  char szName[128];
  int32_t nSplitMode;
  int32_t nInputs[64];
  int32_t nInputNum;
};
struct tagCFG_LOWERMATRIX_ENTRY {
  int32_t nOutputNum;
  tagCFG_LOWERMATRIX_OUTPUT stuOutputs[32];
};
struct tagCFG_LOWERMATRIX_INFO {
  int32_t nMatrixNum;
  tagCFG_LOWERMATRIX_ENTRY stuMatrix[16];
};
struct tagCFG_COMPOSECHANNEL_INFO {
  int32_t nSplitMode;
  int32_t nChannelCombination[256];
  int32_t nChannelNum;
};
static_assert(sizeof(tagCFG_ANALOGMATRIXPROTOCOL_INFO) == 256, "matrix protocol layout");
static_assert(sizeof(tagCFG_LOWERMATRIX_OUTPUT) == 392, "lower matrix output layout");
static_assert(sizeof(tagCFG_LOWERMATRIX_ENTRY) == 12548, "lower matrix layout");
static_assert(sizeof(tagCFG_LOWERMATRIX_INFO) == 200772, "lower matrices layout");
static_assert(sizeof(tagCFG_COMPOSECHANNEL_INFO) == 1032, "compose channel layout");

// ---- tours and collections ----

struct tagCFG_MONITORWALLCOLLECTIONTOUR_INFO {
  int32_t nInterval;
  int32_t nGroupNum;
  char szGroup[64][128];
};
struct tagCFG_MONITORTOUR_MASK {
  uint32_t dwSize;  // 268
  int32_t nSplitMode;
  int32_t nWindowNum;
  int32_t nWindows[64];
};
struct tagCFG_MONITORTOUR_INFO {
  uint32_t dwSize;  // 12692
  int32_t bEnable;
  int32_t nInterval;
  int32_t nMaskNum;
  tagCFG_MONITORTOUR_MASK stuMask[32];
  int32_t nCollectionNum;
  char szCollections[64][64];
};
static_assert(sizeof(tagCFG_MONITORWALLCOLLECTIONTOUR_INFO) == 8200, "collection tour layout");
static_assert(sizeof(tagCFG_MONITORTOUR_MASK) == 268, "tour mask layout");
static_assert(offsetof(tagCFG_MONITORTOUR_INFO, nCollectionNum) == 8592, "monitor tour layout");
static_assert(sizeof(tagCFG_MONITORTOUR_INFO) == 12692, "monitor tour layout");

struct tagCFG_MONITORCOLLECTION_ENTRY {
  uint32_t dwSize;  // 6484
  int32_t bDirectory;
  char szName[64];
  char szPath[260];  // parent directories joined with "."
  int32_t nSplitMode;
  int32_t nWindowNum;
  tagCFG_WINDOW_SOURCE_INFO stuWindows[64];
};
struct tagCFG_MONITORCOLLECTION_INFO {
  uint32_t dwSize;
  tagCFG_MONITORCOLLECTION_ENTRY* pstuEntries;  // the caller's array
  int32_t nMaxEntries;  // parse: capacity; pack: entries to write
  int32_t nRetEntries;
};
static_assert(sizeof(tagCFG_MONITORCOLLECTION_ENTRY) == 6484, "collection entry layout");

// ---- "MonitorWallCollection", "MonitorWallCollectionMap" ----
#include "convert/device/RemoteDevice.h"

struct tagCFG_SCENE_SOURCE_INFO {
  int32_t bEnable;
  char szDevice[128];
  char szControlID[128];
  int32_t nVideoChannel;
  int32_t nVideoStream;
  int32_t nAudioChannel;
  int32_t nAudioStream;
  int32_t abDeviceInfo;  // "DeviceInfo" present
  tagCFG_REMOTE_DEVICE_INFO stuDeviceInfo;
};
struct tagCFG_SCENE_WINDOW_INFO {
  int32_t bEnable;
  int32_t nWindowID;
  char szControlID[128];
  int32_t nRect[4];
  int32_t bDirectable;
  int32_t nZorder;
  tagCFG_SCENE_SOURCE_INFO stuSource;
};
struct tagCFG_COMPOSITE_SCENE_INFO {
  char szName[128];
  char szControlID[128];
  int32_t nSplitMode;
  tagCFG_SCENE_WINDOW_INFO* pstuWindows;  // the caller's array
  int32_t nMaxWindows;  // parse: capacity; pack: windows to write
  int32_t nRetWindows;
};
struct tagCFG_MONITORWALLCOLLECTION_ENTRY {
  char szName[128];
  char szControlID[128];
  tagCFG_MONITORWALL_INFO stuMonitorWall;
  tagCFG_COMPOSITE_SCENE_INFO* pstuBlocks;  // the caller's array
  int32_t nMaxBlocks;  // parse: capacity; pack: scenes to write
  int32_t nRetBlocks;
  int32_t emType;  // 0 none, 1 "Video", 2 "Additional"
};
struct tagCFG_MONITORWALLCOLLECTION_INFO {
  tagCFG_MONITORWALLCOLLECTION_ENTRY* pstuEntries;  // the caller's array
  int32_t nMaxEntries;  // parse: capacity; pack: entries to write
  int32_t nRetEntries;
};

struct tagCFG_COLLECTION_MAP_ENTRY {
  char szName[32];
  char szVideoName[32];
  char szAdditionalName[32];
  char szControlID[32];
  uint8_t reserved[64];
};
struct tagCFG_COLLECTION_MAP {
  tagCFG_COLLECTION_MAP_ENTRY stuEntries[32];
  int32_t nEntryNum;
  uint8_t reserved[132];
};
struct tagCFG_MONITORWALLCOLLECTIONMAP_INFO {
  uint8_t reserved1[4];
  int32_t bArray;  // pack an array of maps, else one object
  uint8_t reserved2[4];
  int32_t nMapNum;
  tagCFG_COLLECTION_MAP stuMaps[16];
};
static_assert(sizeof(tagCFG_COLLECTION_MAP_ENTRY) == 192, "map entry layout");
static_assert(sizeof(tagCFG_COLLECTION_MAP) == 6280, "map layout");
static_assert(sizeof(tagCFG_MONITORWALLCOLLECTIONMAP_INFO) == 100496, "collection map layout");
