// Records of the "Encode" configuration: one channel's main, extra and
// snapshot stream formats. Byte layout shared with the program and the
// device library (32-bit x86 alignment).
#pragma once

#include <cstddef>
#include <cstdint>
#include "protocol/ParamConvert.h"

// Video part of a stream; each value is meaningful only when its presence
// byte (ab...) is 1.
struct tagCFG_VIDEO_FORMAT {
  uint8_t abCompression;
  uint8_t abWidth;
  uint8_t abHeight;
  uint8_t abBitRateControl;
  uint8_t abBitRate;
  uint8_t abFPS;
  uint8_t abGOP;
  uint8_t abQuality;
  uint8_t abPack;
  uint8_t abProfile;
  uint8_t reserved[2];
  int32_t emCompression;     // 0 "MPEG4" .. 9 "SVAC", 10 unknown
  int32_t nWidth;
  int32_t nHeight;
  int32_t emBitRateControl;  // 0 "CBR", 1 "VBR"
  int32_t nBitRate;
  float nFPS;
  int32_t nGOP;
  int32_t nQuality;
  int32_t emPack;            // 0 "QXAV", 1 "PS"
  int32_t emProfile;         // 1 "Baseline", 2 "Main", 3 "Extended", 4 "High"
  int32_t nMaxBitrate;       // always read and written
};

struct tagCFG_AUDIO_FORMAT {
  uint8_t abCompression;
  uint8_t abDepth;
  uint8_t abFrequency;
  uint8_t abMode;
  uint8_t abPack;
  uint8_t abPacketPeriod;
  uint8_t abChannels;
  uint8_t abMix;
  int32_t emCompression;  // 0 "G.711A", 1 "PCM", 2 "G.711Mu", 3 "AMR", 4 "AAC"
  int32_t nDepth;
  int32_t nFrequency;
  int32_t nMode;
  int32_t emPack;
  int32_t nPacketPeriod;
  int32_t nChannelsNum;   // 0 to 8
  uint32_t arrChannels[8];
  int32_t bMix;
};

struct tagCFG_ENCODE_STREAM_INFO {
  uint8_t abVideoEnable;
  uint8_t abAudioEnable;
  uint8_t abSnapEnable;
  uint8_t reserved1;
  uint8_t abAudio;  // "Audio" present
  uint8_t reserved2[3];
  int32_t bVideoEnable;
  tagCFG_VIDEO_FORMAT stuVideoFormat;
  int32_t bAudioEnable;
  int32_t bSnapEnable;
  uint8_t reserved3[4];
  tagCFG_AUDIO_FORMAT stuAudioFormat;
};

struct tagCFG_ENCODE_INFO {
  int32_t nChannelID;
  char reserved1[64];
  tagCFG_ENCODE_STREAM_INFO stuMainStream[4];
  int32_t nValidCountMainStream;  // as the reply listed; may exceed 4
  tagCFG_ENCODE_STREAM_INFO stuExtraStream[4];
  int32_t nValidCountExtraStream;
  tagCFG_ENCODE_STREAM_INFO stuSnapFormat[4];
  int32_t nValidCountSnapFormat;
  uint8_t reserved2[924];
  int32_t nRecordMark;  // 3 in every record the parse fills
};

static_assert(sizeof(tagCFG_VIDEO_FORMAT) == 56, "video format layout");
static_assert(sizeof(tagCFG_AUDIO_FORMAT) == 72, "audio format layout");
static_assert(sizeof(tagCFG_ENCODE_STREAM_INFO) == 152, "stream layout");
static_assert(offsetof(tagCFG_ENCODE_STREAM_INFO, stuVideoFormat) == 12, "stream layout");
static_assert(offsetof(tagCFG_ENCODE_STREAM_INFO, bAudioEnable) == 68, "stream layout");
static_assert(offsetof(tagCFG_ENCODE_STREAM_INFO, stuAudioFormat) == 80, "stream layout");
static_assert(offsetof(tagCFG_ENCODE_STREAM_INFO, stuAudioFormat) + offsetof(tagCFG_AUDIO_FORMAT, bMix) == 148,
              "stream layout");
static_assert(sizeof(tagCFG_ENCODE_INFO) == 2832, "encode layout");
static_assert(offsetof(tagCFG_ENCODE_INFO, stuMainStream) == 68, "encode layout");
static_assert(offsetof(tagCFG_ENCODE_INFO, nValidCountMainStream) == 676, "encode layout");
static_assert(offsetof(tagCFG_ENCODE_INFO, nValidCountSnapFormat) == 1900, "encode layout");
static_assert(offsetof(tagCFG_ENCODE_INFO, nRecordMark) == 2828, "encode layout");

// "SmartEncode", "EncodeAdapt", "CompressPlay", "EncodePlan".
struct tagCFG_SMARTENCODE_INFO {
  int32_t bSmartEncode;
  uint8_t reserved[256];
};
struct tagCFG_ENCODEADAPT_INFO {
  int32_t emPolicy;       // 0 not set, 1 "None", 2 "Quality", 3 "Fluency"
  int32_t emFluencyMode;  // 0 not set, 1 "Fast", 2 "Slow", 3 "Sync", 4 "Slowsync"
};
struct tagCFG_COMPRESSPLAY_INFO {
  int32_t bEnable;
  int32_t emResolution;
  uint32_t nBitRate;
};
struct tagCFG_ENCODEPLAN_INFO {
  int32_t bValid;
  uint32_t nExpectTime;
  int32_t emResolution;
  uint32_t nBitRate;
};
static_assert(sizeof(tagCFG_SMARTENCODE_INFO) == 260, "smart encode layout");
static_assert(sizeof(tagCFG_ENCODEADAPT_INFO) == 8, "encode adapt layout");
static_assert(sizeof(tagCFG_COMPRESSPLAY_INFO) == 12, "compress play layout");
static_assert(sizeof(tagCFG_ENCODEPLAN_INFO) == 16, "encode plan layout");

// ---- capability replies ----

struct tagCFG_VIDEOENCODEDEVICE_INFO {
  int32_t nMaxCIFPFrameSize;
  int32_t nMinCIFPFrameSize;
  int32_t nMaxEncodeAudios;
  uint8_t reserved[4];
};
struct tagCFG_ENCODEGETCAPS_INFO {
  int32_t nVideoEncodeDevicesNum;
  tagCFG_VIDEOENCODEDEVICE_INFO stuVideoEncodeDevices[256];
  int32_t emPreviewMode;  // 0 none, 1 "SnapShot", 2 "SplitEncode", 3 "SplitSnap"
  int32_t nPreviewSplitNumNum;
  int32_t nPreviewSplitNum[8];
  int32_t nAudioFrequence[16];
  int32_t nAudioFrequenceNum;
};
static_assert(sizeof(tagCFG_ENCODEGETCAPS_INFO) == 4208, "encode caps layout");
static_assert(offsetof(tagCFG_ENCODEGETCAPS_INFO, nAudioFrequence) == 4140, "encode caps layout");

struct tagCFG_EXTRA_NAA_CAPS {
  int32_t nExtraAdapt;
  int32_t nExtraIPSmooth;
};
struct tagCFG_ENCODEGETNAACAPS_INFO {
  uint8_t reserved1[4];
  int32_t nMainIPSmooth;
  uint8_t reserved2[24];
  tagCFG_EXTRA_NAA_CAPS stuExtra[4];
};
static_assert(sizeof(tagCFG_ENCODEGETNAACAPS_INFO) == 64, "NAA caps layout");

struct tagCFG_OSDMANAGERGETCAPS_INFO {
  int32_t bLineSpacing;
  int32_t bSysAbnormal;
  int32_t bNetAbort;
  int32_t bIPConflict;
  int32_t bVoltageStatus;
  int32_t bSDHotPlug;
  int32_t bSDLowSpace;
  int32_t bSDFailure;
  int32_t bDestroy;
  int32_t bOvercurrent;
  int32_t bPtzTaskName;
  int32_t nPictureMaxSize;
  int32_t nPictureMaxWidth;
  int32_t nPictureMaxHeight;
};
static_assert(sizeof(tagCFG_OSDMANAGERGETCAPS_INFO) == 56, "OSD caps layout");

struct tagCFG_OSDMANAGERGETCUSTOMCAPS_INFO {
  int32_t abGeographySupport;
  int32_t bGeographySupport;
  int32_t abTitleLine;
  int32_t nTitleLine;
};
struct tagCFG_LOCATIONCALIBRATE_INFO {
  int32_t nExtra1Support;
  int32_t nExtra2Support;
};
static_assert(sizeof(tagCFG_OSDMANAGERGETCUSTOMCAPS_INFO) == 16, "OSD custom caps layout");
static_assert(sizeof(tagCFG_LOCATIONCALIBRATE_INFO) == 8, "location calibrate layout");

// ---- "WaterMark", "SnapInfo", "DspEncodeCap" ----

struct tagCFG_WATERMARK_INFO {
  int32_t nChannel;  // 0-based; "Chn" is 1-based
  int32_t nEnable;
  int32_t nStream;
  int32_t nKey;
  char szString[4096];
};
struct tagCFG_SNAPINFO_INFO {
  int32_t nChannel;
  int32_t nSizeNum;
  int32_t nSize[256];
  int32_t nFPSNum;
  int32_t nFPS[1024];
  int32_t nQualityNum;
  int32_t nQuality[32];
  uint32_t dwMode;
  uint32_t dwFormat;
};
struct tagCFG_DSPENCODECAP_INFO {
  uint32_t dwVideoStandardMask;
  uint32_t dwImageSizeMask;
  uint32_t dwEncodeModeMask;
  uint32_t dwStreamCap;
  uint32_t dwImageSizeMask_Assi[32];
  uint32_t dwMaxEncodePower;
  uint16_t wMaxSupportChannel;
  uint16_t wChannelMaxSetSync;
  uint8_t bMaxFrameOfImageSize[256];
  uint8_t bEncodeCap;
  uint8_t byResolutionNum;
  uint8_t byResolutionNum_1;
  uint8_t reserved1;
  uint8_t byResolution[256];
  uint8_t byResolution_1[256];
  uint8_t reserved2[28];
  uint8_t byImageSize[256];
  uint8_t byImageSize_Assi[256][256];
};
static_assert(sizeof(tagCFG_WATERMARK_INFO) == 4112, "watermark layout");
static_assert(sizeof(tagCFG_SNAPINFO_INFO) == 5272, "snap info layout");
static_assert(offsetof(tagCFG_SNAPINFO_INFO, nQualityNum) == 5132, "snap info layout");
static_assert(offsetof(tagCFG_DSPENCODECAP_INFO, byImageSize) == 952, "DSP caps layout");
static_assert(sizeof(tagCFG_DSPENCODECAP_INFO) == 66744, "DSP caps layout");

// ---- "VideoEncodeROI" ----

struct tagCFG_VIDEOENCODEROI_INFO {
  int32_t nRegionNum;
  int32_t nRegions[8][4];
  uint8_t byQuality;
  uint8_t bMain;
  uint8_t bExtra1;
  uint8_t bExtra2;
  uint8_t bExtra3;
  uint8_t bSnapshot;
  uint8_t reserved;
  uint8_t byDynamicTrack;  // 0/1 from a boolean, 2 from the number 2
  int32_t nDynamicDelayTime;
};
static_assert(sizeof(tagCFG_VIDEOENCODEROI_INFO) == 144, "ROI layout");

// ---- "PicInPic": lists in arrays the caller allocates ----

struct tagCFG_PICINPIC_SMALLPIC {
  char szDeviceID[64];
  int32_t nChannel;
  int32_t bAudio;
  int32_t nPosition[4];
};
struct tagCFG_PICINPIC_WINDOW {
  int32_t bEnable;
  char szDeviceID[64];
  int32_t nChannel;
  int32_t nMaxSmallPic;  // capacity of the caller's array
  int32_t nSmallPicNum;
  tagCFG_PICINPIC_SMALLPIC* pstuSmallPic;
};
struct tagCFG_PICINPIC_PLAN {
  int32_t nSplitMode;
  int32_t nMaxWindow;
  int32_t nWindowNum;
  tagCFG_PICINPIC_WINDOW* pstuWindows;
};
struct tagCFG_PICINPIC_INFO {
  int32_t nMaxPlan;
  int32_t nPlanNum;
  tagCFG_PICINPIC_PLAN* pstuPlans;
};
static_assert(sizeof(tagCFG_PICINPIC_SMALLPIC) == 88, "small picture layout");

// ---- "EncodeEncrypt", "NvrEncrypt" ----

struct tagCFG_ENCODEENCRYPT_ENTRY {
  int32_t bEncryptEnable;
  int32_t emType;  // 0 "AES", 1 other
  int32_t emMode;  // 0 "ECB", 1 "CBC", 2 "CFB", 3 "OFB", 4 other
  uint16_t nLength;
  char szKey[32];
  uint8_t reserved[2];
  SizedDateTime stuTime;
};
struct tagCFG_ENCODEENCRYPT_INFO {
  int32_t nChannel;
  tagCFG_ENCODEENCRYPT_ENTRY* pstuEntries;
  uint8_t nMaxEntries;  // capacity of the caller's array
  uint8_t nEntryNum;
};
static_assert(sizeof(tagCFG_ENCODEENCRYPT_ENTRY) == 76, "encode encrypt entry layout");
static_assert(offsetof(tagCFG_ENCODEENCRYPT_ENTRY, stuTime) == 48, "encode encrypt entry layout");

struct tagCFG_NVRENCRYPT_ENTRY {
  int32_t bEnable;
  int32_t bMatchNvrEnable;
  char szNvrAddress[16];
  int32_t nMatchPort;
  int32_t nTalkPort;
  char szDevID[32];
};
struct tagCFG_NVRENCRYPT_INFO {
  int32_t nChannel;  // -1 asks the pack for the list form
  int32_t nEntryNum;
  tagCFG_NVRENCRYPT_ENTRY stuEntries[4];
};
static_assert(sizeof(tagCFG_NVRENCRYPT_ENTRY) == 64, "NVR encrypt entry layout");
static_assert(sizeof(tagCFG_NVRENCRYPT_INFO) == 264, "NVR encrypt layout");

// ---- "StroboscopicLamp" ----

struct tagCFG_STROBOSCOPICLAMP_ENTRY {
  uint8_t byMode;
  uint8_t byValue;
  uint8_t byPole;
  uint8_t byPreValue;
  uint8_t byDutyCycle;
  uint8_t byFrequencyMultiple;
  uint8_t reserved[122];
  int32_t nStroboscopicMode;
  int32_t nPreTime;
  int32_t nPulseWidth;
  int32_t nDelayTime;
  int32_t nFrequency;
  uint32_t nPortNum;
  int8_t chPort[8];
};
struct tagCFG_STROBOSCOPICLAMP_INFO {
  uint32_t nLampNum;
  tagCFG_STROBOSCOPICLAMP_ENTRY stuLamps[8];
};
static_assert(sizeof(tagCFG_STROBOSCOPICLAMP_ENTRY) == 160, "strobe lamp entry layout");
static_assert(sizeof(tagCFG_STROBOSCOPICLAMP_INFO) == 1284, "strobe lamp layout");

// ---- status replies ----

struct tagCFG_DEVICESTATUS_INFO {
  int32_t nPowerNum;
  uint8_t byPowerStatus[8];
  int32_t nCPUNum;
  int32_t nCPUTemperature[8];
  int32_t nFanNum;
  int32_t nFanSpeed[8];
};
struct tagCFG_NETCOLLECTION_INFO {
  char szIP[256];
  int32_t nPort;
};
struct tagCFG_ALARMSLOTBOND_INFO {
  int32_t emType;  // 0 none, 1 "Comm", 2 "NetCollection"
  int32_t nChannel;
};
static_assert(sizeof(tagCFG_DEVICESTATUS_INFO) == 84, "device status layout");
static_assert(sizeof(tagCFG_NETCOLLECTION_INFO) == 260, "net collection layout");
static_assert(sizeof(tagCFG_ALARMSLOTBOND_INFO) == 8, "alarm slot layout");

// ---- "userManager.getActiveUserInfoAll", "videoStatServer.getSummary" ----
#include "protocol/DateTimeText.h"

struct tagCFG_ACTIVEUSERINFO_ENTRY {
  uint32_t dwSize;  // 488
  int32_t nID;
  char szName[64];
  char szGroup[64];
  int32_t nGroupLevel;
  char szClientType[64];
  char szClientAddress[256];
  SizedDateTime stuLoginTime;
};
struct tagCFG_USERMANAGERGETACTIVEUSERINFOALL_INFO {
  uint32_t dwSize;  // 31240
  int32_t nUserNum;
  tagCFG_ACTIVEUSERINFO_ENTRY stuUsers[64];
};
static_assert(sizeof(tagCFG_ACTIVEUSERINFO_ENTRY) == 488, "active user layout");
static_assert(sizeof(tagCFG_USERMANAGERGETACTIVEUSERINFOALL_INFO) == 31240, "active users layout");

struct VideoStatSubtotal {
  int32_t nTotal, nToday, nThisMonth, nThisYear, nMaxDaily;
};
struct VideoStatAverage {
  int32_t nTotal, nToday, nThisMonth, nThisYear;
};
struct VideoStatStay {
  DateTimeEx stuEnterTime;
  DateTimeEx stuExitTime;
  uint8_t reserved[104];
};
struct VideoStatSummary {
  uint32_t dwSize;  // 5888
  int32_t nChannel;
  char szRuleName[128];
  DateTimeEx stuTime;
  VideoStatSubtotal stuEnteredSubtotal;
  VideoStatSubtotal stuExitedSubtotal;
  VideoStatAverage stuAvgInside;
  VideoStatAverage stuMaxInside;
  uint32_t nInsideTotal;
  int32_t emRuleType;  // 1 "NumberStat", 2 "ManNumDetection", 0 other
  int32_t nStayNum;
  VideoStatStay stuStays[32];
};
static_assert(offsetof(VideoStatSummary, stuEnteredSubtotal) == 172, "summary layout");
static_assert(offsetof(VideoStatSummary, nInsideTotal) == 244, "summary layout");
static_assert(sizeof(VideoStatSummary) == 5888, "summary layout");

// Fills a summary record from a summary object; 0 for a null object.
int ParseVideoStatSummary(const Json::Value& v, VideoStatSummary* summary);
