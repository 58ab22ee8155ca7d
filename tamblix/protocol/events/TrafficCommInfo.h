// The "CommInfo" of traffic events (TrafficCommInfo): capture facts that a
// device gathers about a vehicle, with the persons in it as a heap array and
// heap copies of the reply's file paths; and the electronic vehicle tag.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/events/EventFrame.h"

struct SeatInfo {
  int32_t valid;  // 1 for every stored seat
  int32_t type;   // "Main" 1, "Slave" 2
  uint8_t smoking;
  uint8_t calling;
  uint8_t reserved1[14];
  int32_t safeBelt;     // "Unknow" 0, "WithSafeBelt" 1, "WithoutSafeBelt" 2
  int32_t sunShade;     // "Unknow" 0, "WithSunShade" 1, "WithoutSunShade" 2
  int32_t callingType;  // "Unknow" 0, "CallByEar" 1, "CallHandHold" 2
  uint32_t safeBeltConf;
  uint32_t phoneConf;
  uint32_t smokeConf;
  uint8_t reserved2[8];
};
static_assert(sizeof(SeatInfo) == 56 && offsetof(SeatInfo, safeBelt) == 24, "SeatInfo layout");

struct AttachmentInfo {
  int32_t type;  // "Unknown" 0 ... "PerfumeBox" 5
  Rect rect;
  uint32_t conf;
  uint8_t reserved[16];
};
static_assert(sizeof(AttachmentInfo) == 40, "AttachmentInfo layout");

struct ExtraPlateInfo {
  uint32_t imageOffset;
  uint32_t imageLength;
  char text[64];
  int32_t category;  // plate-type index
  int32_t color;     // plate-colour index
  uint32_t area[4];
  uint8_t reserved[32];
};
static_assert(sizeof(ExtraPlateInfo) == 128, "ExtraPlateInfo layout");

struct RfidEleTagInfo {
  char cardId[16];  // at most 14 characters
  int32_t cardType;
  int32_t cardProvince;
  char plateNumber[32];  // at most 30
  char productionDate[16];
  int32_t carType;
  int32_t power;
  int32_t displacement;
  int32_t antennaId;
  int32_t plateType;
  char inspectionValidity[16];
  int32_t inspectionFlag;
  int32_t mandatoryRetirement;
  int32_t carColor;
  int32_t approvedCapacity;
  int32_t approvedTotalQuality;
  DateTimeEx throughTime;  // first six fields only
  int32_t useProperty;
  char plateCode[8];
  char plateSn[16];
  char tid[64];
};
static_assert(sizeof(RfidEleTagInfo) == 256 && offsetof(RfidEleTagInfo, throughTime) == 128 &&
                  offsetof(RfidEleTagInfo, tid) == 192,
              "RfidEleTagInfo layout");

struct OriginalPicture {
  uint32_t offset;
  uint32_t length;
  uint32_t indexInData;
};

constexpr int kCommInfoSeats = 8;
constexpr int kCommInfoAttachments = 8;
constexpr int kCommInfoInspections = 8;
constexpr int kCommInfoPictures = 6;
constexpr int kCommInfoExtraPlateNumbers = 3;
constexpr int kCommInfoExtraPlates = 2;

struct TrafficCommInfo {
  int32_t ntpCheckState;  // "Disable" 1, "Successful" 2, "Failed" 3
  int32_t driverCount;    // entries of drivers
  EventObjectSized* drivers;
  char* filePath;   // 260-byte heap text (AllocEventFilePaths)
  char* ftpPath;    // 256
  char* videoPath;  // 256
  SeatInfo seats[kCommInfoSeats];
  int32_t attachmentCount;
  AttachmentInfo attachments[kCommInfoAttachments];
  int32_t annualInspectionCount;
  Rect annualInspections[kCommInfoInspections];
  float hc, no, co, co2, lightObscuration;
  int32_t originalPictureCount;
  OriginalPicture originalPictures[kCommInfoPictures];
  float temperature;
  uint32_t humidity;
  float pressure;
  float windForce;
  uint32_t windDirection;
  float roadGradient;
  float acceleration;
  RfidEleTagInfo eleTag;
  uint8_t reserved1[40];
  uint32_t binarizedPlate[3];  // offset, length, index in data
  uint32_t vehicleBody[3];
  int32_t vehicleTypeInTollStation;
  int32_t snapCategory;  // "Motor" 0, "NonMotor" 1
  int32_t regionCode;
  int32_t vehicleTypeByFunc;
  int32_t standardVehicleType;
  int32_t extraPlateNumberCount;
  char extraPlateNumbers[kCommInfoExtraPlateNumbers][32];
  int32_t overseaVehicleCategory;
  char province[64];
  float radarX;
  float radarY;
  uint8_t reserved2[24];
  double longitude;
  double latitude;
  uint8_t reserved3[24];
  ExtraPlateInfo extraPlates[kCommInfoExtraPlates];
  int32_t extraPlateCount;
  uint32_t plateRecogniseConf, vecPostureConf, vecColorConf, specialVehConf, isLargeAngle, isRelatedPlate,
      detectConf, clarity, completeScore, qeScore;
  uint8_t reserved4[128];
  char country[20];
};
// The four pointers take 32 bytes here: everything after them moves by 16.
static_assert(offsetof(TrafficCommInfo, seats) == 40 && offsetof(TrafficCommInfo, eleTag) == 1068 &&
                  offsetof(TrafficCommInfo, longitude) == 1608 && offsetof(TrafficCommInfo, country) == 2076 &&
                  sizeof(TrafficCommInfo) == 2096,
              "TrafficCommInfo layout");

// Fills the record from "CommInfo" (the record arrives zeroed). 1 when done;
// 0 when the driver array cannot be had (driverCount 0, later members unread).
// "Drivers" holds at most kEventHeapListLimit persons.
int ParseTrafficCarInfo(const Json::Value& commInfo, TrafficCommInfo* info);
// Heap copies of the reply's non-empty file, FTP and video paths.
void AllocEventFilePaths(TrafficCommInfo* info, const EventTransferInfo* transfer);
void ParseRfidEleTagInfo(const Json::Value& tag, RfidEleTagInfo* info);
// Frees the paths and the drivers (with their image paths); pointers null,
// driverCount 0.
void ReleaseTrafficCommInfo(TrafficCommInfo* info);
