// Exported entry points of the configuration conversion library.
#pragma once

#include <cstdint>

extern "C" {

// Called once per parsed event with (event code, record, record size, 0, 0, user).
typedef void (*AnalyzerDataCallback)(int32_t code, void* record, int32_t size, int32_t reserved1,
                                     int32_t reserved2, uintptr_t dwUser);

// JSON reply text of a named configuration -> records. 1 converted, 0 not.
int32_t CORVA_ParseData(const char* szConfigName, const char* szInBuffer, void* lpOutBuffer,
                        uint32_t dwOutBufferSize, int32_t* pRetLen);
// Records -> JSON text of a named configuration. 1 written, 0 not.
int32_t CORVA_PacketData(const char* szConfigName, const void* lpInBuffer, uint32_t dwInBufferSize,
                         char* szOutBuffer, uint32_t dwOutBufferSize);
int32_t CORVA_ParseAnalyzerEventData(const char* szInBuffer, int32_t dwInBufferSize,
                                     AnalyzerDataCallback cbDataCallback, uintptr_t dwUser);
int32_t CORVA_ParseDataByCallback(const char* szInBuffer, int32_t dwInBufferSize,
                                  AnalyzerDataCallback cbDataCallback, uintptr_t dwUser);
int32_t CORVA_ParseVideoInAnalyse(const char* szMethod, int32_t nTemplateType, const char* szInBuffer,
                                  uint32_t dwInBufferSize, void* lpOutBuffer, uint32_t dwOutBufferSize);
}
