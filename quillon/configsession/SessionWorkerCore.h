#pragma once
// What the jobs of the session's worker (preview, picture, access, batch) need
// of the worker itself: its login, the posting of results to the session, and
// reads and writes of named configurations.
#include "configsession/IEncodeConfig.h"
#include "configsession/SessionWorker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <new>

class CLoginUILogic;

// A zero-filled reply buffer, or null when it cannot be had: the jobs take
// their failure paths instead of ending the worker.
inline std::unique_ptr<char[]> ZeroedReplyBuffer(uint32_t size)
{
    return std::unique_ptr<char[]>(new (std::nothrow) char[size]());
}

class ISessionWorkerCore
{
public:
    virtual ~ISessionWorkerCore() = default;

    virtual int32_t LoginHandle() const = 0;
    virtual int32_t ChannelCount() const = 0;
    // A batch device's login leaves its channel count here.
    virtual void SetChannelCount(int32_t count) = 0;
    virtual std::shared_ptr<IEncodeConfig> EncodeConfig() const = 0;
    virtual const std::weak_ptr<CLoginUILogic>& Session() const = 0;

    // Posts a result member of the session to loop 1.
    virtual void PostResult(const char* target, std::function<void(CLoginUILogic&)> call) = 0;
    virtual SessionResultPost ResultPost() = 0;
    // Reads a named configuration into a record; false on a failed read or
    // conversion, or, with the error out left alone, when the reply buffer
    // cannot be had.
    virtual bool ReadNamed(int32_t handle, const char* name, int channel, void* record, uint32_t size,
                           uint32_t bufferSize, int waitMs, int* errorOut = nullptr) = 0;
    virtual bool WriteNamed(int32_t handle, const char* name, int channel, const void* record, uint32_t size,
                            uint32_t bufferSize, int waitMs, int* errorOut = nullptr) = 0;
};
