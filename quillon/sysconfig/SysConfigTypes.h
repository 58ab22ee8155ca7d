#pragma once
// Operation and result codes of a system configuration run, and the rules
// that turn a login error or a failed step into a device's result code.
#include <cstdint>

enum SYSCONFIG_TYPE : int32_t
{
    SYSCONFIG_SYNC_PC = 0,
    SYSCONFIG_MANUAL_SYNC = 1,
    SYSCONFIG_AUTO_REBOOT = 2,
    SYSCONFIG_MANUAL_REBOOT = 3,
    SYSCONFIG_DEFAULT_DEVICE = 4,
    SYSCONFIG_DEFAULT_EXCEPT = 5,
    SYSCONFIG_DST_SAVE = 6,
    SYSCONFIG_NTP_SAVE = 7,
    SYSCONFIG_MODIFY_PASSWORD = 8,
    SYSCONFIG_RESET_PASSWORD = 9,
    SYSCONFIG_GB28181 = 14,
    SYSCONFIG_EXPORT_REQUEST = 15,
    SYSCONFIG_IMPORT_CA = 16,
    SYSCONFIG_IMPORT_CRL = 17,
    SYSCONFIG_IMPORT_USER_CERT = 18,
    SYSCONFIG_IMPORT_IDENTIFICATION = 19,
    SYSCONFIG_IMPORT_ENCRYPTION = 20,
    SYSCONFIG_IMPORT_CERT_LIST = 21,
    SYSCONFIG_IMPORT_REMOTE_CERT = 22,
    SYSCONFIG_SERVER_INFO = 25,
    SYSCONFIG_EXPORT_PACKCONFIG = 26,
    SYSCONFIG_IMPORT_PACKCONFIG = 27,
    SYSCONFIG_VIDEO_STANDARD = 28,
    SYSCONFIG_CGI_COMMAND = 29,
    SYSCONFIG_FACE_OPERATOR = 35,
};

enum SYSCONFIG_ERROR : int32_t
{
    SYSCONFIG_ERR_NONE = 0,
    SYSCONFIG_ERR_SUCCESS = 1,
    SYSCONFIG_ERR_LOGIN = 2,
    SYSCONFIG_ERR_TIME = 3,
    SYSCONFIG_ERR_MANUAL_REBOOT = 4,
    SYSCONFIG_ERR_AUTO_REBOOT = 5,
    SYSCONFIG_ERR_DEFAULT = 6,
    SYSCONFIG_ERR_DEFAULT_EXCEPT = 7,
    SYSCONFIG_ERR_DST = 8,
    SYSCONFIG_ERR_GB28181 = 23,
    SYSCONFIG_ERR_GB28181_NOT_FOUND = 24,
    SYSCONFIG_ERR_EXPORT_REQUEST = 26,
    SYSCONFIG_ERR_EXPORT_READONLY = 27,
    SYSCONFIG_ERR_IMPORT_CA = 28,
    SYSCONFIG_ERR_IMPORT_CRL = 29,
    SYSCONFIG_ERR_IMPORT_USER = 30,
    SYSCONFIG_ERR_IMPORT_IDENTIFICATION = 31,
    SYSCONFIG_ERR_IMPORT_ENCRYPTION = 32,
    SYSCONFIG_ERR_CERT_NOT_FOUND = 33,
    SYSCONFIG_ERR_CERT_NO_FILE = 44,
    SYSCONFIG_ERR_READ = 47,
    SYSCONFIG_ERR_WRITE = 48,
    SYSCONFIG_ERR_TIMEOUT = 51,
    SYSCONFIG_ERR_CONNECT = 59,
    SYSCONFIG_ERR_HIGH_SECURITY = 101,
    SYSCONFIG_ERR_EXPORT_PACK = 102,
    SYSCONFIG_ERR_IMPORT_PACK = 103,
    SYSCONFIG_ERR_PACK_NOT_FOUND = 104,
    SYSCONFIG_ERR_NO_PN = 105,
    SYSCONFIG_ERR_CGI = 106,
    SYSCONFIG_ERR_NOT_AUTHORIZED = 111,
    SYSCONFIG_ERR_RETURN_DATA = 112,
    SYSCONFIG_ERR_PASSWORD = 113,
    SYSCONFIG_ERR_FACE = 114,
};

// The detail of a failed CGI command whose device offers only Basic over plain
// http: no password was sent (a library error is 0x80000000 or above).
constexpr uint32_t SYSCONFIG_DETAIL_PASSWORD_WITHHELD = 1;

// Result code of a failed login by the library's login error; false when the
// error records nothing (negative errors other than -1). A failed login that
// reports error 0 is a login error, not a success.
bool LoginErrorResult(int32_t loginError, int32_t* result);
// Result code of a failed step of an operation; false when the operation
// records nothing.
bool ConfigFailureResult(int32_t operation, int32_t proposed, int32_t* result);
// Whether a device class (page group 1 general, 2 door phone, 3 access
// control, 4 alarm controller, 5 Android) admits an operation.
bool IsSysConfigOperationAllowed(int32_t operation, int32_t deviceClass);
