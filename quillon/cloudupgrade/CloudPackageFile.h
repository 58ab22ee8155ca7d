// In this file: CCloudPackageImport.
#pragma once
// The 7z package that carries the cloud upgrade's device-list file with the
// downloaded firmware to a computer without a network. Both ways run on a
// worker loop and can be stopped from the interface thread.
#include "cloudupgrade/CloudDeviceListFile.h"
#include "othertool/SevenZip.h"

#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum CLOUD_PACKAGE_RESULT {
    CLOUD_PACKAGE_OK = 0,
    CLOUD_PACKAGE_NO_7Z = 1,       // 7z could not be started
    CLOUD_PACKAGE_FAILED = 2,      // 7z failed, or a file could not be written
    CLOUD_PACKAGE_UNSAFE = 3,      // the package holds an entry that must not be unpacked
    CLOUD_PACKAGE_NO_LIST = 4,     // no device-list file in the package
    CLOUD_PACKAGE_BAD_LIST = 5,    // the device-list file does not read
    CLOUD_PACKAGE_FILE_EXISTS = 6, // a package file would replace one in the download folder
    CLOUD_PACKAGE_TOO_MANY = 7,    // more files than a package of ours holds
    CLOUD_PACKAGE_TOO_LARGE = 8,   // a file, or all of them, larger than a package of ours holds
    CLOUD_PACKAGE_NO_SPACE = 9,    // it does not fit the free space
    CLOUD_PACKAGE_STOPPED = 10,    // stopped by the user or the exit
    CLOUD_PACKAGE_NOT_COPIED = 11, // a file could not be copied into the download folder
    CLOUD_PACKAGE_NOT_7Z = 12,     // another kind of archive, whatever its name
    CLOUD_PACKAGE_ENCRYPTED = 13,  // it asks for a password
    CLOUD_PACKAGE_NOT_OPENED = 14, // 7z could not open it
    CLOUD_PACKAGE_DAMAGED = 15,    // listed, but its files could not be unpacked
    CLOUD_PACKAGE_LIST_IN_USE = 16, // the device-list file could not be written (held by another program)
};

// What a package of ours holds at most: the device-list file and one
// firmware file per device, none larger than a device takes. The free space
// of the private folder and of the download folder bounds it further. Only a
// 7z archive is taken, and the bounds hold while it is unpacked as well.
struct CloudPackageLimits {
    uint64_t maxEntries = 10000;
    uint64_t maxEntryBytes = uint64_t(4) << 30;
    uint64_t maxTotalBytes = uint64_t(16) << 30;
    // Free bytes of the file system of a folder; empty: what the system says.
    std::function<uint64_t(const std::string&)> freeBytes;
};

// Replaces the device-list file at path (the old file stays on any failure).
bool WriteCloudDeviceList(const std::string& path, const std::vector<CloudListEntry>& entries,
                          const std::vector<std::string>& captions);

// Writes the device-list file into the download folder and packs it, with the
// firmware files of the entries that lie there, into archive, which holds its
// old contents or the whole new package (never a part). Each file goes in by
// a 7z run of its own, the device-list file last; a file that 7z does not
// take ends the export.
int ExportCloudPackage(const std::string& archive, const std::string& downloadFolder,
                       std::vector<CloudListEntry> entries, const std::vector<std::string>& captions,
                       const SevenZipStopPtr& stop = nullptr);

// One import: lists the package (refusing it past the limits), unpacks it into
// a private folder (removed with this object), reads its device-list file,
// then copies its regular files with bare names into the download folder,
// each one whole or not at all. Nothing outside the private folder changes
// before Install. Stop() may come from any thread.
class CCloudPackageImport {
public:
    CCloudPackageImport(std::string archive, std::string downloadFolder,
                        CloudPackageLimits limits = CloudPackageLimits());
    CCloudPackageImport(const CCloudPackageImport&) = delete;
    CCloudPackageImport& operator=(const CCloudPackageImport&) = delete;

    int Unpack();
    // The firmware files that are in the download folder already (after Unpack).
    const std::vector<std::string>& Clashes() const { return m_clashes; }
    // A file already there is kept, unless replace (the user agreed); without
    // replace a clash ends it with CLOUD_PACKAGE_FILE_EXISTS and nothing copied.
    int Install(bool replace);
    // The device-list file's lines, with the download state of what came along.
    std::vector<CloudListEntry>& Entries() { return m_entries; }

    void Stop() { m_stop->Stop(); }
    bool IsStopped() const { return m_stop->IsStopped(); }
    // Drops what was unpacked (also done when this object goes).
    void Discard();

private:
    bool Stopped() const { return m_stop->IsStopped(); }

    std::string m_archive;
    std::string m_folder;
    CloudPackageLimits m_limits;
    SevenZipStopPtr m_stop = std::make_shared<CSevenZipStop>();
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::vector<std::string> m_files; // bare names in the private folder
    std::vector<std::string> m_clashes;
    std::vector<CloudListEntry> m_entries;
    bool m_unpacked = false;
};

// Unpack and Install in one go.
int ImportCloudPackage(const std::string& archive, const std::string& downloadFolder, bool replace,
                       std::vector<CloudListEntry>& entries, std::vector<std::string>* clashes = nullptr,
                       const CloudPackageLimits& limits = CloudPackageLimits());

// The private folders of imports live in the temporary folder, named after
// their process; those of processes that are gone (a killed program) are
// removed at start. Returns how many.
size_t RemoveStaleCloudScratch(const std::string& tempFolder = std::string());
