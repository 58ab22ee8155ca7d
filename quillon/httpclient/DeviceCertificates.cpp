#include "httpclient/DeviceCertificates.h"

#include <json/json.h>

#include <filesystem>

#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"
#include "base/SFTraceLog.h"
#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"

namespace {

// Far more than any user's devices need.
const size_t kMaxFileBytes = size_t(4) << 20;

// The file's devices; an object of nothing when the file is missing or broken
// (a broken file is replaced on the next answer, as it cannot be read anyway).
Json::Value Load(const std::string& path)
{
    std::string text;
    const SF_SOFT_BASE::ReadFault fault = SF_SOFT_BASE::ReadBoundedFile(path, kMaxFileBytes, text);
    Json::Value root;
    if (fault == SF_SOFT_BASE::ReadFault::None) {
        const SF_SOFT_BASE::JsonFault json = SF_SOFT_BASE::ParseJsonText(text, root);
        if (json != SF_SOFT_BASE::JsonFault::None)
            SF_TRACE_LOG(2, "Device certificates: %s %s", path.c_str(), SF_SOFT_BASE::JsonFaultText(json));
    } else if (fault != SF_SOFT_BASE::ReadFault::Missing) {
        SF_TRACE_LOG(2, "Device certificates: %s %s", path.c_str(),
                     SF_SOFT_BASE::ReadFaultText(fault, kMaxFileBytes).c_str());
    }
    if (!root.isObject() || !root["Devices"].isObject()) {
        root = Json::Value(Json::objectValue);
        root["Devices"] = Json::Value(Json::objectValue);
    }
    return root;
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

bool CDeviceCertificates::Remember(const std::string& address, const std::string& fingerprint, bool trusted) const
{
    Json::Value root = Load(m_path);
    if (trusted) {
        Json::Value entry(Json::objectValue);
        entry["SHA256"] = fingerprint;
        entry["Trusted"] = true;
        root["Devices"][address] = entry;
    } else {
        // Nothing to drop: the file stays as it is.
        if (!root["Devices"].isMember(address))
            return true;
        root["Devices"].removeMember(address);
    }
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    SF_SOFT_BASE::CSFReplaceFile file(m_path, 0600);
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    if (!file.Open() || !file.Write(Json::writeString(writer, root) + "\n") || !file.Commit()) {
        SF_TRACE_LOG(2, "Device certificates: %s cannot be saved (errno %d)", m_path.c_str(), file.Error());
        return false;
    }
    return true;
}
