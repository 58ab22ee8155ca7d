#pragma once
// The request-file way of the reset: the request built from the collected
// descriptions, encrypted in memory and written once; the authorisation file
// read back; the text of each reset outcome.
#include "pwdreset/PwdResetRecords.h"
#include <map>
#include <string>
#include <vector>

typedef std::map<std::string, std::vector<std::string>> ResetCodeMap;

// More descriptions than one request holds.
const int kResetRequestTooMany = -2;

// 0 when the encrypted request is in place at path; kResetRequestTooMany
// above 256 descriptions, RESET_REQUEST_EMPTY without any; otherwise the encryption's or the write's failure
// code. On any failure nothing is left at path or beside it, and the request
// never reaches the disk unencrypted.
int ExportResetRequest(const std::vector<std::string>& descriptions, const std::string& path,
                       const std::string& certPath, const std::string& localIp, const std::string& localMac);

// RESET_IMPORT_TOO_LARGE: a file beyond any answer (or no file at all), not read.
enum ResetImportResult {
    RESET_IMPORT_OK = 0,
    RESET_IMPORT_BAD_FORMAT = 1,
    RESET_IMPORT_READ_FAILED = 2,
    RESET_IMPORT_TOO_LARGE = 3
};
ResetImportResult ImportResetResult(const std::string& path, ResetCodeMap& codes, std::string& createTime);

// The computer's address on the network (the last IPv4 that is neither null
// nor loop-back) and the first running interface's hardware address.
void GetLocalAddresses(std::string& ip, std::string& mac);

// The text key of a reset outcome ("Login failed." for codes outside the table).
const char16_t* PwdResetResultKey(PWDRESET_ERROR code);

// "All of N devices, M devices get description succeed." in the interface language.
std::u16string DescriptionSummaryText(int selected, int collected);

// The certificate the request is encrypted for, in the program folder.
std::string ResetRequestCertPath();
