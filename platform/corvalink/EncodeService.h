// The video and audio encoding side of a virtual device: its encode
// capabilities ("encode.getConfigCaps"), the range check of a written "Encode"
// configuration, and which JSON methods the device knows.
#ifndef CORVALINK_ENCODESERVICE_H
#define CORVALINK_ENCODESERVICE_H

#include "corvalink/VirtualDevice.h"

#include <string>

namespace corvalink {

// Whether the device answers the method (built-in methods and its own).
bool DeviceKnowsMethod(const VirtualDevice& dev, const std::string& method);

// The reply to "encode.getConfigCaps" for params.channel:
// {"result":true,"params":{"caps":[<capabilities of the channel>]}}, or an error reply.
Json::Value EncodeCapsReply(const VirtualDevice& dev, const Json::Value& params);

// Checks an "Encode" table for a channel against the channel's capabilities.
// Returns the first member that the device does not allow (e.g.
// "MainFormat[0].Video.FPS"), or an empty text when everything fits or the
// device has no capabilities.
std::string EncodeOutOfRange(const VirtualDevice& dev, int channel, const Json::Value& table);

} // namespace corvalink

#endif // CORVALINK_ENCODESERVICE_H
