// Records of the smaller network configurations: panel address, RTSP, STP,
// low-rate wireless capabilities, mail and mobile messaging. Byte layout
// shared with the program and the device library.
#pragma once

#include <cstddef>
#include <cstdint>

// "AIOAppConfig"
struct tagCFG_AIOAPPCONFIG_INFO {
  char szAddress[16];
};
static_assert(sizeof(tagCFG_AIOAPPCONFIG_INFO) == 16, "AIOAppConfig layout");

// "RTSP" (size-prefixed)
struct tagCFG_RTSP_INFO {
  uint32_t dwSize;  // 28
  int32_t bEnable;
  int32_t nPort;
  int32_t nRtpStartPort;
  int32_t nRtpEndPort;
  int32_t bHttpEnable;
  int32_t nHttpPort;
};
static_assert(sizeof(tagCFG_RTSP_INFO) == 28, "RTSP layout");

// "STP"
struct tagCFG_STP_INFO {
  int32_t bEnable;
};

// "LowRateWPAN.getCaps"
struct tagCFG_LOWRATEWPANGETCAPS_INFO {
  uint32_t nMaxPageSize;
  uint32_t n433GatewayCount;
};
static_assert(sizeof(tagCFG_LOWRATEWPANGETCAPS_INFO) == 8, "LowRateWPAN caps layout");

// "Email"
enum { EMAIL_MAX_RECEIVERS = 100 };
struct tagCFG_EMAIL_INFO {
  int32_t bEnable;
  int32_t bSslEnable;
  int32_t bTlsEnable;
  char szAddress[256];
  int32_t nPort;
  char szUserName[64];
  char szPassword[64];
  int32_t bAnonymous;
  char szSendAddress[256];
  int32_t nRetReciversNum;
  char szReceivers[EMAIL_MAX_RECEIVERS][256];
  char szTitle[256];
  int32_t bOnlyAttachment;
  int32_t bAttachEnable;
  int32_t nSendInterv;
  uint8_t abHealthReport;
  uint8_t reserved[3];
  int32_t bHealthReportEnable;
  int32_t nHealthReportInterval;
  int32_t bAuthentication;
};
static_assert(sizeof(tagCFG_EMAIL_INFO) == 26548, "Email layout");
static_assert(offsetof(tagCFG_EMAIL_INFO, szReceivers) == 664, "Email layout");
static_assert(offsetof(tagCFG_EMAIL_INFO, abHealthReport) == 26532, "Email layout");

// "Mobile"
enum { MOBILE_MAX_RECEIVERS = 100, MOBILE_MAX_CALLERS = 100 };
struct tagCFG_MOBILE_INFO {
  int32_t bSendEnable;
  int32_t emSendType;  // 1 "SMS", 2 "MMS"
  char szTitle[128];
  int32_t nReceiverNum;
  char szReceivers[MOBILE_MAX_RECEIVERS][32];
  int32_t bActivationEnable;
  char szCallers[MOBILE_MAX_CALLERS][16];
  int32_t nCallerNum;
  int32_t emActivationMode;  // 1 "Normal", 2 "AllTime"
  int32_t emRule;            // 1 "Once", 2 "All"
  uint8_t reserved[256];
};
static_assert(sizeof(tagCFG_MOBILE_INFO) == 5212, "Mobile layout");
static_assert(offsetof(tagCFG_MOBILE_INFO, szCallers) == 3344, "Mobile layout");
static_assert(offsetof(tagCFG_MOBILE_INFO, emRule) == 4952, "Mobile layout");
