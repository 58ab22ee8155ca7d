// The cloud upgrade's device-list file: whatever reads is written again and
// read again, which must give the same devices.
#include "cloudupgrade/CloudDeviceListFile.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {
bool Ascii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80 || c == 0)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<CloudListEntry> entries;
    if (ParseCloudDeviceList(std::string(reinterpret_cast<const char*>(data), size), entries) != CLOUD_LIST_OK)
        return 0;
    std::vector<CloudListEntry> again;
    if (ParseCloudDeviceList(FormatCloudDeviceList(entries, CloudDeviceListCaptions()), again) != CLOUD_LIST_OK ||
        again.size() != entries.size())
        std::abort();
    for (size_t i = 0; i < entries.size(); ++i) {
        const CloudListEntry& a = entries[i];
        const CloudListEntry& b = again[i];
        if (a.port != b.port || a.downloadStatus != b.downloadStatus || a.checkResult != b.checkResult)
            std::abort();
        for (auto field : {&CloudListEntry::ip, &CloudListEntry::mac, &CloudListEntry::name, &CloudListEntry::newVersion})
            if (Ascii(a.*field) && a.*field != b.*field)
                std::abort();
        // An empty xml field is written as the empty document.
        if (Ascii(a.xml) && b.xml != (a.xml.empty() ? std::string("<root></root>") : a.xml))
            std::abort();
        if (a.downloadStatus == 3 && a.upgradeFileName != b.upgradeFileName && Ascii(a.upgradeFileName))
            std::abort();
    }
    return 0;
}
