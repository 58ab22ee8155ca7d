// Audio detection and audio channel settings ("AudioDetect",
// "AudioOutEqualizer", "AudioOutSuppression", "AudioInControl").
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/EventHandler.h"

struct tagCFG_AUDIO_DETECT_INFO {
  int32_t bEnable;
  int32_t nMinVolume;
  int32_t nMaxVolume;
  int32_t bAnomalyDetect;
  int32_t nAnomalySensitive;
  int32_t bMutationDetect;
  int32_t nMutationThreshold;
  EventHandlerConfig stuEventHandler;
  int32_t bIntensityDetect;
  uint32_t nIntensityDecibelGate;
};
static_assert(sizeof(tagCFG_AUDIO_DETECT_INFO) == 337188, "AudioDetect layout");
static_assert(offsetof(tagCFG_AUDIO_DETECT_INFO, stuEventHandler) == 28, "AudioDetect layout");

struct tagCFG_EQUALIZER_STEP {
  int32_t nMinFrequency, nMaxFrequency, nGain;
};
struct tagCFG_EQUALIZER_CHANNEL {
  int32_t nChannel;
  int32_t nStepCount;
  tagCFG_EQUALIZER_STEP stuSteps[16];
};
struct tagCFG_AUDIO_OUT_EQUALIZER_INFO {
  int32_t nChannelCount;
  tagCFG_EQUALIZER_CHANNEL stuChannels[16];
};
static_assert(sizeof(tagCFG_AUDIO_OUT_EQUALIZER_INFO) == 3204, "AudioOutEqualizer layout");

struct tagCFG_SUPPRESSION_CHANNEL {
  int32_t nChannel;
  int32_t bAutoFrequencyControl;
  int32_t bAutoEchoCancellation;
};
struct tagCFG_AUDIO_OUT_SUPPRESSION_INFO {
  int32_t nChannelCount;
  tagCFG_SUPPRESSION_CHANNEL stuChannels[16];
};
static_assert(sizeof(tagCFG_AUDIO_OUT_SUPPRESSION_INFO) == 196, "AudioOutSuppression layout");

struct tagCFG_AUDIO_IN_CONTROL_CHANNEL {
  int32_t nChannel;
  int32_t bPower;
  int32_t bSquishSuppression;
};
struct tagCFG_AUDIO_IN_CONTROL_INFO {
  int32_t nChannelCount;
  tagCFG_AUDIO_IN_CONTROL_CHANNEL stuChannels[32];
};
static_assert(sizeof(tagCFG_AUDIO_IN_CONTROL_INFO) == 388, "AudioInControl layout");
