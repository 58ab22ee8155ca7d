// One trace-log entry: the location of the call, then the formatted message.
// The format is checked by the compiler; pass outside text through "%s".
#pragma once

#include "log/Log.h"

#define SF_TRACE_LOG(level, fmt, ...)                     \
    do {                                                  \
        TraceLogLocation(__FILE__, __LINE__, (level));    \
        TraceLogPrint(0, fmt, ##__VA_ARGS__);             \
    } while (0)
