// Device replies and outside JSON texts as the one bounded reader takes them,
// and through the readers built on it: the session's replies, the template
// apply's encode conversion and the parameter request templates. Deep
// nesting, oversize and broken texts must come back as unreadable, never as a
// throw or a crash.
#include "base/SFJsonText.h"
#include "security/JsonRequestTemplate.h"
#include "configsession/SessionJson.h"
#include "template/TemplateXmlFile.h"

#include "FuzzTempFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string templatePath = [] {
        const std::string path = FuzzTempPath("-reply-template.xml");
        static const char kTemplate[] =
            "<IPC><Encode enable=\"1\"><Channel MStreamNType=\"1\" MStreamNCodeMode=\"H.264H\" MStreamNFrameRate=\"12\" "
            "MStreamNBitRateControl=\"1\" MStreamNImageQuality=\"4\" MStreamNBitRate=\"2048\" MStreamNHeight=\"720\" "
            "MStreamNWidth=\"1280\" MAudioEnable=\"1\" MAudioEncode=\"AAC\" EStreamNType=\"0\" EStreamMEnable=\"1\" "
            "EStreamNFrameRate=\"5\" EAudioEnable=\"1\" EAudioEncode=\"G.711Mu\"/></Encode><PcSyn/></IPC>";
        WriteFuzzFile(path, reinterpret_cast<const uint8_t*>(kTemplate), sizeof kTemplate - 1);
        return path;
    }();
    if (size < 1)
        return 0;
    // The first byte picks the profile and the bounds; the rest is the reply.
    const uint8_t pick = data[0];
    const char* text = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;

    Json::Value root;
    SF_SOFT_BASE::JsonBounds bounds;
    if (pick & 0x80) {
        bounds.maxDepth = pick & 0x0f;
        bounds.maxBytes = static_cast<size_t>(pick & 0x70) << 4;
    }
    SF_SOFT_BASE::ParseJsonText(text, length, root, bounds);
    SF_SOFT_BASE::ParseJsonObject(text, length, root);

    // A reply as it lands in a reply buffer: zero-filled, perhaps without an end.
    std::vector<char> reply(text, text + length);
    if (pick & 1)
        reply.push_back('\0');
    if (ParseSessionReply(reply, root, pick & 2))
        ProtocolListHasOSDP(root);

    std::vector<char> encode(TEMPLATE_ENCODE_JSON_LEN, '\0');
    std::memcpy(encode.data(), text, std::min(length, encode.size() - 1));
    CTemplateXmlFile file(templatePath);
    file.BuildEncodeConfigJson(u"Encode", u"Channel", encode.data(), encode.size(), pick & 4);

    char* owned = new char[length + 1];
    std::memcpy(owned, text, length);
    owned[length] = '\0';
    std::string get, set, name;
    bool apply = false;
    std::vector<std::string> keys;
    std::vector<int> types, empty;
    ParseF6RequestTemplate(owned, get, set, name, apply, keys, types, empty);
    return 0;
}
