// Firmware upgrade through the device network library, and the control
// entries with which tests steer the virtual devices' upgrades.
//
// An upgrade: NetStartUpgrade(Ex) checks the package and opens an upgrade
// handle; NetSendUpgradeFile sends it on a library thread, which calls the
// progress callback with (login handle, upgrade handle, total, sent, user):
//   total = file size, 0 < sent <= total   while the package is sent;
//   total = -1, sent = 0 .. 100            while the device writes it;
//   total = 0, sent = -1                   success (the device then reboots);
//   total = 0, sent = -2                   failure, a retry may work;
//   total = 0, sent = -3 or -4             failure for good.
// NetStopUpgrade ends the upgrade; no callback of it runs after it returns
// (unless it is called from inside that callback).
#ifndef CORVALINK_CORVAUPGRADE_H
#define CORVALINK_CORVAUPGRADE_H

#include "corvalink/corvalink.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*CorvaUpgradeCallback)(int32_t loginHandle, int32_t upgradeHandle, int32_t total, int32_t sent,
                                     void* userData);
typedef void (*CorvaUpgradeCallbackEx)(int32_t loginHandle, int32_t upgradeHandle, int64_t total, int64_t sent,
                                       void* userData);

// Upload of an application (".apk") or all-in-one (".zip") package to an
// Android panel; the callback gets (upload handle, total, sent, user, state),
// sent = size * k / 10 for k = 1..10 (sent = total: installed), and a state
// other than 0 when the upload failed.
typedef struct NetInUploadAioFile {
  uint32_t dwSize;         // sizeof(NetInUploadAioFile)
  const char* filePath;    // the package
  const char* fileName;    // its name on the device
  const char* reserved;    // empty text
  uint32_t packetSize;     // transfer unit, 1048576
  int32_t packageType;     // 1 all-in-one, 2 application
} NetInUploadAioFile;
typedef struct NetOutUploadAioFile {
  uint32_t dwSize;         // sizeof(NetOutUploadAioFile)
} NetOutUploadAioFile;
typedef void (*CorvaUploadCallback)(int32_t uploadHandle, int32_t total, int32_t sent, void* userData, int32_t state);

// Returns the upgrade handle, 0 on failure (unreadable, empty or, for the
// 32-bit form, too large a package: CORVA_ERR_ILLEGAL_PARAM; refused by the
// device: CORVA_ERR_DEVICE_BUSY; device gone: CORVA_ERR_TIMEOUT).
CORVA_API int32_t NetStartUpgrade(int32_t loginHandle, int32_t type, const char* packagePath,
                                  CorvaUpgradeCallback callback, void* userData);
CORVA_API int32_t NetStartUpgradeEx(int32_t loginHandle, int32_t type, const char* packagePath,
                                    CorvaUpgradeCallbackEx callback, void* userData);
// Starts sending; 1 when the transfer is under way, 0 on failure.
CORVA_API int32_t NetSendUpgradeFile(int32_t upgradeHandle);
// Stops the upgrade and closes the handle; 0 for an unknown handle.
CORVA_API int32_t NetStopUpgrade(int32_t upgradeHandle);
// Starts the upload at once; returns its handle, 0 on failure (records of the
// wrong size, a package type other than 1 or 2, an unreadable or empty
// package: CORVA_ERR_ILLEGAL_PARAM; refused: CORVA_ERR_DEVICE_BUSY).
CORVA_API int32_t NetStartUploadAIOFile(int32_t loginHandle, const NetInUploadAioFile* in, NetOutUploadAioFile* out,
                                        CorvaUploadCallback callback, void* userData);
// Stops the upload and closes its handle; 0 for an unknown handle.
CORVA_API int32_t NetStopUploadAIOFile(int32_t uploadHandle);

// ---------------------------------------------------------------------------
// Control (tests and tools)

// Sets a device's upgrade behaviour (by MAC, letter case ignored) as a JSON
// object, replacing what the fleet file's "faults"."upgrade" says; NULL or ""
// goes back to the fleet's. Returns 1, or 0 for an unknown MAC or a text that
// is not a valid setting (see README.md).
CORVA_API int32_t CorvaSetUpgradeFaults(const char* mac, const char* json);
// 1: manual mode, sends started from now on report only through
// CorvaUpgradeStep; 0 (the default): a library thread reports on its own.
CORVA_API void CorvaSetUpgradeManual(int32_t manual);
// Manual mode: delivers the next report of one upgrade on the calling thread.
// Returns 1, or 0 when none is left or the handle is unknown.
CORVA_API int32_t CorvaUpgradeStep(int32_t upgradeHandle);
// Manual mode: delivers the next report of every upgrade being sent; returns
// how many were delivered.
CORVA_API int32_t CorvaUpgradeStepAll(void);
// Number of open upgrade handles.
CORVA_API int32_t CorvaGetUpgradeCount(void);
// Number of upgrades that the device (by MAC) has completed.
CORVA_API int32_t CorvaGetUpgradesDone(const char* mac);

#ifdef __cplusplus
}
#endif

#endif // CORVALINK_CORVAUPGRADE_H
