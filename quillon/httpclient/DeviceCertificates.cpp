#include "httpclient/DeviceCertificates.h"

#include <json/json.h>

#include <cctype>
#include <cstring>
#include <filesystem>

#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"
#include "base/SFTraceLog.h"
#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"

namespace {

const size_t kMaxFileBytes = CDeviceCertificates::kMaxFileBytes;

// The file's devices; an object of nothing when the file is missing or broken
// (a broken file is replaced on the next answer, as it cannot be read anyway).
// fault: why the file could not be read, if it could not.
Json::Value Load(const std::string& path, SF_SOFT_BASE::ReadFault* fault = nullptr)
{
    std::string text;
    SF_SOFT_BASE::ReadFault localFault;
    if (!fault)
        fault = &localFault;
    *fault = SF_SOFT_BASE::ReadBoundedFile(path, kMaxFileBytes, text);
    Json::Value root;
    if (*fault == SF_SOFT_BASE::ReadFault::None) {
        // The parser's bound is the file's, not that of a device reply.
        SF_SOFT_BASE::JsonBounds bounds;
        bounds.maxBytes = kMaxFileBytes;
        const SF_SOFT_BASE::JsonFault json = SF_SOFT_BASE::ParseJsonText(text, root, bounds);
        if (json != SF_SOFT_BASE::JsonFault::None)
            SF_TRACE_LOG(2, "Device certificates: %s %s", path.c_str(), SF_SOFT_BASE::JsonFaultText(json));
    } else if (*fault != SF_SOFT_BASE::ReadFault::Missing) {
        SF_TRACE_LOG(2, "Device certificates: %s %s", path.c_str(),
                     SF_SOFT_BASE::ReadFaultText(*fault, kMaxFileBytes).c_str());
    }
    if (!root.isObject() || !root["Devices"].isObject()) {
        root = Json::Value(Json::objectValue);
        root["Devices"] = Json::Value(Json::objectValue);
    }
    return root;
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

CDeviceCertificates::Verdict CDeviceCertificates::Judge(const std::string& address,
                                                        const std::string& fingerprint) const
{
    const Json::Value root = Load(m_path);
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
        SF_SOFT_BASE::ReadFault fault;
        Json::Value root = Load(m_path, &fault);
        // Rewritten, a file that cannot be read would lose every answer in it.
        if (fault == SF_SOFT_BASE::ReadFault::TooLarge || fault == SF_SOFT_BASE::ReadFault::NotRegular ||
            fault == SF_SOFT_BASE::ReadFault::Unreadable) {
            reason = m_path + " " + SF_SOFT_BASE::ReadFaultText(fault, kMaxFileBytes);
            return false;
        }
        Json::Value& devices = root["Devices"];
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
            if (!devices.isMember(address))
                return true;
            devices.removeMember(address);
        }
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "  ";
        const std::string text = Json::writeString(writer, root) + "\n";
        // Entries of other shapes (the file is the user's to edit) may be longer than ours.
        if (text.size() > kMaxFileBytes) {
            reason = "the file would grow past " + std::to_string(kMaxFileBytes) + " bytes";
            return false;
        }
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
        if (!folder.empty())
            std::filesystem::create_directories(folder, ec);
        SF_SOFT_BASE::CSFReplaceFile file(m_path, 0600);
        if (!file.Open() || !file.Write(text) || !file.Commit()) {
            reason = m_path + " cannot be saved (errno " + std::to_string(file.Error()) + ")";
            return false;
        }
        return true;
    }();
    if (!kept) {
        SF_TRACE_LOG(2, "Device certificates: the answer for %s is not kept: %s", address.c_str(), reason.c_str());
        if (why)
            *why = reason;
    }
    return kept;
}
