// Records of the traffic snapshot configuration: the picture overlay settings.
#pragma once

#include <cstdint>

#include "protocol/ParamConvert.h"

namespace tamblix {
namespace analysesetup {

struct OSDSortElementInfo {
  int32_t nNameType;
  char szName[256];
  char szPrefix[32];
  char szPostfix[32];
  int32_t nSeperaterCount;
};
static_assert(sizeof(OSDSortElementInfo) == 328, "OSDSortElementInfo layout");

struct OSDSortItemInfo {
  OSDSortElementInfo stuElements[8];
  int32_t nElementCount;
};
static_assert(sizeof(OSDSortItemInfo) == 2628, "OSDSortItemInfo layout");

struct TrafficOSDInfo {
  int32_t nBlackHeight;
  int32_t emBlackPosition;  // 1 "TOP", 2 "BOTTOM"
  int32_t emAttrScheme;     // 1 "Whole", 2 "Every Item"
  int32_t bPositionAsBlackRegion;
  Rect stuPosition;
  int32_t bNewLine;
  int32_t bLoneVehicle;
  OSDSortItemInfo stuSortItems[8];
  int32_t nSortItemCount;
  int32_t emRedLightTimeDisplay;  // 1 "Last", 2 "All"
  char cSeperater;
  char reserved[3];
  char szOrder[256];
  int32_t emContentScheme;  // 1 "Mask", 2 "CustomizeSort"
  int32_t bGeneral[8];
  int32_t nGeneralCount;
};
static_assert(sizeof(TrafficOSDInfo) == 21372, "TrafficOSDInfo layout");

}  // namespace analysesetup
}  // namespace tamblix
