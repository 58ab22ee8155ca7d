// Template files: every reader, the encode conversion on a fixed reply and a
// save of what was read.
#include <cstring>
#include <vector>

#include "template/TemplateXmlFile.h"

#include "FuzzTempFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzTempPath("-template.xml");
    static const std::string saved = FuzzTempPath("-template-saved.xml");
    if (!WriteFuzzFile(path, data, size))
        return 0;
    CTemplateXmlFile file(path);
    file.IsValidTemplate();
    file.IsSectionEnabled(u"FileManageMode");
    tagTEMPLATEINFO info {};
    file.ReadTemplateInfo(info);
    char16_t small[2];
    file.ReadDeviceType(small, 2);
    file.ReadTemplateName(small, 1);
    static const char reply[] = R"({"result":true,"params":{"table":{"MainFormat":[{"Video":{}},{}],)"
                                R"("ExtraFormat":[{"Video":{"FPS":1}},{"Audio":{}}]}}})";
    std::vector<char> buffer(TEMPLATE_ENCODE_JSON_LEN, '\0');
    std::memcpy(buffer.data(), reply, sizeof(reply));
    file.BuildEncodeConfigJson(u"Encode", u"Channel", buffer.data(), buffer.size(), size & 1);
    // The save syncs to disk, so only a few inputs take it.
    if (size % 16 == 0 && WriteTemplateFile(saved, info) == TEMPLATE_SAVE_OK) {
        CTemplateXmlFile back(saved);
        tagTEMPLATEINFO again {};
        back.ReadTemplateInfo(again);
    }
    return 0;
}
