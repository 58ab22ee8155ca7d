// Record texts the program keeps in the local code page, each through the
// configuration library the way the program packs and parses it: what the
// program writes with its local-text helpers reaches the device's JSON as the
// UTF-8 the user typed, and the device's UTF-8 comes back to the same text.
#include "base/SFFixedText.h"
#include "batchmode/BatchOsdRecords.h"
#include "configsession/DevConfigRecords.h"
#include "tamblix/DoorPhoneRecords.h"
#include "tamblix/NetworkRecords.h"
#include "tamblix/tamblix.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The string members of that name anywhere in the tree, in document order.
void FindStrings(const Json::Value& v, const std::string& name, std::vector<std::string>& out)
{
    if (v.isObject()) {
        for (const std::string& key : v.getMemberNames()) {
            if (key == name && v[key].isString())
                out.push_back(v[key].asString());
            FindStrings(v[key], name, out);
        }
    } else if (v.isArray()) {
        for (const Json::Value& e : v)
            FindStrings(e, name, out);
    }
}

void SetStrings(Json::Value& v, const std::string& name, const std::string& text)
{
    if (v.isObject()) {
        for (const std::string& key : v.getMemberNames()) {
            if (key == name && v[key].isString())
                v[key] = text;
            SetStrings(v[key], name, text);
        }
    } else if (v.isArray()) {
        for (Json::Value& e : v)
            SetStrings(e, name, text);
    }
}

struct Field {
    const char* config;
    const char* member;
    size_t recordSize;
    size_t offset;
    size_t width;
    // Sizes, counts and the like that the record needs before a pack or parse.
    std::function<void(unsigned char*)> prepare;
};

template <typename T> void SetSize(unsigned char* r) { *reinterpret_cast<uint32_t*>(r) = sizeof(T); }

const Field kFields[] = {
    // IMAGE tab and its apply-to run, batch OSD sheet: the channel name.
    {"ChannelTitle", "Name", sizeof(AV_CFG_ChannelName), offsetof(AV_CFG_ChannelName, szName), 256,
     SetSize<AV_CFG_ChannelName>},
    // Batch OSD sheet: the custom title (M to Q).
    {"VideoWidget", "Text", sizeof(BATCH_VIDEOWIDGET_INFO),
     offsetof(BATCH_VIDEOWIDGET_INFO, stuCustomTitle) + offsetof(BATCH_WIDGET_CUSTOMTITLE, szText), 1024,
     [](unsigned char* r) {
         auto* w = reinterpret_cast<BATCH_VIDEOWIDGET_INFO*>(r);
         w->dwSize = sizeof(*w);
         w->stuChannelTitle.dwSize = sizeof(w->stuChannelTitle);
         w->stuTimeTitle.dwSize = sizeof(w->stuTimeTitle);
         w->nCustomTitleNum = 1;
         for (BATCH_WIDGET_CUSTOMTITLE& c : w->stuCustomTitle)
             c.dwSize = sizeof(c);
         for (BATCH_WIDGET_OVERLAY& c : w->stuCovers)
             c.dwSize = sizeof(c);
         for (BATCH_WIDGET_SENSORINFO& s : w->stuSensorInfo)
             s.dwSize = sizeof(s);
         w->stuGPSTitle.dwSize = sizeof(w->stuGPSTitle);
         w->stuCarNoTitle.dwSize = sizeof(w->stuCarNoTitle);
     }},
    // Access-control tab: the auto-register device ID.
    {"DVRIP", "DeviceID", sizeof(tagCFG_DVRIP_INFO),
     offsetof(tagCFG_DVRIP_INFO, stuRegisters) + offsetof(tagCFG_REGISTER_SERVER_INFO, szDeviceID), 256,
     [](unsigned char* r) {
         auto* d = reinterpret_cast<tagCFG_DVRIP_INFO*>(r);
         d->nRegistersNum = 1;
         d->stuRegisters[0].nServersNum = 1;
     }},
    // Door-phone tabs and the project run: a door station's name, user and password.
    {"ZDOInfo", "MachineAddress", sizeof(tagCFG_ZDO_LIST),
     offsetof(tagCFG_ZDO_LIST, stuZDOInfo) + offsetof(tagCFG_ZDO_INFO, szMachineAddress), 128,
     [](unsigned char* r) {
         auto* l = reinterpret_cast<tagCFG_ZDO_LIST*>(r);
         l->nCount = 1;
         std::strcpy(l->stuZDOInfo[0].szName, "Zdo000");
         l->stuZDOInfo[0].bLongCredentials = 1;
     }},
    {"ZDOInfo", "Username", sizeof(tagCFG_ZDO_LIST),
     offsetof(tagCFG_ZDO_LIST, stuZDOInfo) + offsetof(tagCFG_ZDO_INFO, szUserNameEx), 128,
     [](unsigned char* r) {
         auto* l = reinterpret_cast<tagCFG_ZDO_LIST*>(r);
         l->nCount = 1;
         std::strcpy(l->stuZDOInfo[0].szName, "Zdo000");
         l->stuZDOInfo[0].bLongCredentials = 1;
     }},
    {"ZDOInfo", "Password", sizeof(tagCFG_ZDO_LIST),
     offsetof(tagCFG_ZDO_LIST, stuZDOInfo) + offsetof(tagCFG_ZDO_INFO, szPasswordEx), 128,
     [](unsigned char* r) {
         auto* l = reinterpret_cast<tagCFG_ZDO_LIST*>(r);
         l->nCount = 1;
         std::strcpy(l->stuZDOInfo[0].szName, "Zdo000");
         l->stuZDOInfo[0].bLongCredentials = 1;
     }},
};

std::unique_ptr<unsigned char[]> Record(const Field& f)
{
    std::unique_ptr<unsigned char[]> r(new unsigned char[f.recordSize]());
    f.prepare(r.get());
    return r;
}

} // namespace

TEST(LocalTextFields, TheProgramsLocalTextsCrossTheLibraryBothWays)
{
    const std::string typed = "Caf\xC3\xA9 \xE5\xA4\xA7\xE9\x97\xA8"; // "Café 大门"
    for (const Field& f : kFields) {
        SCOPED_TRACE(std::string(f.config) + "." + f.member);
        // Written as the program writes it.
        std::unique_ptr<unsigned char[]> out = Record(f);
        std::string local;
        ASSERT_TRUE(Utf8ToLocalExact(typed, local));
        CopyBoundedText(reinterpret_cast<char*>(out.get() + f.offset), f.width, local.c_str(), FieldCode::Local, 255);
        std::vector<char> json(512 * 1024, '\0');
        ASSERT_TRUE(CORVA_PacketData(f.config, out.get(), static_cast<uint32_t>(f.recordSize), json.data(),
                                     static_cast<uint32_t>(json.size())));
        Json::Value tree;
        ASSERT_TRUE(Json::Reader().parse(std::string(json.data()), tree)) << json.data();
        std::vector<std::string> found;
        FindStrings(tree, f.member, found);
        ASSERT_FALSE(found.empty()) << json.data();
        EXPECT_EQ(typed, found.front());

        // The device's UTF-8 read back as the program reads it, from a reply
        // that carries the packed table.
        for (const std::string& from : {typed, std::string("plain")}) {
            Json::Value table = tree;
            SetStrings(table, f.member, from);
            Json::Value reply;
            reply["result"] = true;
            reply["params"]["table"] = table;
            const std::string body = Json::FastWriter().write(reply);
            std::unique_ptr<unsigned char[]> in = Record(f);
            int returned = 0;
            ASSERT_TRUE(CORVA_ParseData(f.config, body.c_str(), in.get(), static_cast<uint32_t>(f.recordSize),
                                        &returned));
            EXPECT_EQ(from, LocalToUtf8(BoundedText(reinterpret_cast<char*>(in.get() + f.offset), f.width)));
        }
    }
}
