// The reset-information record that the password-reset pages fill before exporting a
// request file.
#pragma once

constexpr int RSTINFO_MAX_DEVICES = 256;
constexpr int RSTINFO_DEVICE_TEXT_SIZE = 1000;  // each device text: at most 999 bytes

typedef struct tagRSTINFO_RECORD {
    char szStyle[16];                            // the pages set "1"; not written
    int nReserved1;
    int nReserved2;
    char szIp[64];                               // this computer's IP address text
    char szMac[32];                              // this computer's MAC address text
    int nCount;                                  // number of device texts
    const char* pDevice[RSTINFO_MAX_DEVICES];    // zero-terminated device texts
} RSTINFO_RECORD;

// The names other pages use for the same record.
typedef RSTINFO_RECORD RstInfoData;
typedef RSTINFO_RECORD ResetRequestRecord;
