// The analyse templates a device offers per scene class
// ("VideoInAnalyse.getTemplateGlobal", "...Module", "...Rule"), read into
// the caller's buffer: the global part, one analyse module, or the rules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/analysesetup/SetupRecords.h"

// The global template's output.
struct VideoInAnalyseGlobal {
  int32_t nCalibrateAreaNum;  // 0 to 10
  tamblix::analysesetup::CalibrateAreaInfo stuCalibrateAreas[10];
  uint8_t reserved[4];
  int32_t emSceneClass;  // index in the analyse class names
  int32_t nSceneWord;    // the scene's preset word, copied as the device gave it
  // Only as many bytes as the scene class has: 28 for "Normal" and
  // "NumberStat", all for "Traffic", 1,028 for "TrafficPatrol", 192 for
  // "FaceDetection", none for another class.
  tamblix::analysesetup::SceneDetailInfo stuDetail;
};
static_assert(sizeof(VideoInAnalyseGlobal) == 175904 && offsetof(VideoInAnalyseGlobal, emSceneClass) == 8248 &&
                  offsetof(VideoInAnalyseGlobal, stuDetail) == 8256,
              "VideoInAnalyseGlobal layout");

// One call's parser; its scene class picks the member of "params" that the
// module and rule templates read.
class CReqVideoInAnalyse {
 public:
  explicit CReqVideoInAnalyse(int32_t sceneClass) : sceneClass(sceneClass) {}
  virtual ~CReqVideoInAnalyse() = default;
  // By the method name (compared exactly): 0 for missing arguments, an
  // output below the method's minimum or a failed parse; 1 on success and
  // for a method it does not know, writing nothing then.
  virtual int Parse(const char* method, const char* text, void* out, uint32_t size);
  // Each: 1, or 0 when the text is not JSON, "result" is false or the
  // template cannot be read.
  int ParseTemplateGlobal(const char* text, VideoInAnalyseGlobal* out);
  int ParseTemplateModule(const char* text, tamblix::analysesetup::AnalyseModuleInfo* out);
  int ParseTemplateRule(const char* text, void* out);

  int32_t sceneClass;
};
