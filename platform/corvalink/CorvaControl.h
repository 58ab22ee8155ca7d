// Control entry points of the virtual device fleet, for tests and tools: load
// a fleet, switch devices off or on line, read a device's current state and
// read the log of the calls the library received. Not part of the device
// network library's own interface.
#ifndef CORVALINK_CORVACONTROL_H
#define CORVALINK_CORVACONTROL_H

#include "corvalink/corvalink.h"

#ifdef __cplusplus
extern "C" {
#endif

// Loads a fleet file and makes it the fleet from now on (also after
// NetCleanup). Ends every login and search of the fleet before. Returns 1, or 0
// with the fleet left empty and the reason in CorvaGetFleetError.
CORVA_API int32_t CorvaLoadFleet(const char* path);
// The same from a JSON text; the reason of a refusal names "<text>" as source.
CORVA_API int32_t CorvaLoadFleetText(const char* json);
// Forgets a fleet set by CorvaLoadFleet*; the next use loads the default fleet
// ($CORVALINK_FLEET, else DeviceFleet.json beside the program).
CORVA_API void CorvaResetFleet(void);
// Copies the last fleet loading error (empty when the last load worked);
// returns its full length.
CORVA_API uint32_t CorvaGetFleetError(char* buffer, uint32_t bufferSize);
// Number of devices of the current fleet.
CORVA_API int32_t CorvaGetDeviceCount(void);
// 1 when the fleet in use was read on the library's own thread (NetInit and
// NetStartSearch start reading it there), 0 when read by a caller or none is in use.
CORVA_API int32_t CorvaFleetLoadedAside(void);
// Tests: hook called on the thread that reads the fleet aside, as the read
// starts (stage 0) and once the fleet is ready to be put in use (stage 1),
// with givenUp 1 when the read was given up by then (the library cleaned
// up, the source changed). A hook may block to hold the read at that point.
// Null removes it.
typedef void (*CorvaFleetReadHook)(int32_t stage, int32_t givenUp, void* user);
CORVA_API void CorvaSetFleetReadHook(CorvaFleetReadHook hook, void* user);

// Takes a device (by MAC, letter case ignored) off line or back on line. Off
// line fires the disconnect callback once per login of the device, back on line
// the reconnect callback; both on the library's event thread. Returns 1, or 0
// for an unknown MAC.
CORVA_API int32_t CorvaSetDeviceOnline(const char* mac, int32_t online);
// Makes the device's next count logins fail with the login error number
// loginError (a CORVA_LOGIN_ERR_*; 3, 8 and 9 are those a caller retries) and
// the library code that goes with it. 0 for an unknown MAC.
CORVA_API int32_t CorvaFailNextLogins(const char* mac, int32_t count, int32_t loginError);
// Waits until every callback queued so far has run (for tests).
CORVA_API void CorvaFlushCallbacks(void);
// Writes the device's current state as JSON text: {"mac","ip","online","version",
// "initialized","logins","configs":{name:value},"lockedUsers":[...],"calls"}.
// Returns the full length of the text (the copy is cut to bufferSize - 1), or 0
// for an unknown MAC.
CORVA_API uint32_t CorvaGetDeviceState(const char* mac, char* buffer, uint32_t bufferSize);

// One received call.
typedef struct CorvaCallLogEntry {
  char entry[40];      // entry point name, e.g. "NetGetNamedConfig"
  int32_t handle;      // login or search handle, 0 when none
  char name[64];       // configuration name, method, or the address of a login or search
  int32_t command;     // command or state number, 0 when none
  int32_t channel;     // channel, 0 when none
  uint32_t size;       // buffer or record size given
  int32_t waitMs;      // wait given
  int32_t result;      // the call's result
  uint32_t error;      // its failure code, 0 on success
} CorvaCallLogEntry;

CORVA_API int32_t CorvaGetCallLogCount(void);
// How often NetGetLastError was called, by any thread (a read is no call of
// the log); tests see where a worker asks for the last error.
CORVA_API int32_t CorvaGetLastErrorReads(void);
// Copies entry index (0 = oldest); returns 1, or 0 when out of range.
CORVA_API int32_t CorvaGetCallLogEntry(int32_t index, CorvaCallLogEntry* entry);
CORVA_API void CorvaClearCallLog(void);

// The requests the loopback devices' web service received, as a JSON array
// (oldest first) of {"ip","port","scheme","method","path","query","user",
// "auth","status"}; returns the full length (the copy is cut to bufferSize - 1).
CORVA_API uint32_t CorvaGetWebLog(char* buffer, uint32_t bufferSize);
CORVA_API void CorvaClearWebLog(void);

#ifdef __cplusplus
}
#endif

#endif // CORVALINK_CORVACONTROL_H
