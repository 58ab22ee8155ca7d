#include "configsession/SessionJson.h"
#include "base/SFJsonText.h"
#include "base/SFJsonValue.h"

#include "corvalink/corvalink.h"

#include <algorithm>
#include <cstring>
#include <string>

bool SendSessionJson(int32_t handle, const Json::Value& request, std::vector<char>& reply, uint32_t replySize,
                     int waitMs)
{
    std::string text = Json::StyledWriter().write(request);
    std::fill(reply.begin(), reply.end(), '\0');
    if (NetSendJsonRequest(handle, text.c_str(), static_cast<uint32_t>(text.size()), reply.data(),
                           std::min<uint32_t>(replySize, static_cast<uint32_t>(reply.size())), 0, waitMs))
        return true;
    NetGetLastError();
    return false;
}

bool ParseSessionReply(const std::vector<char>& reply, Json::Value& root, bool allowComments)
{
    // Comments are read either way; allowComments only kept them in the value.
    (void)allowComments;
    return SF_SOFT_BASE::ParseJsonReply(reply.data(), reply.size(), root) == SF_SOFT_BASE::JsonFault::None;
}

bool RequestSessionJson(int32_t handle, const Json::Value& request, std::vector<char>& reply, uint32_t replySize,
                        int waitMs, Json::Value& root, bool allowComments)
{
    return SendSessionJson(handle, request, reply, replySize, waitMs) &&
           ParseSessionReply(reply, root, allowComments);
}

bool ProtocolListHasOSDP(const Json::Value& root)
{
    if (!root.isObject() || !root["params"].isObject() || !root["params"]["list"].isArray())
        return false;
    for (const Json::Value& entry : root["params"]["list"])
        if (SF_SOFT_BASE::JsonString(entry) == "OSDP")
            return true;
    return false;
}
