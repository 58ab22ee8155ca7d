// Records of the master-slave tracker configurations.
#pragma once

#include <cstddef>
#include <cstdint>

// Plain fixed-layout records that carry master-slave tracker settings, capabilities and
// calibration data. The scene list is embedded by value twice in both the global and the
// capability record, so a change to its size moves everything behind it. Lists are a count
// followed by a fixed array, and only the first count elements carry data. The static_asserts pin
// the sizes, so a changed member or packing fails the build instead of shifting fields silently.
struct tagCFG_MASTERSLAVE_SCENE {
  char szType[64];
  char szSceneType[64];
};
struct tagCFG_MASTERSLAVE_SCENE_LIST {
  int32_t nCount;
  tagCFG_MASTERSLAVE_SCENE stuScenes[64];
};
static_assert(sizeof(tagCFG_MASTERSLAVE_SCENE_LIST) == 8196, "scene list layout");

struct tagCFG_MASTERSLAVETRACKERGLOBAL_INFO {
  uint32_t dwSize;  // 16460
  float fMaxZoom;
  float fMinZoom;
  float fExpectMultiple;
  float fPollTrackTime;
  float fSelectPointTrackTime;
  float fManualSelectObjectTrackTime;
  float fExpectMultipleEngleX;
  float fExpectMultipleEngleY;
  float fTargetFaceSize[2];
  float fMinFocus;
  float fMaxFocus;
  int32_t emZoomType;
  int32_t emTrackingMode;
  tagCFG_MASTERSLAVE_SCENE_LIST stuCamera;
  tagCFG_MASTERSLAVE_SCENE_LIST stuDome;
  int32_t nTrackZoomLevel;
  int32_t bReturnPtzPreset;
};
static_assert(sizeof(tagCFG_MASTERSLAVETRACKERGLOBAL_INFO) == 16460, "tracker global layout");
static_assert(offsetof(tagCFG_MASTERSLAVETRACKERGLOBAL_INFO, stuDome) == 8256, "tracker global layout");

struct tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO {
  uint32_t dwSize;  // 16404
  uint8_t bySupportedMode[6];
  uint8_t reserved[2];
  tagCFG_MASTERSLAVE_SCENE_LIST stuCamera;
  tagCFG_MASTERSLAVE_SCENE_LIST stuDome;
};
static_assert(sizeof(tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO) == 16404, "tracker caps layout");

struct tagCFG_CALIBRATEMATRIX_INFO {
  char szSlaveSN[128];
  int32_t nMatrixNum;
  uint32_t nMatrix[8];
};
static_assert(sizeof(tagCFG_CALIBRATEMATRIX_INFO) == 164, "calibrate matrix layout");

// Takes 20 bytes, 8 for the integers and 12 for the floats; ten of them make up 200 of the 604
// bytes asserted for the entry that holds them.
struct tagCFG_CALIBRATE_POINT_PAIR {
  int32_t nMainPoint[2];
  float fSlavePoint[3];
};
struct tagCFG_CALIBRATEMATRIX_ENTRY_INFO {
  char szMasterSN[128];
  char szSlaveSN[128];
  int32_t nMatrixNum;
  uint32_t nMatrix[32];
  int32_t nPointPairNum;
  tagCFG_CALIBRATE_POINT_PAIR stuPointPairs[10];
  int32_t bExpectRatio;
  float fExpectRatio[2];
};
static_assert(sizeof(tagCFG_CALIBRATEMATRIX_ENTRY_INFO) == 604, "calibrate entry layout");

// Holds a pointer, so its size follows the platform's pointer width, unlike the records asserted
// above. The entries belong to the caller.
struct tagCFG_CALIBRATEMATRIX_LIST {
  int32_t nMaxCount;  // capacity of the caller's array
  int32_t nRetCount;
  tagCFG_CALIBRATEMATRIX_ENTRY_INFO* pEntries;
};

struct tagCFG_MASTERSLAVETRACKERFACTORYGETCOLLECT_INFO {
  uint32_t dwSize;  // 8
  int32_t nChannels;
};
