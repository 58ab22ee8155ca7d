// Records of the media family: door-station list, channel titles, on-screen
// display, video colour. Byte layout shared with the program and the device
// library (32-bit x86 alignment; size-prefixed records begin with dwSize).
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/DoorPhoneRecords.h"

#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"

// "ZDOInfo": tamblix/DoorPhoneRecords.h.


// ---- sized rectangle ----

struct tagCFG_SIZED_RECT {
  uint32_t dwSize;  // 20
  int32_t nLeft, nTop, nRight, nBottom;
};
// Four bytes of size and four 4-byte edges make 20. The title and overlay records embed this
// rectangle, so a change here moves every field that follows it in them.
static_assert(sizeof(tagCFG_SIZED_RECT) == 20, "sized rect layout");

bool ParseSizedRect(const Json::Value& value, tagCFG_SIZED_RECT* rect);
bool PackSizedRect(Json::Value& value, const tagCFG_SIZED_RECT* rect);

// ---- "ChannelTitle" ----

struct AV_CFG_ChannelName {
  uint32_t dwSize;  // 264
  int32_t nSerial;
  char szName[256];
};
// 4 + 4 + 256 = 264, with no padding because the text comes last and its length is a multiple of
// 4.
static_assert(sizeof(AV_CFG_ChannelName) == 264, "channel title layout");

// ---- "VideoWidget" ----

struct tagCFG_VIDEOWIDGET_OVERLAY {
  // Offsets: the size and five flags fill 0..23, the two colours 24..63 at 20 bytes each, the
  // rectangle 64..83, and bPreviewBlend closes the record at 84, giving 88.
  uint32_t dwSize;  // 88
  int32_t bEncodeBlend;
  int32_t bEncodeBlendExtra1;
  int32_t bEncodeBlendExtra2;
  int32_t bEncodeBlendExtra3;
  int32_t bEncodeBlendSnapshot;
  SizedColor stuFrontColor;
  SizedColor stuBackColor;
  tagCFG_SIZED_RECT stuRect;
  int32_t bPreviewBlend;
};
struct tagCFG_VIDEOWIDGET_TIMETITLE {
  // The same as the overlay record up to byte 84. There bShowWeek comes first and pushes
  // bPreviewBlend to 88, so a pointer to one record must not be read as the other.
  uint32_t dwSize;  // 92
  int32_t bEncodeBlend;
  int32_t bEncodeBlendExtra1;
  int32_t bEncodeBlendExtra2;
  int32_t bEncodeBlendExtra3;
  int32_t bEncodeBlendSnapshot;
  SizedColor stuFrontColor;
  SizedColor stuBackColor;
  tagCFG_SIZED_RECT stuRect;
  int32_t bShowWeek;
  int32_t bPreviewBlend;
};
struct tagCFG_VIDEOWIDGET_CUSTOMTITLE {
  // The text starts at 84 and ends at 1108, where bPreviewBlend stands. szType therefore begins at
  // 1112, as asserted below, and the last two integers end the record at 1152.
  uint32_t dwSize;  // 1152
  int32_t bEncodeBlend;
  int32_t bEncodeBlendExtra1;
  int32_t bEncodeBlendExtra2;
  int32_t bEncodeBlendExtra3;
  int32_t bEncodeBlendSnapshot;
  SizedColor stuFrontColor;
  SizedColor stuBackColor;
  tagCFG_SIZED_RECT stuRect;
  char szText[1024];
  int32_t bPreviewBlend;
  char szType[32];
  int32_t emTextAlign;  // 1..9, 0 none
  int32_t bUpdate;
};
struct tagCFG_VIDEOWIDGET_SENSORDESC {
  uint32_t dwSize;  // 328
  int32_t nID;
  char szDevID[32];
  char szPointID[32];
  char szText[256];
};
struct tagCFG_VIDEOWIDGET_SENSORINFO {
  // The fixed part is 36 bytes: three 4-byte words, the 20-byte rectangle and the description
  // count. Four descriptions of 328 bytes follow, so 36 + 1312 = 1348.
  uint32_t dwSize;  // 1348
  int32_t bPreviewBlend;
  int32_t bEncodeBlend;
  tagCFG_SIZED_RECT stuRect;
  // Says how many leading entries of stuDescription are in use; the array has room for 4.
  int32_t nDescriptionNum;
  tagCFG_VIDEOWIDGET_SENSORDESC stuDescription[4];
};
struct tagCFG_VIDEOWIDGET_INFO {
  // The size covers every nested array at full capacity, whatever the counts say. Each nested
  // record also carries a dwSize of its own.
  uint32_t dwSize;  // 13992
  tagCFG_VIDEOWIDGET_OVERLAY stuChannelTitle;
  tagCFG_VIDEOWIDGET_TIMETITLE stuTimeTitle;
  // Each count stands directly before its array, and the array keeps its full length. The covers
  // start at 188 and take 16 * 88 = 1408 bytes, which puts nCustomTitleNum at 1596.
  int32_t nCoverNum;
  tagCFG_VIDEOWIDGET_OVERLAY stuCovers[16];
  int32_t nCustomTitleNum;
  tagCFG_VIDEOWIDGET_CUSTOMTITLE stuCustomTitle[8];
  int32_t nSensorInfoNum;
  tagCFG_VIDEOWIDGET_SENSORINFO stuSensorInfo[2];
  // Holds bytes 13516..13519, so the double after it lands on 13520, a multiple of 8. The offset
  // is then the same whether the compiler aligns a double to 4 or to 8 bytes.
  int32_t reserved1;
  double dFontSizeScale;
  int32_t nFontSize;
  int32_t nFontSizeExtra1;
  int32_t nFontSizeExtra2;
  int32_t nFontSizeExtra3;
  int32_t nFontSizeSnapshot;
  int32_t nFontSizeMergeSnapshot;
  int32_t emFontSolutionSnapshot;  // 0 none, 1 "default-font", 2 "simkai", 3 "simsun"
  tagCFG_VIDEOWIDGET_OVERLAY stuGPSTitle;
  tagCFG_VIDEOWIDGET_OVERLAY stuCarNoTitle;
  char szChannelName[256];
  // Brings the total from 13988 to 13992, a multiple of 8, so the size does not depend on the
  // alignment chosen for the double either.
  int32_t reserved2;
};
static_assert(sizeof(tagCFG_VIDEOWIDGET_OVERLAY) == 88, "overlay layout");
static_assert(sizeof(tagCFG_VIDEOWIDGET_TIMETITLE) == 92, "time title layout");
static_assert(sizeof(tagCFG_VIDEOWIDGET_CUSTOMTITLE) == 1152, "custom title layout");
static_assert(offsetof(tagCFG_VIDEOWIDGET_CUSTOMTITLE, szType) == 1112, "custom title layout");
static_assert(sizeof(tagCFG_VIDEOWIDGET_SENSORDESC) == 328, "sensor description layout");
static_assert(sizeof(tagCFG_VIDEOWIDGET_SENSORINFO) == 1348, "sensor info layout");
// The offset checks are placed after the variable-looking parts, so a size error in one nested
// record is caught near where it starts: 4 + 88 + 92 = 184 here.
static_assert(offsetof(tagCFG_VIDEOWIDGET_INFO, nCoverNum) == 184, "video widget layout");
static_assert(offsetof(tagCFG_VIDEOWIDGET_INFO, nCustomTitleNum) == 1596, "video widget layout");
static_assert(offsetof(tagCFG_VIDEOWIDGET_INFO, nSensorInfoNum) == 10816, "video widget layout");
static_assert(offsetof(tagCFG_VIDEOWIDGET_INFO, dFontSizeScale) == 13520, "video widget layout");
static_assert(offsetof(tagCFG_VIDEOWIDGET_INFO, stuGPSTitle) == 13556, "video widget layout");
static_assert(offsetof(tagCFG_VIDEOWIDGET_INFO, szChannelName) == 13732, "video widget layout");
static_assert(sizeof(tagCFG_VIDEOWIDGET_INFO) == 13992, "video widget layout");

// ---- "VideoColor" ----

struct AV_CFG_VideoColorSection {
  // 4 bytes of size, a 32-byte time section and seven 4-byte values make 64.
  uint32_t dwSize;  // 64
  SizedTimeSection stuTimeSection;
  int32_t nBrightness;
  int32_t nContrast;
  int32_t nSaturation;
  int32_t nHue;
  int32_t nGamma;
  int32_t nChromaSuppress;
  int32_t emStyle;  // 0 none, 1 "Gentle", 2 "Standard", 3 "Flamboyant"
};
struct AV_CFG_ChannelVideoColor {
  uint32_t dwSize;  // 1544
  // Sections in use, 0..24. The parser caps it at 24 and the packer clamps it again before it
  // indexes stuColor.
  int32_t nColorNum;
  AV_CFG_VideoColorSection stuColor[24];
};
static_assert(sizeof(AV_CFG_VideoColorSection) == 64, "colour section layout");
static_assert(sizeof(AV_CFG_ChannelVideoColor) == 1544, "video colour layout");

// ---- "RecordMode", "RecordSource" ----

struct tagCFG_RECORDMODE_INFO {
  uint32_t dwSize;  // 16
  int32_t nMode;
  int32_t nModeExtra1;
  int32_t nModeExtra2;
};
struct tagCFG_RECORDSOURCE_INFO {
  // 4 + 4 + 64 + 4 * 4 = 88. Records may lie one after another in the caller's buffer, at the
  // stride the caller's own dwSize gives.
  uint32_t dwSize;  // 88
  int32_t bEnable;
  char szDeviceID[64];
  int32_t nVideoChannel;
  int32_t nVideoStream;  // -1 "Auto", 0 "Main", 1 "Extra1", ...
  int32_t nAudioChannel;
  int32_t nAudioStream;
};
static_assert(sizeof(tagCFG_RECORDMODE_INFO) == 16, "record mode layout");
static_assert(sizeof(tagCFG_RECORDSOURCE_INFO) == 88, "record source layout");

// ---- "VideoIn", "VideoInBoundary", "Snap" ----

struct tagCFG_VIDEOIN_INFO {
  // This record has no leading size word, so its converters use sizeof as the fixed size of one
  // record.
  char szType[128];
  char szID[128];
  char szName[128];
  char szManufacturer[128];
  char szModel[128];
  char szAddress[256];
  char szCivilCode[128];
  char szOwner[128];
  int32_t bParental;
  int32_t bEnable;
  int32_t emRegisterWay;  // 0 "StandardSIP3261", 1 "PasswordDoubleCertificate", 2 "DigitalDoubleCertificate"
  int32_t bSecrecy;
  char szUpperDevice[128];
  int32_t nUpperDeviceOutChannel;
  char szRemoteName[128];
  int32_t emSignalType;
  int32_t emLineType;
};
struct tagCFG_VIDEOINBOUNDARY_INFO {
  int32_t nLeft, nUp, nRight, nBottom;
};
using tagCFG_SNAP_INFO = WeekHolidaySchedule;
// Seven 128-byte texts and one of 256 fill 1152 bytes. Four integers then put szUpperDevice at
// 1168, and everything after it ends at 1436.
static_assert(sizeof(tagCFG_VIDEOIN_INFO) == 1436, "video in layout");
static_assert(offsetof(tagCFG_VIDEOIN_INFO, szUpperDevice) == 1168, "video in layout");
static_assert(offsetof(tagCFG_VIDEOIN_INFO, emSignalType) == 1428, "video in layout");
static_assert(sizeof(tagCFG_SNAP_INFO) == 1348, "snap layout");

// ---- audio ----

struct tagCFG_AUDIOSPIRIT_PROPERTY {
  int32_t nChannel;
  int32_t nPriority;
  int32_t nPreset;
};
// The pointer makes the size of this record depend on the build's pointer width. The same holds
// for the other records here that point to a caller's array, and none of them has a size
// assertion.
struct tagCFG_AUDIOSPIRIT_INFO {
  int32_t bEnable;
  int32_t nAudioLimit;
  int32_t nDelayTime;
  tagCFG_AUDIOSPIRIT_PROPERTY* pstuProperty;  // the caller's array
  int32_t nPropertyNum;  // parse: capacity in, entries filled out
  int32_t nOutNum;
  int32_t nOut[32];
};

struct tagCFG_AUDIOMATRIX_OUTPUT {
  int32_t bValid;
  int32_t nInputNum;
  // Channels are 16-bit: 8 + 32 * 2 = 72 bytes for one output. Only the first nInputNum entries
  // count.
  int16_t nInputChannel[32];
};
struct tagCFG_AUDIOMATRIX_MATRIX {
  int32_t bValid;
  int32_t nOutputNum;
  tagCFG_AUDIOMATRIX_OUTPUT stuOutputs[8];
};
struct tagCFG_AUDIOMATRIXCONFIG_INFO {
  // Matrices in use, up to 4. The record nests 4 matrices of 8 outputs each: 8 + 8 * 72 = 584 per
  // matrix, and 4 + 4 * 584 = 2340 in all.
  int32_t nMatrixNum;
  tagCFG_AUDIOMATRIX_MATRIX stuMatrix[4];
};
static_assert(sizeof(tagCFG_AUDIOMATRIX_OUTPUT) == 72, "audio matrix output layout");
static_assert(sizeof(tagCFG_AUDIOMATRIX_MATRIX) == 584, "audio matrix layout");
static_assert(sizeof(tagCFG_AUDIOMATRIXCONFIG_INFO) == 2340, "audio matrix config layout");

// A flat form of one matrix output: nMatrix and nOutput have the ranges of the stuMatrix and
// stuOutputs indexes above, so an entry can name any output of the full table.
struct tagCFG_AUDIOMATRIXSILENCE_ENTRY {
  int32_t nMatrix;  // 0..3
  int32_t nOutput;  // 0..7
  int32_t nInputNum;
  int16_t nInputChannel[32];
};
struct tagCFG_AUDIOMATRIXSILENCE_INFO {
  int32_t nMaxEntries;
  int32_t nEntryNum;
  tagCFG_AUDIOMATRIXSILENCE_ENTRY* pstuEntries;  // the caller's array
};
static_assert(sizeof(tagCFG_AUDIOMATRIXSILENCE_ENTRY) == 76, "audio silence entry layout");

struct tagCFG_AUDIOINPUTVOLUME_INFO {
  int32_t nCount;
  // A signed byte holds -128..127, so a larger volume does not fit in this field.
  int8_t nVolume[32];
};
struct tagCFG_AUDIOOUTPUTVOLUME_INFO {
  int32_t nCount;
  int8_t nVolume[16];
};
using tagCFG_AUDIOMIXVOLUME_INFO = tagCFG_AUDIOOUTPUTVOLUME_INFO;
struct tagCFG_AUDIOINPUT_INFO {
  char szAudioSource[256];
};
static_assert(sizeof(tagCFG_AUDIOINPUTVOLUME_INFO) == 36, "input volume layout");
static_assert(sizeof(tagCFG_AUDIOOUTPUTVOLUME_INFO) == 20, "output volume layout");

struct tagCFG_SPEAK_AUDIOPROPERTY {
  int32_t nBitRate;
  int32_t nSampleBit;
  int32_t nSampleRate;
};
struct tagCFG_SPEAK_AUDIOFORMAT {
  int32_t emFormat;  // 0 "PCM" .. 8 "AAC"
  int32_t nPropertyNum;
  // The property array keeps all 32 slots of 12 bytes, so one format takes 8 + 384 = 392 bytes
  // however few are in use.
  tagCFG_SPEAK_AUDIOPROPERTY stuProperty[32];
};
struct tagCFG_SPEAK_PLAYPATH {
  char szPath[256];
  int32_t bSupportUpload;
  int32_t nMaxFileUploadNum;
  int32_t nMaxUploadFileSize;
};
struct tagCFG_SPEAKGETCAPS_INFO {
  int32_t nAudioFormatNum;
  // Sixteen formats of 392 bytes take 6272, which puts nAudioPlayPathNum at 6276.
  tagCFG_SPEAK_AUDIOFORMAT stuAudioFormat[16];
  int32_t nAudioPlayPathNum;
  tagCFG_SPEAK_PLAYPATH stuAudioPlayPath[8];
  int32_t bVoicePlayPlanSupport;
  int32_t nVoiceTaskNum;
};
static_assert(sizeof(tagCFG_SPEAK_AUDIOFORMAT) == 392, "speak format layout");
static_assert(sizeof(tagCFG_SPEAK_PLAYPATH) == 268, "speak path layout");
static_assert(sizeof(tagCFG_SPEAKGETCAPS_INFO) == 8432, "speak caps layout");
static_assert(offsetof(tagCFG_SPEAKGETCAPS_INFO, nAudioPlayPathNum) == 6276, "speak caps layout");

// ---- "MovedDetect", "Floodlight", "AirFan", "LightGlobal" ----
#include "protocol/EventHandler.h"

struct tagCFG_MOVEDDETECT_INFO {
  int32_t bEnable;
  int32_t nSensitivity;
  // This member takes 337152 of the record's 337160 bytes, so think about the stack before
  // declaring a local one.
  EventHandlerConfig stuEventHandler;
};
struct tagCFG_FLOODLIGHT_INFO {
  int32_t emMode;  // 0 none, 1 "Close", 2 "Open", 3 "Linkage"
};
using tagCFG_AIRFAN_INFO = tagCFG_FLOODLIGHT_INFO;
struct tagCFG_LIGHTGLOBAL_INFO {
  int32_t nCount;
  // One 32-bit flag for each light, 16 at most: 4 + 16 * 4 = 68.
  int32_t bEnable[16];
};
static_assert(sizeof(tagCFG_MOVEDDETECT_INFO) == 337160, "moved detect layout");
static_assert(sizeof(tagCFG_LIGHTGLOBAL_INFO) == 68, "light global layout");

// ---- "RecordBackupRestore", "RecordDownloadSpeed" ----
#include "convert/device/RemoteDevice.h"

struct tagCFG_RECORDBACKUPRESTORE_INFO {
  uint32_t dwSize;
  uint32_t nBitrateLimit;
  tagCFG_REMOTE_DEVICE_INFO* pstuDevices;  // the caller's array, at the stride of element 0's dwSize
  int32_t nMaxDeviceCount;  // parse: capacity; pack: devices to write
  // Written by the parser as the smaller of the devices in the reply and nMaxDeviceCount. The
  // packer does not read it and takes its count from nMaxDeviceCount.
  int32_t nRetDeviceCount;
};
struct tagCFG_RECORDDOWNLOADSPEED_INFO {
  uint32_t dwSize;
  int32_t nMaxSpeedCount;  // capacity of the caller's array
  // The caller owns this array and sets the pointer before a parse, since the parser fills it and
  // does not allocate.
  uint32_t* pSpeeds;
  // The parser sets it from the table before the capacity limit applies, so it can be greater than
  // nMaxSpeedCount, and only entries within the capacity are stored. The packer takes it as the
  // number of speeds to write.
  int32_t nSpeedCount;
};
