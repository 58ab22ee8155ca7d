// In this file: CSevenZipListReader.
#pragma once
// What "7z l -slt" says about an archive, read as it comes: every entry's
// path is checked (no absolute path, no "..", no link) and the entries and
// their declared sizes are counted against limits, so that an archive that
// holds too much is refused from the first part of its listing, before the
// rest is read or anything is unpacked. Memory stays the same whatever the
// listing's length.
#include <cstddef>
#include <cstdint>
#include <string>

// What an archive may hold; the defaults refuse nothing but unsafe entries.
struct SevenZipLimits {
    uint64_t maxEntries = UINT64_MAX;
    uint64_t maxEntryBytes = UINT64_MAX; // declared size of one entry
    uint64_t maxTotalBytes = UINT64_MAX; // declared sizes of all entries
    // What one unpacking may write, each file and all of them, beside the two
    // above: for an unpacking of some entries only (the listing still checks
    // them all against the limits above).
    uint64_t maxUnpackedBytes = UINT64_MAX;
    // The archive's types as 7z lists them, separated by blanks ("7z zip");
    // empty: any. 7z opens any format whatever the file's name, and not every
    // format's listed sizes bound what it unpacks.
    std::string type;
};

enum SEVENZIP_LISTING_RESULT {
    SEVENZIP_LISTING_OK = 0,
    SEVENZIP_LISTING_UNSAFE = 1,      // an entry that must not be unpacked
    SEVENZIP_LISTING_TOO_MANY = 2,    // more entries than maxEntries
    SEVENZIP_LISTING_TOO_LARGE = 3,   // an entry or the sum past its limit
    SEVENZIP_LISTING_MALFORMED = 4,   // no entry list, no entry, or a line without end
    SEVENZIP_LISTING_WRONG_TYPE = 5,  // not of the type the limits ask for
    SEVENZIP_LISTING_ENCRYPTED = 6,   // it asks for a password
};

class CSevenZipListReader {
public:
    explicit CSevenZipListReader(const SevenZipLimits& limits = SevenZipLimits());

    // Reads the next part of the listing; false once the archive is refused
    // (nothing after that changes the outcome).
    bool Feed(const char* data, size_t size);
    // The outcome once the listing has ended.
    int Finish();
    // The outcome so far: OK until a refusal.
    int Result() const { return m_result; }

    uint64_t Entries() const { return m_entries; }
    uint64_t TotalBytes() const { return m_totalBytes; }
    uint64_t LargestBytes() const { return m_largestBytes; }
    // The path of the first entry refused as unsafe (bounded), for the log.
    const std::string& RefusedPath() const { return m_refusedPath; }

    // Whether an entry of a listing may be unpacked.
    static bool IsSafeEntryPath(const std::string& path);

private:
    void Line(const std::string& line);
    bool Refuse(int result);

    SevenZipLimits m_limits;
    std::string m_partial;
    bool m_inEntries = false;
    int m_result = SEVENZIP_LISTING_OK;
    uint64_t m_entries = 0;
    uint64_t m_totalBytes = 0;
    uint64_t m_largestBytes = 0;
    std::string m_refusedPath;
    bool m_typeSeen = false;
};
