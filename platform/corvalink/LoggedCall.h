// corvalink: the one logged call that every entry point runs its work in
// (the trace line, the last error, the wait), defined in Corvalink.cpp.
#ifndef CORVALINK_LOGGEDCALL_H
#define CORVALINK_LOGGEDCALL_H

#include <cstdint>
#include <functional>
#include <string>

namespace corvalink {
// Runs work as the entry point named entry: work returns the result and sets the error it fails with.
int32_t RunLoggedCall(const char* entry, int32_t handle, const std::string& name, int32_t command, int32_t channel,
                      uint32_t size, int32_t waitMs, const std::function<int32_t(uint32_t&)>& work);
} // namespace corvalink

#endif // CORVALINK_LOGGEDCALL_H
