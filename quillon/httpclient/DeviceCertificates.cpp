#include "httpclient/DeviceCertificates.h"

#include <json/json.h>

#include <sys/stat.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"
#include "base/SFTraceLog.h"
#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"

namespace {

const size_t kMaxFileBytes = CDeviceCertificates::kMaxFileBytes;
const size_t kMaxValues = CDeviceCertificates::kMaxValues;

// What tells one state of the file from another: a file replaced, written or
// touched changes at least one of them.
struct Stamp {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Stamp& other) const
    {
        return present == other.present && device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// A file changed within the same tick of the file system's clock may keep
// its stamp: one whose last change is this recent when it is taken is read
// again at the next question, until it is older. A file dated ahead of the
// clock is not recent: it would be read at every question while the clock
// catches up.
bool Recent(const Stamp& stamp)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long nanos = 1000000000LL;
    const long long age = (static_cast<long long>(now.tv_sec) - static_cast<long long>(stamp.modified.tv_sec)) * nanos +
                          (now.tv_nsec - stamp.modified.tv_nsec);
    return stamp.present && age >= 0 && age < 2 * nanos;
}

Stamp StampOf(const std::string& path)
{
    Stamp stamp;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return stamp;
    stamp.present = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

// The file as it was last read. Every HTTPS request to a device that does not
// chain to our CA asks it, so it is read once and again only when it changed.
struct Kept {
    std::string path;
    Stamp stamp;
    bool recent = false; // the stamp may not tell the next change
    // Why the file cannot be read, if it cannot: it is then left as it is.
    std::string unreadable;
    // The file's devices; an object of nothing when the file is missing or
    // broken (a broken file is replaced on the next answer, as it cannot be
    // read anyway).
    Json::Value root;
};

// One file at a time: the program has one, and a store of another path reads its own.
std::mutex g_mutex;
Kept g_kept;
std::atomic<unsigned long long> g_reads{0};

void Load(Kept& kept, const std::string& path)
{
    ++g_reads;
    kept.path = path;
    kept.stamp = StampOf(path);
    kept.recent = Recent(kept.stamp);
    kept.unreadable.clear();
    kept.root = Json::Value();
    std::string text;
    const SF_SOFT_BASE::ReadFault fault = SF_SOFT_BASE::ReadBoundedFile(path, kMaxFileBytes, text);
    if (fault == SF_SOFT_BASE::ReadFault::None) {
        // The parser's bounds are the file's, not those of a device reply.
        SF_SOFT_BASE::JsonBounds bounds;
        bounds.maxBytes = kMaxFileBytes;
        bounds.maxValues = kMaxValues;
        const SF_SOFT_BASE::JsonFault json = SF_SOFT_BASE::ParseJsonText(text, kept.root, bounds);
        if (json != SF_SOFT_BASE::JsonFault::None)
            SF_TRACE_LOG(2, "Device certificates: %s %s", path.c_str(), SF_SOFT_BASE::JsonFaultText(json));
        // Rewritten, a file past the store's bound would lose every answer in it.
        if (json == SF_SOFT_BASE::JsonFault::TooMany)
            kept.unreadable =
                path + " holds more than " + std::to_string(kMaxValues) + " values, more than this store writes";
    } else if (fault != SF_SOFT_BASE::ReadFault::Missing) {
        SF_TRACE_LOG(2, "Device certificates: %s %s", path.c_str(),
                     SF_SOFT_BASE::ReadFaultText(fault, kMaxFileBytes).c_str());
        if (fault == SF_SOFT_BASE::ReadFault::TooLarge || fault == SF_SOFT_BASE::ReadFault::NotRegular ||
            fault == SF_SOFT_BASE::ReadFault::Unreadable)
            kept.unreadable = path + " " + SF_SOFT_BASE::ReadFaultText(fault, kMaxFileBytes);
    }
    if (!kept.unreadable.empty() || !kept.root.isObject() || !kept.root["Devices"].isObject()) {
        kept.root = Json::Value(Json::objectValue);
        kept.root["Devices"] = Json::Value(Json::objectValue);
    }
}

// The file as it is now; called with g_mutex held.
Kept& Current(const std::string& path)
{
    if (g_kept.path != path || g_kept.recent || !(g_kept.stamp == StampOf(path)))
        Load(g_kept, path);
    return g_kept;
}

size_t Values(const Json::Value& value)
{
    size_t n = 1;
    if (value.isArray() || value.isObject())
        for (const Json::Value& inner : value)
            n += Values(inner);
    return n;
}

// Letters, digits and a few marks: a text that the file holds as it is, so
// that the longest entries the program writes stay within the reader's bound.
bool Plain(const std::string& text, size_t maxBytes, const char* marks)
{
    if (text.empty() || text.size() > maxBytes)
        return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && (c == '\0' || !std::strchr(marks, c)))
            return false;
    return true;
}

} // namespace

unsigned long long CDeviceCertificates::Reads() { return g_reads.load(); }

CDeviceCertificates::Verdict CDeviceCertificates::Judge(const std::string& address,
                                                        const std::string& fingerprint) const
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const Json::Value& root = Current(m_path).root;
    const Json::Value& entry = SF_SOFT_BASE::JsonMember(SF_SOFT_BASE::JsonMember(root, "Devices"), address.c_str());
    const Json::Value& trusted = SF_SOFT_BASE::JsonMember(entry, "Trusted");
    const std::string kept = SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(entry, "SHA256"));
    // Only a trusted entry counts; a declined one of an older file asks again.
    // The file is ours and holds a boolean: anything else marks it damaged.
    if (kept.empty() || !SF_SOFT_BASE::JsonBool(trusted, false))
        return UNKNOWN;
    return kept == fingerprint ? TRUSTED : CHANGED;
}

bool CDeviceCertificates::Remember(const std::string& address, const std::string& fingerprint, bool trusted,
                                   std::string* why) const
{
    std::string reason;
    const bool kept = [&]() {
        if (!Plain(address, kMaxAddressBytes, ".:-_[]%") || !Plain(fingerprint, kMaxFingerprintBytes, ":")) {
            reason = "the device address or fingerprint is too long or not plain text";
            return false;
        }
        std::lock_guard<std::mutex> lock(g_mutex);
        Kept& file = Current(m_path);
        if (!file.unreadable.empty()) {
            reason = file.unreadable;
            return false;
        }
        Json::Value& devices = file.root["Devices"];
        // What the file held for the device, put back when the answer cannot be kept.
        const bool had = devices.isMember(address);
        const Json::Value before = had ? devices[address] : Json::Value();
        auto restore = [&]() {
            if (had)
                devices[address] = before;
            else
                devices.removeMember(address);
        };
        if (trusted) {
            if (!devices.isMember(address) && devices.size() >= kMaxDevices) {
                reason = "the file holds " + std::to_string(kMaxDevices) + " devices already";
                return false;
            }
            Json::Value entry(Json::objectValue);
            entry["SHA256"] = fingerprint;
            entry["Trusted"] = true;
            devices[address] = entry;
        } else {
            // Nothing to drop: the file stays as it is.
            if (!had)
                return true;
            devices.removeMember(address);
        }
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "  ";
        const std::string text = Json::writeString(writer, file.root) + "\n";
        // Entries of other shapes (the file is the user's to edit) may be longer than ours.
        if (text.size() > kMaxFileBytes || Values(file.root) > kMaxValues) {
            restore();
            reason = "the file would grow past " + std::to_string(kMaxFileBytes) + " bytes or " +
                     std::to_string(kMaxValues) + " values";
            return false;
        }
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
        if (!folder.empty())
            std::filesystem::create_directories(folder, ec);
        SF_SOFT_BASE::CSFReplaceFile out(m_path, 0600);
        if (!out.Open() || !out.Write(text) || !out.Commit()) {
            restore();
            reason = m_path + " cannot be saved (errno " + std::to_string(out.Error()) + ")";
            // Whatever reached the disk is read again by the next question.
            file.recent = true;
            return false;
        }
        // What the file holds now is what is kept.
        file.stamp = StampOf(m_path);
        file.recent = Recent(file.stamp);
        return true;
    }();
    if (!kept) {
        SF_TRACE_LOG(2, "Device certificates: the answer for %s is not kept: %s", address.c_str(), reason.c_str());
        if (why)
            *why = reason;
    }
    return kept;
}
