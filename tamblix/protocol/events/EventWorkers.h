// The workers behind the event and video-analyse exports (defined beside
// this header: AnalyzerEventWorker, DataByCallbackWorker, VideoInAnalyseParse).
#pragma once

#include <cstdint>

#include "tamblix/tamblix.h"

int ParseAnalyzerEventData(const char* szInBuffer, int32_t dwInBufferSize,
                           AnalyzerDataCallback cbDataCallback, uintptr_t dwUser);
int ParseDataByCallback(const char* szInBuffer, int32_t dwInBufferSize,
                        AnalyzerDataCallback cbDataCallback, uintptr_t dwUser);
int ParseVideoInAnalyse(const char* szMethod, int32_t nTemplateType, const char* szInBuffer,
                        void* lpOutBuffer, uint32_t dwOutBufferSize);
