#pragma once
// The 7z package that carries the cloud upgrade's device-list file with the
// downloaded firmware to a computer without a network.
#include "cloudupgrade/CloudDeviceListFile.h"

enum CLOUD_PACKAGE_RESULT {
    CLOUD_PACKAGE_OK = 0,
    CLOUD_PACKAGE_NO_7Z = 1,       // 7z could not be started
    CLOUD_PACKAGE_FAILED = 2,      // 7z failed, or a file could not be written
    CLOUD_PACKAGE_UNSAFE = 3,      // the package holds an entry that must not be unpacked
    CLOUD_PACKAGE_NO_LIST = 4,     // no device-list file in the package
    CLOUD_PACKAGE_BAD_LIST = 5,    // the device-list file does not read
    CLOUD_PACKAGE_FILE_EXISTS = 6, // a package file would replace one in the download folder
};

// Replaces the device-list file at path (the old file stays on any failure).
bool WriteCloudDeviceList(const std::string& path, const std::vector<CloudListEntry>& entries,
                          const std::vector<std::string>& captions);

// Writes the device-list file into the download folder and packs it, with the
// firmware files of the entries that lie there, into archive (replaced).
int ExportCloudPackage(const std::string& archive, const std::string& downloadFolder,
                       std::vector<CloudListEntry> entries, const std::vector<std::string>& captions);

// Unpacks archive into a fresh private folder, reads its device-list file and
// moves the regular files with bare names into the download folder. A file
// already there is kept, unless replace (the user agreed); without replace
// the first clash ends the import with CLOUD_PACKAGE_FILE_EXISTS and nothing
// moved. Nothing outside the private folder changes on any failure.
int ImportCloudPackage(const std::string& archive, const std::string& downloadFolder, bool replace,
                       std::vector<CloudListEntry>& entries, std::vector<std::string>* clashes = nullptr);
