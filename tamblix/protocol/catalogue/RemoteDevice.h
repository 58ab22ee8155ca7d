// Remote devices: the devices whose video a decoder, a matrix or a cascade
// takes, in the two records the request catalogue describes them with.
//
//   REMOTE_DEVICE_INFO  the library's own record: no size field, it owns its
//                       array of QXRemoteDeviceVideoInput entries (freed by
//                       ReleaseRemoteDeviceInfo, deep-copied by
//                       CopyRemoteDeviceInfo). Lists of requests hold these.
//   NET_REMOTE_DEVICE   the caller's versioned record (dwSize first) with a
//                       caller-lent array of NET_REMOTE_VIDEO_INPUT entries;
//                       it owns nothing. Copies move the pointer, never the
//                       array behind it.
//
// ConvertInfoToRemoteDevice and ConvertRemoteDeviceToInfo turn one into the
// other. Both records hold a pointer and so have this platform's natural
// layout; the pointer-free entries keep their sizes.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "protocol/DateTimeText.h"

// ---- names of the enumerated fields ----

// "High" for 1, "Standard" for any other value; 1 only for exactly "High".
const char* DefinitionName(int32_t definition);
int32_t DefinitionFromName(const char* name);
// 0..5: the two own-protocol names, "Onvif", "VNC", "TS", "ECloud"; 100 and
// above: the vendor protocol of code - 100 ("" when unknown); else "".
std::string ProtocolTypeName(int32_t type);
// The position 0..5 of an exact match, else 100 + the vendor protocol's code
// (100 when no vendor protocol has the name).
int32_t ProtocolTypeFromName(const char* name);
// -1 "AUTO", 0 "TCP", 1 "UDP", 2 "MCAST"; other values "AUTO", other texts -1.
const char* ServiceTypeName(int32_t type);
int32_t ServiceTypeFromName(const char* name);
// 0 "Normal", 1 "Alarm"; other values "Normal", other texts 0.
const char* HintName(int32_t hint);
int32_t HintFromName(const char* name);
// 0 "Private", else the vendor protocol's name of the low byte ("" unknown);
// "Private" 0, else the vendor protocol's code (any case; 0 when unknown).
std::string RemoteVendorName(int32_t vendor);
int32_t RemoteVendorFromName(const char* name);

// ---- the library's record ----

struct QXRemoteDeviceVideoInput {
  int32_t bEnable;
  char szName[64];
  char szControlID[128];
  char szMainStreamUrl[260];
  char szExtraStreamUrl[260];
  int32_t nServiceType;  // ServiceTypeName
  int32_t nOptionalMainUrlNum;
  char szOptionalMainUrls[8][260];
  int32_t nOptionalExtraUrlNum;
  char szOptionalExtraUrls[8][260];
};
static_assert(sizeof(QXRemoteDeviceVideoInput) == 4888, "QXRemoteDeviceVideoInput layout");

// One remote device. A new record is all zero; it owns pstuVideoInputs
// (nVideoInputNum entries), so copies are deep and the destructor frees it.
struct REMOTE_DEVICE_INFO {
  char szID[128];  // the member name under which a reply lists the device
  char szName[64];
  int32_t bEnable;
  int32_t nReserved;
  int32_t nDefinition;    // DefinitionName
  int32_t nProtocolType;  // ProtocolTypeName
  int32_t nVideoInputChannels;
  int32_t nAudioInputChannels;
  char szAddress[16];
  int32_t nPort;
  char szUserName[128];
  char szPassword[128];
  char szDeviceClass[32];
  char szDeviceType[32];
  uint32_t nHttpPort;
  uint32_t nRtspPort;
  char szMachineAddress[260];
  char szSerialNo[128];
  char szVendorAbbr[32];
  char szSoftwareVersion[64];
  DateTime stuActivationTime;
  int32_t nVendor;  // RemoteVendorName
  int32_t emHint;   // HintName
  QXRemoteDeviceVideoInput* pstuVideoInputs;
  int32_t nVideoInputNum;
  char szMac[20];
  int32_t nHttpsPort;
  uint8_t byReserved[8];

  REMOTE_DEVICE_INFO();
  REMOTE_DEVICE_INFO(const REMOTE_DEVICE_INFO& other);
  REMOTE_DEVICE_INFO& operator=(const REMOTE_DEVICE_INFO& other) { return CopyRemoteDeviceInfo(other); }
  ~REMOTE_DEVICE_INFO() { ReleaseRemoteDeviceInfo(); }

  // Deep copy into this record (a new array); the same record changes nothing.
  // When the array cannot be allocated the record keeps no array and count 0.
  REMOTE_DEVICE_INFO& CopyRemoteDeviceInfo(const REMOTE_DEVICE_INFO& source);
  // Frees the video-input array and clears the pointer and the count, so a
  // record released twice frees nothing twice.
  void ReleaseRemoteDeviceInfo();
};

// Fills the record (expected without an array) from one device object;
// szID and the reserved fields stay. False when the video-input array cannot
// be allocated; the record then has no array and count 0.
bool ParseRemoteDeviceInfo(const Json::Value& device, REMOTE_DEVICE_INFO* record);
// Writes the device object; always true.
bool PackRemoteDeviceInfo(Json::Value& device, const REMOTE_DEVICE_INFO* record);

// ---- the caller's versioned record ----

struct NET_STREAM_ENCRYPT_INFO {
  int32_t emEncryptLevel;      // "", "None", "IFrame256", "IFrameWhole", "IAXFrame"
  int32_t emEncryptAlgorithm;  // "", "AES", "DES", "3DES"
  int32_t emKeyExchange;       // "", "Mikey", "PSK", "PK", "DH"
  int32_t bUnvarnished;
  char szPSK[1032];
  uint8_t byReserved[1024];
};
static_assert(sizeof(NET_STREAM_ENCRYPT_INFO) == 2072, "NET_STREAM_ENCRYPT_INFO layout");

struct NET_REMOTE_VIDEO_INPUT {
  uint32_t dwSize;
  char szName[64];
  int32_t bEnable;
  char szControlID[128];
  char szMainStreamUrl[260];
  char szExtraStreamUrl[260];
  int32_t nOptionalMainUrlCount;
  char szOptionalMainUrls[8][260];
  int32_t nOptionalExtraUrlCount;
  char szOptionalExtraUrls[8][260];
  char szCaption[32];
  int32_t emServiceType;  // "", "TCP", "UDP", "MCAST", "AUTO"
  NET_STREAM_ENCRYPT_INFO stuEncrypt;
};
static_assert(sizeof(NET_REMOTE_VIDEO_INPUT) == 6996, "NET_REMOTE_VIDEO_INPUT layout");

struct NET_REMOTE_DEVICE {
  uint32_t dwSize;
  int32_t bEnable;
  char szAddress[16];
  char szUserName[8];  // short forms of the account
  char szPassword[8];
  int32_t nPort;
  int32_t nDefinition;
  int32_t nProtocolType;
  char szName[64];
  int32_t nVideoInputChannels;
  int32_t nAudioInputChannels;
  char szDeviceClass[32];
  char szDeviceType[32];
  int32_t nHttpPort;
  int32_t nMaxVideoInputs;                  // entries of pstuVideoInputs, set by the caller
  int32_t nRetVideoInputs;                  // entries filled, or entries to write
  NET_REMOTE_VIDEO_INPUT* pstuVideoInputs;  // the caller's; stride = dwSize of entry 0
  char szMachineAddress[256];
  char szSerialNo[48];
  int32_t nRtspPort;
  char szUserNameEx[32];
  char szPasswordEx[32];
  char szVendorAbbr[32];
  char szSoftwareVersion[64];
  DateTime stuActivationTime;
  char szMac[20];
  int32_t nHttpsPort;
  uint8_t byReserved[8];
};

// Versioned copies (source, destination): the whole record, the record up to
// szPasswordEx, and one video input.
void SizedCopyNetRemoteDevice(const NET_REMOTE_DEVICE* source, NET_REMOTE_DEVICE* destination);
void SizedCopyNetRemoteDeviceBase(const NET_REMOTE_DEVICE* source, NET_REMOTE_DEVICE* destination);
void SizedCopyRemoteVideoInput(const NET_REMOTE_VIDEO_INPUT* source, NET_REMOTE_VIDEO_INPUT* destination);

// "DeviceInfo" objects of the logic device manager: with and without
// "VendorAbbr". Always true.
bool PackNetRemoteDevice(Json::Value& device, const NET_REMOTE_DEVICE* record);
bool PackNetRemoteDeviceNoVendor(Json::Value& device, const NET_REMOTE_DEVICE* record);
// Fills the record; at most nMaxVideoInputs inputs into the caller's array.
void ParseNetRemoteDevice(const Json::Value& device, NET_REMOTE_DEVICE* record);

// Between the two records. ConvertRemoteDeviceToInfo expects a zeroed (or
// released) destination and gives it a new video-input array.
void ConvertInfoToRemoteDevice(const REMOTE_DEVICE_INFO* info, NET_REMOTE_DEVICE* device);
void ConvertRemoteDeviceToInfo(const NET_REMOTE_DEVICE* device, REMOTE_DEVICE_INFO* info);

// Layouts of the versioned copies, for records that nest them.
namespace tamblix::req {
struct VLayout;
extern const VLayout kNetRemoteDeviceLayout;
extern const VLayout kNetRemoteDeviceBaseLayout;
extern const VLayout kRemoteVideoInputLayout;
}  // namespace tamblix::req
