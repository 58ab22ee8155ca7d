// Trace-log library: a location call followed, on the same thread, by one
// formatted print makes one entry. All four calls are accepted from any
// thread at any time; entries made while no file is open are dropped.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define TRACE_LOG_API __attribute__((visibility("default")))
#define TRACE_LOG_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define TRACE_LOG_API
#define TRACE_LOG_PRINTF(f, a)
#endif

// Parameter block of TraceLogOpen: 528 bytes, zero-filled by the caller,
// the log file's path first (at most 259 characters and a terminator).
typedef struct tagTRACE_LOG_PARAM {
    char szLogFile[260];
    char reserved[268];
} TRACE_LOG_PARAM;

// Opens (appending) the file named in the parameter block, creating its
// folder. Closes a file opened before. Returns 1 on success, 0 otherwise.
TRACE_LOG_API int TraceLogOpen(const void *param);

// Closes the file; later entries are dropped until the next open.
TRACE_LOG_API int TraceLogClose(void);

// Names the place of the calling thread's next entry.
TRACE_LOG_API int TraceLogLocation(const char *file, int line, int level);

// Writes one entry with the calling thread's last location. The first
// argument is reserved (always 0). Outside text goes through "%s".
TRACE_LOG_API int TraceLogPrint(int reserved, const char *format, ...) TRACE_LOG_PRINTF(2, 3);

#ifdef __cplusplus
}
#endif
