// The devices' cloud upgrade service through the device network library: the
// version check of a logged-in device and the download of a package. Both
// speak HTTPS only with the configured service (CorvaSetCloudService, or the
// environment variables CORVALINK_CLOUD_URL and CORVALINK_CLOUD_CA), check
// its certificate against the configured CA file, and refuse any service
// outside 127.0.0.0/8: nothing leaves the machine.
#ifndef CORVALINK_CORVACLOUD_H
#define CORVALINK_CORVACLOUD_H

#include "corvalink/corvalink.h"

#ifdef __cplusplus
extern "C" {
#endif

// Check request (2416 bytes). Empty texts are filled from the device of the login.
typedef struct NET_IN_CLOUD_UPGRADER_CHECK {
  uint32_t dwSize;          // 2416
  int32_t Vendor;
  int32_t VideoStandard;
  uint32_t BuildTime[9];    // year, month, day, hour, minute, second, 0, 0, 0
  uint8_t reserved1[1024];
  char DevClass[64];        // 1072
  char Serial[256];         // 1136
  char Language[64];        // 1392
  uint8_t reserved2[64];
  char SN[64];              // 1520
  char SWVersion[64];       // 1584
  char Tag1[256];           // 1648
  char Tag2[256];           // 1904
  uint8_t reserved3[256];
} NET_IN_CLOUD_UPGRADER_CHECK;

// Check answer (2184 bytes).
typedef struct NET_OUT_CLOUD_UPGRADER_CHECK {
  uint32_t dwSize;          // 2184
  int32_t HasNewVersion;    // 4
  char NewVersion[64];      // 8
  uint8_t reserved[1024];
  char PackageUrl[1088];    // 1096
} NET_OUT_CLOUD_UPGRADER_CHECK;

// Download states of the callback.
#define CORVA_CLOUD_DOWNLOAD_FINISHED 1      // the package is complete at the save path
#define CORVA_CLOUD_DOWNLOAD_DOWNLOADING 3   // progress is the percent received
#define CORVA_CLOUD_DOWNLOAD_NO_DISK_SPACE 4 // the save folder has no room
#define CORVA_CLOUD_DOWNLOAD_FAILED 5        // refused, unreachable, cut short or an HTTP error

typedef void (*CorvaCloudDownloadCallback)(int32_t downloadHandle, int32_t state, int64_t reserved,
                                           uint32_t progress, void* userData);

// The record holds pointers: its size is its sizeof.
typedef struct NET_IN_START_CLOUD_DOWNLOAD {
  uint32_t dwSize;                      // sizeof(NET_IN_START_CLOUD_DOWNLOAD)
  char szUrl[1024];                     // the package address the check gave
  char szSavePath[1024];                // the file to write
  CorvaCloudDownloadCallback cbDownload;
  void* userData;
} NET_IN_START_CLOUD_DOWNLOAD;

typedef struct NET_OUT_START_CLOUD_DOWNLOAD {
  uint32_t dwSize;                      // 4
} NET_OUT_START_CLOUD_DOWNLOAD;

// Asks the service about the device of the login; 1 with the answer, 0 on
// failure (CORVA_ERR_TIMEOUT: no answer within waitMs, or no service;
// CORVA_ERR_CONNECT_FAILED: refused or untrusted service; CORVA_ERR_RETURN_DATA:
// an answer that does not read).
CORVA_API int32_t NetCloudUpgraderCheck(int32_t loginHandle, const NET_IN_CLOUD_UPGRADER_CHECK* in,
                                        NET_OUT_CLOUD_UPGRADER_CHECK* out, int32_t waitMs);
// Starts the download on a library thread, written to "<save path>.part" and
// renamed to the save path once complete; a ".part" file left by an earlier
// download is continued. Returns the handle, 0 on failure (bad records or an
// address that is not on the service: CORVA_ERR_ILLEGAL_PARAM).
CORVA_API int32_t NetStartCloudDownload(const NET_IN_START_CLOUD_DOWNLOAD* in, NET_OUT_START_CLOUD_DOWNLOAD* out);
// Ends the download; no callback of it runs after it returns (unless called
// from inside that callback). 1 when stopped, 0 for an unknown handle.
CORVA_API int32_t NetStopCloudDownload(int32_t downloadHandle);

// ---------------------------------------------------------------------------
// Control

// The service ("https://127.x.y.z:port") and the CA file that signs its
// certificate, and the wait for a silent transfer; NULL url: none.
CORVA_API int32_t CorvaSetCloudService(const char* url, const char* caFile, int32_t stallMs);
CORVA_API int32_t CorvaGetCloudDownloadCount(void);

#ifdef __cplusplus
}
#endif

#endif // CORVALINK_CORVACLOUD_H
