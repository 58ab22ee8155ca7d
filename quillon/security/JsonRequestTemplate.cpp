/*
 * Turns a JSON parameter document into parallel lists of keys, type codes and flags, and reads or
 * changes single values in a JSON tree by a "#"-separated path. The type codes
 * ParseF6RequestTemplate gives out are those ReplaceValeErr takes to convert the new text, so both
 * must agree on them. ReplaceValeErr goes down one segment at a time, with GetJsonChild for
 * indexed segments, and works through references into the caller's tree. No state is kept between
 * calls.
 */
#include "security/JsonRequestTemplate.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "base/SFTraceLog.h"

namespace {

// The type decides found, not the content: an empty string counts as found, a number does not.
std::string TextMember(const Json::Value& obj, const char* name, bool* found)
{
    const Json::Value& v = SF_SOFT_BASE::JsonMember(obj, name);
    *found = v.isString();
    return SF_SOFT_BASE::JsonString(v);
}

// Leading decimal digits of a text (after blanks and a sign), 0 when there are none.
Json::Int64 LeadingInteger(const std::string& text)
{
    // strtoll sets errno on overflow but leaves it alone on success, so an old ERANGE would be
    // taken for a new one.
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) v = (v < 0) ? LLONG_MIN : LLONG_MAX;
    return static_cast<Json::Int64>(v);
}

}  // namespace

bool IsF6ParamKey(const Json::Value& item) { return SF_SOFT_BASE::JsonMember(item, "key").isString(); }

bool ParseF6RequestTemplate(char* text, std::string& methodGet, std::string& methodSet, std::string& name,
                            bool& applyMode, std::vector<std::string>& keys, std::vector<int>& types,
                            std::vector<int>& emptyFlags)
{
    // Owning the buffer before the first return lets each exit below free it, with the delete[]
    // that matches new[].
    std::unique_ptr<char[]> owned(text);
    if (!text) return false;
    // The lists start empty, while the methods and the name keep the caller's values when the
    // document has no text for them.
    keys.clear();
    types.clear();
    emptyFlags.clear();
    Json::Value root;
    if (!SF_SOFT_BASE::ParseJsonObject(text, std::char_traits<char>::length(text), root)) return false;

    int parts = 0;
    bool found = false;
    std::string value = TextMember(root, "method_get", &found);
    if (found) {
        methodGet = value;
        ++parts;
    }
    value = TextMember(root, "method_set", &found);
    if (found) {
        methodSet = value;
        ++parts;
    }
    // On a missing member this adds a null to the local tree, which the isObject test then turns
    // away.
    const Json::Value& params = root["params"];
    if (params.isObject()) {
        value = TextMember(params, "name", &found);
        if (found) {
            name = value;
            ++parts;
        }
        // Does not raise parts: a document holding nothing but applymode still gives false.
        applyMode = SF_SOFT_BASE::JsonBool(SF_SOFT_BASE::JsonMember(params, "applymode"), applyMode);
        const Json::Value& array = params["keyArray"];
        if (array.isArray()) {
            for (const auto& item : array) {
                // A skipped element goes into none of the three lists, so one index means the same
                // parameter in all of them.
                if (!IsF6ParamKey(item))
                    continue;
                const std::string type = SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(item, "type"));
                // A missing or unknown type stays text.
                int code = F6_TYPE_TEXT;
                if (type == "int") code = F6_TYPE_INT;
                else if (type == "bool") code = F6_TYPE_BOOL;
                keys.push_back(SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(item, "key")));
                types.push_back(code);
                emptyFlags.push_back(SF_SOFT_BASE::JsonString(SF_SOFT_BASE::JsonMember(item, "disable")) == "empty" ? 1 : 0);
            }
            if (!keys.empty()) ++parts;
        }
    }
    return parts > 0;
}

Json::Value& GetJsonChild(Json::Value& node, const std::string& name, int index)
{
    // The node's own address is the sign of a failed step, which ReplaceValeErr compares against.
    if (!node.isObject() || !node.isMember(name)) return node;
    Json::Value& member = node[name];
    if (index == -1) return member;
    if (member.isArray() && index >= 0 && static_cast<Json::ArrayIndex>(index) < member.size())
        return member[static_cast<Json::ArrayIndex>(index)];
    return node;
}

bool ReplaceValeErr(Json::Value& root, const std::string& path, const std::string& newValue, int type, bool keep,
                    std::string& oldValue)
{
    // "a#b[2]#c" gives the segments a, b[2] and c: member a, the third element of its array b,
    // then that element's member c.
    std::vector<std::string> segments;
    size_t start = 0;
    for (;;) {
        size_t pos = path.find('#', start);
        segments.push_back(path.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    Json::Value* node = &root;
    for (size_t i = 0; i < segments.size(); ++i) {
        const std::string& seg = segments[i];
        const bool last = i + 1 == segments.size();
        size_t open = seg.find('[');
        if (open != std::string::npos) {
            // An index cannot end a path: "list[0]#x" can be reached, "list[0]" alone is refused.
            if (last) return false;
            size_t close = seg.find(']', open + 1);
            std::string digits = seg.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            int index = static_cast<int>(std::strtol(digits.c_str(), nullptr, 10));
            // An index of -1 would give back the whole member instead of an element, hence the
            // separate test for index < 0 below.
            Json::Value& child = GetJsonChild(*node, seg.substr(0, open), index);
            // A missing member, not an array or one too short leaves the walk
            // at the parent: going on there would change the parent's member.
            if (&child == node || index < 0) {
                SF_TRACE_LOG(2, "GetErrInfo::ReplaceValeErr strRequest :[%d][%s]", static_cast<int>(i), path.c_str());
                return false;
            }
            node = &child;
            continue;
        }
        // Tested first because operator[] would add a missing member to the caller's tree.
        if (!node->isObject() || !node->isMember(seg)) {
            // The path only: the tree holds the device's configuration values.
            SF_TRACE_LOG(2, "GetErrInfo::ReplaceValeErr strRequest :[%d][%s]", static_cast<int>(i), path.c_str());
            return false;
        }
        if (!last) {
            node = &(*node)[seg];
            continue;
        }
        Json::Value& member = (*node)[seg];
        if (type == F6_TYPE_INT) {
            // oldValue stays as the caller passed it when the member is no integer; the new value
            // is written all the same unless keep is set.
            if (member.isInt64()) oldValue = std::to_string(member.asInt64());
            else if (member.isUInt64()) oldValue = std::to_string(member.asUInt64());
            if (!keep) member = LeadingInteger(newValue);
        } else if (type == F6_TYPE_BOOL) {
            if (member.isBool()) oldValue = member.asBool() ? "TRUE" : "FALSE";
            if (!keep) {
                std::string upper = newValue;
                for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                member = (upper == "TRUE");
            }
        } else {
            if (member.isString() || member.isNumeric() || member.isBool() || member.isNull()) oldValue = member.asString();
            if (!keep) member = newValue;
        }
        return true;
    }
    return false;
}
