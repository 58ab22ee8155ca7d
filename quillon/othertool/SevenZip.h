#pragma once
// The 7z command-line program (Debian's p7zip-full), always started with an
// argument list and never through a shell. Archives are checked before they
// are unpacked: an entry with an absolute path, a ".." part or a link refuses
// the whole archive, and so does one that holds more than the caller's limits
// (read from the first part of the listing, SevenZipListing.h). Each 7z runs
// in a process group of its own that ends with the program (also when it is
// killed) or when the caller stops the run.
#include "othertool/SevenZipListing.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

enum SEVENZIP_RESULT {
    SEVENZIP_OK = 0,
    SEVENZIP_MISSING = 1,   // the program could not be started
    SEVENZIP_FAILED = 2,    // it ran and reported an error, or did not end in time
    SEVENZIP_UNSAFE = 3,    // the archive holds an entry that must not be unpacked
    SEVENZIP_TOO_MANY = 4,  // more entries than the limit
    SEVENZIP_TOO_LARGE = 5, // an entry or all of them larger than the limit
    SEVENZIP_STOPPED = 6,   // the caller stopped the run
    SEVENZIP_WRONG_TYPE = 7, // not of the type the limits ask for
    SEVENZIP_ENCRYPTED = 8, // it asks for a password
    SEVENZIP_NOT_OPENED = 9, // 7z could not list it (no archive, or a broken one)
};

// Stops the runs that carry it, from any thread: their 7z ends at once.
class CSevenZipStop {
public:
    void Stop() { m_stopped = true; }
    bool IsStopped() const { return m_stopped; }

private:
    std::atomic<bool> m_stopped{false};
};
typedef std::shared_ptr<CSevenZipStop> SevenZipStopPtr;

class CSevenZip {
public:
    // The program to start; "7z" (found on PATH) by default.
    static void SetProgram(const QString& program);
    static QString GetProgram();

    // Lists the archive and checks every entry.
    static int CheckEntries(const QString& archive);
    // The same within limits; the listing is read only until it is refused.
    // reader (may be null) keeps what the listing said.
    static int CheckEntries(const QString& archive, const SevenZipLimits& limits, const SevenZipStopPtr& stop,
                            CSevenZipListReader* reader = nullptr);
    // Checks the archive, then unpacks it into folder: with their folders, or
    // only the entries matching filter without folders when filter is not empty.
    // The limits hold while it unpacks too, whatever the listing said: 7z may
    // write no file larger than maxEntryBytes, and it is ended once the folder
    // holds more than maxTotalBytes beyond what it held before, each within
    // maxUnpackedBytes as well (SEVENZIP_TOO_LARGE either way).
    static int Extract(const QString& archive, const QString& folder, const QString& filter = QString(),
                       const SevenZipLimits& limits = SevenZipLimits(), const SevenZipStopPtr& stop = nullptr);

    // Adds the files, each under its own name and stored without compression,
    // to a 7z archive (made when missing).
    static int Add(const QString& archive, const QStringList& files, const SevenZipStopPtr& stop = nullptr);

    // Whether an entry of a listing may be unpacked.
    static bool IsSafeEntryPath(const QString& path);

    // How many run now.
    static int Running();
};
