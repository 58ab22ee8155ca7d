#pragma once
// The cloud upgrade's device-list file "CloudUpgradeTemplate.csv": code page
// 936 with CR LF line ends, 22 columns; text fields escape ',' as "%44", '%' as "%37", CR as "%13" and LF as "%10", and a
// text that a spreadsheet would take for a formula gets a leading "'".
#include "cloudupgrade/CloudUpgradeRecords.h"

#include <string>
#include <vector>

extern const char kCloudDeviceListName[]; // "CloudUpgradeTemplate.csv"

// One line of the file: a device with its check record and download state.
struct CloudListEntry {
    std::string type, detailType, name, ip, mac, serial, version;
    int32_t port = 0;
    CLOUDCHECK check = EmptyCloudCheck();
    bool checkResult = false;
    bool hasNewVersion = false;
    std::string newVersion;
    int32_t downloadStatus = CLOUD_NOT_DOWNLOADED; // a CLOUD_DOWNLOAD_STATUS, as the file holds it
    std::string upgradeFileName; // a bare name in the download folder, or empty
    std::string xml;
};

std::string EscapeCloudText(const std::string& text);
std::string UnescapeCloudText(const std::string& text);

// The file's bytes for the entries (texts are UTF-8; the file is code page 936).
std::string FormatCloudDeviceList(const std::vector<CloudListEntry>& entries,
                                  const std::vector<std::string>& captions);
// The column captions in English.
std::vector<std::string> CloudDeviceListCaptions();

enum CLOUD_LIST_RESULT {
    CLOUD_LIST_OK = 0,
    CLOUD_LIST_UNREADABLE = 1,  // missing, not a file, too large
    CLOUD_LIST_BAD_HEADER = 2,  // not 22 captions
    CLOUD_LIST_BAD_LINE = 3,    // a line with too few fields
};
// Reads the file's bytes; on any fault entries is empty and line names the
// first bad line (1 = the header).
int ParseCloudDeviceList(const std::string& bytes, std::vector<CloudListEntry>& entries, int* line = nullptr);
int ReadCloudDeviceList(const std::string& path, std::vector<CloudListEntry>& entries, int* line = nullptr);

