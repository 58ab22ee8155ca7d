// The records that every event of a device's event list shares: the common
// header, the group and picture information of the reply, one entry of the
// reply's image list, and the list entry that carries a parsed record.
//
// An event record is the fixed, zero-filled record of its event code
// (DEV_EVENT_<NAME>_INFO); the caller reads it by code and size. Records
// without pointers keep their exact sizes and offsets (checked below and
// beside every record); records that hold pointers take this platform's
// natural layout, their fields in the same order, and their size is their
// sizeof.
//
// Each piece has one definition here; the upper-case names some payload
// descriptions give them are EVENT_COMMON_FIELDS (EventCommonHeader),
// EVENT_GROUP_INFO (EventGroupInfo), EVENT_PICTURE_INFO (EventTransferInfo),
// EVENT_LIST_ITEM (EventListEntry) and EVENT_IMAGE_ENTRY (EventImageEntry).
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/ImageInfo.h"

// The action of an event: 0 "Pulse", 1 "Start", 2 "Stop".
using EventAction = uint8_t;

// The head of most event records (184 bytes).
struct EventCommonHeader {
  int32_t nChannelID;  // the reply's channel, -1 when it carried none
  char szName[128];    // "Name", at most 127 characters (ANSI)
  uint32_t nRuleID;    // zero in the frame; some records keep a rule id here
  double PTS;          // "PTS"
  DateTimeEx UTC;      // "UTC" seconds; UTC.millisecond holds "UTCMS"
  int32_t nEventID;    // "EventID"
};
static_assert(sizeof(EventCommonHeader) == 184 && offsetof(EventCommonHeader, PTS) == 136 &&
                  offsetof(EventCommonHeader, UTC) == 144 && offsetof(EventCommonHeader, nEventID) == 180,
              "EventCommonHeader layout");

// Group and picture information of a reply (44 bytes); one value serves all
// events of a reply and events that carry group keys update it.
struct EventGroupInfo {
  uint8_t nCountInGroup;  // 1 when the reply's info lacks it
  uint8_t nIndexInGroup;
  uint8_t nFileTag;  // 1 "ATMBeforePaste", 2 "ATMAfterPaste", else 0
  uint8_t nPictureType;
  DateTime stuTime;  // the reply's "Time"
  uint8_t reserved[12];
  uint32_t nGroupID;
};
static_assert(sizeof(EventGroupInfo) == 44 && offsetof(EventGroupInfo, nGroupID) == 40, "EventGroupInfo layout");

// Image-type table of EventImageEntry::emType (index = value, 0 unknown).
enum : int32_t {
  EVENT_IMAGE_NONE = 0,
  EVENT_IMAGE_SCENE = 1,          // "SceneImage"
  EVENT_IMAGE_GLOBAL_SCENE = 2,   // "GlobalScene"
  EVENT_IMAGE_THUMB = 3,          // "ThumImage"
  EVENT_IMAGE_FACE_SCENE = 4,     // "FaceSceneImage"
  EVENT_IMAGE_FACE = 5,           // "FaceImage"
  EVENT_IMAGE_HUMAN = 6,          // "HumanImage"
  EVENT_IMAGE_ALONG_HUMAN = 7,    // "AlongWithFaceHumanImage"
  EVENT_IMAGE_ALONG_SCENE = 8,    // "AlongWithFaceHumanSceneImage"
  EVENT_IMAGE_PARKING = 9,        // "ParkingImage"
  EVENT_IMAGE_BINARIZED = 10,     // "BinarizedPlate"
  EVENT_IMAGE_DEPOSIT = 11,       // "DepositImageInfo"
  EVENT_IMAGE_INFO = 12,          // "ImageInfo"
};

// One image of a reply's picture information (272 bytes).
struct EventImageEntry {
  int32_t emType;  // image-type table
  uint32_t nOffset;
  uint32_t nLength;
  uint8_t reserved[4];
  char szPath[256];  // ANSI, at most 255 characters
};
static_assert(sizeof(EventImageEntry) == 272, "EventImageEntry layout");

constexpr int kEventReplyImages = 32;

// The file information of a notification (10,700 bytes).
struct EventTransferInfo {
  char szFilePath[260];  // at most 255 characters filled
  int32_t nRepeat;
  char szRecordFile[128];
  char szFTPPath[256];
  char szVideoPath[256];
  char szCameraID[64];
  EventImageEntry stuImages[kEventReplyImages];
  int32_t nImageCount;  // 0 to 32
  uint8_t reserved[1024];
};
static_assert(sizeof(EventTransferInfo) == 10700 && offsetof(EventTransferInfo, nRepeat) == 260 &&
                  offsetof(EventTransferInfo, szCameraID) == 904 && offsetof(EventTransferInfo, stuImages) == 968 &&
                  offsetof(EventTransferInfo, nImageCount) == 9672,
              "EventTransferInfo layout");

// The image size of a reply ("Resolution" [0], [1]).
struct EventImageSize {
  uint16_t nWidth;
  uint16_t nHeight;
};
static_assert(sizeof(EventImageSize) == 4, "EventImageSize layout");

// Snapshot flag mask bits of a reply ("Flags"); 1 when "Flags" is absent.
enum : uint32_t {
  EVENT_SNAP_FLAG_ANY = 1u << 0,     // "*"
  EVENT_SNAP_FLAG_TIMING = 1u << 1,  // "Timing"
  EVENT_SNAP_FLAG_MANUAL = 1u << 2,  // "Manual"
  EVENT_SNAP_FLAG_MARKED = 1u << 3,  // "Marked"
  EVENT_SNAP_FLAG_EVENT = 1u << 4,   // "Event"
  EVENT_SNAP_FLAG_MOSAIC = 1u << 5,  // "Mosaic"
  EVENT_SNAP_FLAG_CUTOUT = 1u << 6,  // "Cutout"
  EVENT_SNAP_FLAG_TASK = 1u << 7,    // "Task"
};

// One parsed event of a reply. The record (null for an event that carries no
// payload) belongs to the entry; ReleaseEventRecord frees it by the code.
// Entries and records come from the heap block allocator (Utils/HeapBlock.h).
struct EventListEntry {
  int32_t nEventCode;
  void* pRecord;
  uint32_t nRecordSize;  // 0 when pRecord is null
};

// Header form B of many records: channel, action (0 pulse, 1 start, 2 stop),
// name, PTS, event time, event ID; 184 bytes.
#define TAMBLIX_EVENT_HEAD_B \
  int32_t nChannelID;        \
  int32_t nAction;           \
  char szName[128];          \
  double PTS;                \
  DateTimeEx UTC;            \
  int32_t nEventID

// Image references in the slots records give them.
struct ImagePathSlot {  // an ImagePathInfo in a 788-byte slot
  ImagePathInfo stuImage;
  uint8_t reserved[508];
};
static_assert(sizeof(ImagePathSlot) == 788, "ImagePathSlot layout");
struct ImageSegmentSlot {  // an ImageInfo in a 64-byte slot
  ImageInfo stuImage;
  uint8_t reserved[44];
};
static_assert(sizeof(ImageSegmentSlot) == 64, "ImageSegmentSlot layout");
struct ImageSegmentSlot72 {
  ImageInfo stuImage;
  uint8_t reserved[52];
};
static_assert(sizeof(ImageSegmentSlot72) == 72, "ImageSegmentSlot72 layout");
