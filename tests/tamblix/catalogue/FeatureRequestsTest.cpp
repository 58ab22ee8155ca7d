// Speak and talk channels, network applications, encode capabilities and
// plans, the password-reset contact, master-slave tracking, the face board
// and laser distance, and the record converters without a request class.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/HeapBlock.h"
#include "protocol/catalogue/Encode.h"
#include "protocol/catalogue/FaceBoard.h"
#include "protocol/catalogue/MasterSlaveTracker.h"
#include "protocol/catalogue/NetApp.h"
#include "protocol/catalogue/NetRecordConverters.h"
#include "protocol/catalogue/Speak.h"

using namespace catalogue;

namespace {

// Each request is packed and compared as text, then given reply texts to check both the returned
// code and what the request keeps afterwards. Throughout these tests 0 means accepted, kRefused a
// refusal carrying the device's error, and kData a reply that can't be used. The exact text
// matters: members come out sorted by name, with capitals before small letters.
TEST(Speak, RequestsAndReplies) {
  // The constructor argument picks the method name: 1 gives the "Ex" call, 0 the plain one. Both
  // send a null "params" member instead of leaving it out.
  CReqSpeakStopPlay stopEx(1), stop(0);
  EXPECT_EQ(Owned(stopEx), "{\"id\":0,\"method\":\"speak.stopPlayEx\",\"params\":null,\"session\":0}\n");
  EXPECT_EQ(Owned(stop), "{\"id\":0,\"method\":\"speak.stopPlay\",\"params\":null,\"session\":0}\n");
  // The path bytes B4 F3 are one GBK character and must arrive as its three UTF-8 bytes E5 A4 A7.
  // The mask is read bit by bit: bit 0 is "MicOut" and bit 1 is "Speaker", so 2 gives one name and
  // 3 gives both.
  NET_IN_SPEAK_SELECT_PLAY select{sizeof select, "/a\xB4\xF3", 2};
  EXPECT_EQ(Params(*With<CReqSpeakSelectPlay>(select)), "{\"path\":\"/a\xE5\xA4\xA7\",\"type\":[\"Speaker\"]}");
  select.dwTypeMask = 3;
  EXPECT_EQ(Params(*With<CReqSpeakSelectPlay>(select)), "{\"path\":\"/a\xE5\xA4\xA7\",\"type\":[\"MicOut\",\"Speaker\"]}");
  // With no bit set the "type" member is left out, not sent as an empty array.
  select.dwTypeMask = 0;
  EXPECT_EQ(Params(*With<CReqSpeakSelectPlay>(select)), "{\"path\":\"/a\xE5\xA4\xA7\"}");
  // Without a path no parameters are built at all, which is different from the JSON null that
  // other requests send for an empty record.
  select.pszPath = nullptr;
  EXPECT_EQ(Params(*With<CReqSpeakSelectPlay>(select)), "<null>");

  CReqSpeakStartPlay start;
  EXPECT_EQ(start.szStatus[0], '\0');  // zeroed at construction
  // 300 characters are cut to 259 and still terminated, and the packed text carries the cut path,
  // not the caller's longer one.
  const std::string longPath(300, 'p');
  start.SetRequestInput(nullptr, longPath.c_str());
  EXPECT_EQ(std::string(start.szPath), std::string(259, 'p'));
  EXPECT_EQ(Params(start), "{\"path\":\"" + std::string(259, 'p') + "\"}");
  EXPECT_EQ(Read(start, R"({"result":true})"), 0u);
  EXPECT_STREQ(start.GetPlayStatus(), "OK");
  EXPECT_EQ(Read(start, R"({"result":false,"error":{"code":285409284},"params":{"Status":"Busy"}})"), kRefused);
  EXPECT_STREQ(start.GetPlayStatus(), "Busy");  // read before the result counts
  // A status that is not text empties the field, so "Busy" from the reply before can't be taken
  // for the current one.
  EXPECT_EQ(Read(start, R"({"result":true,"params":{"Status":5}})"), 0u);
  EXPECT_STREQ(start.GetPlayStatus(), "");

  auto ex = std::make_unique<NET_IN_SPEAK_START_PLAY_EX>();
  *ex = {};
  // Zero items give a null "info" inside the parameters, whereas the file update below turns its
  // whole parameters into null when its list is empty.
  EXPECT_EQ(Params(*With<CReqSpeakStartPlayEx>(*ex)), "{\"info\":null}");
  // The count asks for 20 but the record holds 16, so packing must clamp it or it would read past
  // the array.
  ex->nItemNum = 20;
  // Type 9 is outside the named types and priority 0 has no name, so both go out as empty text and
  // the item is still sent. ListRepeatTimes belongs to the whole list yet travels in the first
  // item; the second item doesn't carry it.
  ex->stuItems[0] = {144, 9, "hi", 2, 0};
  ex->stuItems[1] = {144, 3, "A1", 1, 3};
  ex->nListRepeatTimes = 3;
  const Json::Value items = J(Params(*With<CReqSpeakStartPlayEx>(*ex)))["info"];
  EXPECT_EQ(items.size(), 16u);
  EXPECT_EQ(Text(items[0]), "{\"Detail\":\"hi\",\"ListRepeatTimes\":3,\"Nice\":\"\",\"Times\":2,\"Type\":\"\"}");
  EXPECT_EQ(Text(items[1]), "{\"Detail\":\"A1\",\"Nice\":\"Emergency\",\"Times\":1,\"Type\":\"PlateNumber\"}");

  // Every type and every priority by its own number, each item with its own
  // text and count.
  const char* const types[] = {"", "Phrase", "File", "PlateNumber", "Money", "Date", "Time", "Empty", ""};
  // The priorities are shifted by one against the types, so that a packer mixing up the two fields
  // is caught. For item 3 the type is 3, "PlateNumber", while the priority is (3 + 1) % 5 = 4,
  // which has no name.
  const char* const nices[] = {"", "Front", "Back", "Emergency", ""};
  *ex = {};
  ex->nItemNum = 9;
  for (int i = 0; i < 9; ++i) {
    ex->stuItems[i].emType = i;
    std::snprintf(ex->stuItems[i].szDetail, sizeof ex->stuItems[i].szDetail, "item%d", i);
    ex->stuItems[i].nTimes = 10 + i;
    ex->stuItems[i].emNice = (i + 1) % 5;
  }
  const Json::Value played = J(Params(*With<CReqSpeakStartPlayEx>(*ex)))["info"];
  ASSERT_EQ(played.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(played[i]["Type"].asString(), types[i]) << i;
    EXPECT_EQ(played[i]["Nice"].asString(), nices[(i + 1) % 5]) << i;
    EXPECT_EQ(played[i]["Detail"].asString(), "item" + std::to_string(i));
    EXPECT_EQ(played[i]["Times"].asInt(), 10 + i);
  }

  auto files = std::make_unique<NET_IN_SPEAK_UPDATE_FILES>();
  *files = {};
  EXPECT_EQ(Params(*With<CReqSpeakUpdateFiles>(*files)), "null");
  // 40 is clamped to the 32 files that the record holds.
  files->nFileNum = 40;
  files->stuFiles[0].emAction = 2;
  // A save flag of 2 packs as false and 1 as true: the flag is compared with 1, not tested for
  // being nonzero. Action 5 has no name and goes out as empty text without dropping the file.
  files->stuFiles[0].nSaveFlag = 2;
  files->stuFiles[1].emAction = 5;
  files->stuFiles[1].nSaveFlag = 1;
  const Json::Value updates = J(Params(*With<CReqSpeakUpdateFiles>(*files)))["info"];
  EXPECT_EQ(updates.size(), 32u);
  EXPECT_EQ(Text(updates[0]), "{\"Action\":\"Del\",\"Path\":\"\",\"SaveFlag\":false}");
  EXPECT_EQ(Text(updates[1]), "{\"Action\":\"\",\"Path\":\"\",\"SaveFlag\":true}");
  // Every action by its own number, each file with its own path.
  struct FileCase {
    // The rows cover actions 0 to 2 and one value past each end, 3 and -1, where a table lookup
    // without a range check would read outside the table. The save flag alternates so that it
    // can't follow the action by accident.
    const char* path;
    int32_t action;
    int32_t save;
    const char* expected;
  } fileCases[] = {
    {"/speak/update.pcm", 0, 1, "{\"Action\":\"Update\",\"Path\":\"/speak/update.pcm\",\"SaveFlag\":true}"},
    {"/speak/add.pcm", 1, 0, "{\"Action\":\"Add\",\"Path\":\"/speak/add.pcm\",\"SaveFlag\":false}"},
    {"/speak/del.pcm", 2, 1, "{\"Action\":\"Del\",\"Path\":\"/speak/del.pcm\",\"SaveFlag\":true}"},
    {"/speak/past.pcm", 3, 0, "{\"Action\":\"\",\"Path\":\"/speak/past.pcm\",\"SaveFlag\":false}"},
    {"/speak/below.pcm", -1, 1, "{\"Action\":\"\",\"Path\":\"/speak/below.pcm\",\"SaveFlag\":true}"},
  };
  *files = {};
  files->nFileNum = 5;
  for (int i = 0; i < 5; ++i) {
    std::strcpy(files->stuFiles[i].szPath, fileCases[i].path);
    files->stuFiles[i].emAction = fileCases[i].action;
    files->stuFiles[i].nSaveFlag = fileCases[i].save;
  }
  const Json::Value actions = J(Params(*With<CReqSpeakUpdateFiles>(*files)))["info"];
  ASSERT_EQ(actions.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(actions[i]), fileCases[i].expected) << fileCases[i].action;

  NET_IN_START_TALK_CHANNEL talk{};
  talk.nChannelNum = 40;  // the record holds 32
  EXPECT_EQ(J(Params(*With<CReqStartChannel>(talk)))["channels"].size(), 32u);
  // With no channels the parameters become null as a whole, not an object holding an empty array.
  talk.nChannelNum = 0;
  EXPECT_EQ(Params(*With<CReqStartChannel>(talk)), "null");
  CReqTalkChannelSendData send;
  // A negative token must keep its sign on the way out.
  send.SetRequestInput(nullptr, -4);
  EXPECT_EQ(Params(send), "{\"token\":-4}");
  CReqStopTalkChannel stopTalk;
  EXPECT_EQ(J(Owned(stopTalk))["method"], "speak.stopChannel");

  // Each row has a label, the request that reads, the reply text, the expected code and an
  // optional check of the request afterwards. An instance reply carries the new object's number in
  // "result", so 0 there counts as unusable data and not as success. Compression names must match
  // in case here: "g.711mu" reads as 0, while AudioFormatFromText, tested further down, accepts
  // it.
  RunReplies({
      {"instance", Make<CReqSpeakInstance>(), R"({"result":3})", 0, nullptr},
      {"instance 0", Make<CReqSpeakInstance>(), R"({"result":0})", kData, nullptr},
      {"destroy", Make<CReqSpeakDestroy>(), R"({"result":true})", 0, nullptr},
      {"destroy refused", Make<CReqSpeakDestroy>(), kRefusedReply, kRefused, nullptr},
      {"channel", Make<CReqStartChannel>(),
       R"({"result":true,"params":{"token":8,"formats":{"Frequency":8000,"Depth":16,"Compression":"G.711Mu"}}})", 0,
       Check<CReqStartChannel>([](auto& r) {
         EXPECT_EQ(r.GetChannelInfo()->nToken, 8);
         EXPECT_EQ(r.GetChannelInfo()->emCompression, 4);
         EXPECT_EQ(r.GetChannelInfo()->nDepth, 16);
       })},
      {"channel in other case", Make<CReqStartChannel>(),
       R"({"result":true,"params":{"formats":{"Compression":"g.711mu"}}})", 0,
       Check<CReqStartChannel>([](auto& r) { EXPECT_EQ(r.GetChannelInfo()->emCompression, 0); })},
      {"channel MP3", Make<CReqStartChannel>(), R"({"result":true,"params":{"formats":{"Compression":"MP3"}}})", 0,
       Check<CReqStartChannel>([](auto& r) { EXPECT_EQ(r.GetChannelInfo()->emCompression, 22); })},
      {"channel refused keeps the record", Make<CReqStartChannel>([](auto& r) { r.stuOut.nToken = 5; }),
       kRefusedReply, kRefused, Check<CReqStartChannel>([](auto& r) { EXPECT_EQ(r.GetChannelInfo()->nToken, 5); })},
      {"update files not JSON", Make<CReqSpeakUpdateFiles>(), kNotJson, kData, nullptr},
  });

  // A list of items of an older, shorter version: the repeat count follows it.
  auto s = std::make_unique<NET_IN_SPEAK_START_PLAY_EX>();
  *s = {};
  s->dwSize = sizeof *s;
  // Every nested item carries its own size besides the record's, and the copy depends on all of
  // them, so they are set on the source as well as on the destination.
  for (auto& item : s->stuItems) item.dwSize = sizeof item;
  // A value that has no room in the shorter destination items. If it were copied regardless, it
  // would land on the size field of the item after it.
  s->stuItems[1].nTimes = 4;
  s->nListRepeatTimes = 6;
  const uint32_t stride = offsetof(NET_SPEAK_PLAY_ITEM, nTimes);
  // The destination is laid out by hand: 8 bytes of header, 16 items that end just before nTimes,
  // then the 4-byte repeat count. It has to be raw bytes, since the declared struct puts the items
  // further apart.
  std::vector<unsigned char> d(8 + 16 * stride + 4, 0);
  const uint32_t outer = static_cast<uint32_t>(d.size());
  std::memcpy(d.data(), &outer, 4);
  for (int i = 0; i < 16; ++i) std::memcpy(d.data() + 8 + i * stride, &stride, 4);
  // The copy has to step through the destination by the destination items' own size. Stepping by
  // the source's size would write the repeat count beyond the end of this buffer.
  SizedCopySpeakStartPlayExIn(s.get(), reinterpret_cast<NET_IN_SPEAK_START_PLAY_EX*>(d.data()));
  // Read with memcpy from its computed offset, because nListRepeatTimes of the declared struct
  // would point to a different place.
  uint32_t repeat;
  std::memcpy(&repeat, d.data() + 8 + 16 * stride, 4);
  EXPECT_EQ(repeat, 6u);
}

TEST(NetApp, RequestsAndReplies) {
  NET_IN_NETAPP_GET_PING_STATUS ping{};
  std::strcpy(ping.szAddress, "10.0.0.1");
  EXPECT_EQ(Params(*With<CReqGetPingStatus>(ping)), "{\"info\":{\"Address\":\"10.0.0.1\"}}");
  // Name 5 is unknown and packs as empty text, but 0 is a real choice here, "3G". A zeroed record
  // therefore asks for 3G, unlike the tables in which 0 means no name.
  NET_IN_NETAPP_GET_MOBILE_RSSI rssi{8, 5};
  EXPECT_EQ(Params(*With<CReqNetAppGetMobileRSSI>(rssi)), "{\"name\":\"\"}");
  rssi.emName = 0;
  EXPECT_EQ(Params(*With<CReqNetAppGetMobileRSSI>(rssi)), "{\"name\":\"3G\"}");

  NET_CTRL_CONNECT_WIFI_BY_WPS wps{};
  std::strcpy(wps.szSSID, "net");
  std::strcpy(wps.szWLanPin, "1234");
  wps.nType = 1;
  // The same record is both input and output: the PIN from the reply is written back into the
  // caller's struct, which must outlive the request. Filling the field beforehand makes a missing
  // terminator show, since the text would run on into the x's.
  std::memset(wps.szOutWLanPin, 'x', sizeof wps.szOutWLanPin);
  CReqControlWifiConnectByWps w;
  // Before any input is given the "params" member is absent altogether, not null.
  EXPECT_EQ(Owned(w), "{\"id\":0,\"method\":\"netApp.connectByWps\",\"object\":0,\"session\":0}\n");
  w.SetRequestInput(nullptr, &wps);
  EXPECT_EQ(Params(w), "{\"info\":{\"ApPin\":\"\",\"SSID\":\"net\",\"Type\":1,\"WLanPin\":\"1234\"}}");
  EXPECT_EQ(Read(w, R"({"result":true,"params":{"info":{"WLanPin":"12345678901234567890"}}})"), 0u);
  EXPECT_EQ(std::string(wps.szOutWLanPin), "123456789012345");  // always terminated
  EXPECT_EQ(Read(w, kRefusedReply), kRefused);
  EXPECT_EQ(Read(w, kNotJson), kData);

  // The request gets a bare pointer without a count, so the caller must supply room for 64
  // records, the most that a reply fills in.
  auto interfaces = std::make_unique<NET_NETINTERFACE_INFO[]>(64);
  std::memset(static_cast<void*>(interfaces.get()), 0, 64 * sizeof(NET_NETINTERFACE_INFO));
  // A marker that no reply here produces, to show whether the field was written.
  interfaces[1].emDHCPState = 7;
  CReqNetInterfaces n;
  n.SetRequestInput(nullptr, interfaces.get());
  EXPECT_EQ(Params(n), "null");
  std::string list = R"({"Name":"eth0","Valid":true,"DHCP":"Success","SupportedModes":[")" + std::string(70, 'm') +
                     R"("],"ICCID":"8986"},{"Name":"eth1","DHCP":null})";
  // Brings the reply to 70 interfaces, 2 written out and 68 empty, so that the limit of 64 is
  // really passed.
  for (int i = 2; i < 70; ++i) list += ",{}";
  EXPECT_EQ(Read(n, R"({"result":true,"params":{"netInterface":[)" + list + "]}}"), 0u);
  EXPECT_EQ(n.GetInterfaceNum(), 64);
  EXPECT_EQ(interfaces[0].bValid, 1);
  EXPECT_EQ(interfaces[0].emDHCPState, 2);
  EXPECT_EQ(std::string(interfaces[0].szSupportedModes[0]), std::string(63, 'm'));
  EXPECT_STREQ(interfaces[0].szICCID, "8986");
  EXPECT_EQ(interfaces[1].emDHCPState, 7);  // kept without "DHCP"
  // A reply without the list is accepted and leaves the earlier count and records in place, so a
  // count of 64 afterwards doesn't prove that this reply held any interface.
  EXPECT_EQ(Read(n, R"({"result":true,"params":{}})"), 0u);
  EXPECT_EQ(n.GetInterfaceNum(), 64);
  EXPECT_EQ(Read(n, kRefusedReply), kRefused);

  NET_OUT_NETAPP_NET_RESOURCE_STAT stat{};
  // 99 tells a skipped member from one set to zero: "12" as text is not taken for a number, so the
  // old value stays. The member name is spelled "IPChanneIn" in the reply and has to be matched in
  // that form.
  stat.nNetRemain = 99;
  CReqNetAppGetNetResourceStat resources;
  resources.SetRequestInput(nullptr, &stat);
  EXPECT_EQ(Read(resources, R"({"result":true,"params":{"NetRemain":"12","IPChanneIn":4}})"), 0u);
  EXPECT_EQ(stat.nNetRemain, 99);
  EXPECT_EQ(stat.nIPChannelIn, 4);
  EXPECT_EQ(Read(resources, R"({"result":true,"params":{"NetRemain":12}})"), 0u);
  EXPECT_EQ(stat.nNetRemain, 12);
  // Every integer up to 2^63 - 1 is signed and keeps its low 32 bits; one
  // above is unsigned and left out.
  EXPECT_EQ(Read(resources, R"({"result":true,"params":{"NetRemain":3000000000,"IPChanneIn":-4294967290,)"
                            R"("NetCapability":18446744073709551615}})"),
            0u);
  // 3000000000 - 2^32 = -1294967296, and -4294967290 + 2^32 = 6. The capability stays 0 because
  // its value is above 2^63 - 1 and is skipped.
  EXPECT_EQ(stat.nNetRemain, -1294967296);
  EXPECT_EQ(stat.nIPChannelIn, 6);
  EXPECT_EQ(stat.nNetCapability, 0);
  // Also 2^64 - 2^31 and 2^64 - 1, whose low 32 bits are INT32_MIN and -1.
  for (const char* big : {"9223372036854775808", "18446744071562067968", "18446744073709551615"}) {
    // Set again on each round, and to something other than 0 or -1, because those are what the low
    // 32 bits of some of these numbers would give if they were stored.
    stat.nNetCapability = 77;
    EXPECT_EQ(Read(resources, std::string(R"({"result":true,"params":{"NetCapability":)") + big + "}}"), 0u);
    EXPECT_EQ(stat.nNetCapability, 77) << big;
  }
  EXPECT_EQ(Read(resources, kRefusedReply), kRefused);

  // A ping reply needs its parameters even when the result is true. The signal reply is the other
  // way round: its values are stored although the result is false and the call returns kData. A
  // negative strength becomes 0 in the unsigned field, and the work mode "5G", which has no
  // number, becomes 0.
  RunReplies({
      {"ping", Make<CReqGetPingStatus>(), R"({"result":true,"params":{"status":{"AveDelay":1.5,"LossRate":2}}})", 0,
       Check<CReqGetPingStatus>([](auto& r) {
         EXPECT_FLOAT_EQ(r.GetPingResult()->fAveDelay, 1.5f);
         EXPECT_FLOAT_EQ(r.GetPingResult()->fLossRate, 2.0f);
       })},
      {"ping without params", Make<CReqGetPingStatus>(), R"({"result":true})", kData, nullptr},
      {"signal", Make<CReqNetAppGetMobileRSSI>(),
       R"({"result":true,"params":{"info":{"WorkMode":"TD-LTE","NR":-3,"WCDMA":20}}})", 0,
       Check<CReqNetAppGetMobileRSSI>([](auto& r) {
         EXPECT_EQ(r.GetMobileRSSI()->emWorkMode, 15);
         EXPECT_EQ(r.GetMobileRSSI()->dwWcdma, 20u);
         EXPECT_EQ(r.GetMobileRSSI()->dwNr, 0u);
       })},
      {"signal refused still read", Make<CReqNetAppGetMobileRSSI>(),
       R"({"result":false,"params":{"info":{"WorkMode":"5G","EDGE":3}}})", kData,
       Check<CReqNetAppGetMobileRSSI>([](auto& r) {
         EXPECT_EQ(r.GetMobileRSSI()->emWorkMode, 0);
         EXPECT_EQ(r.GetMobileRSSI()->dwEdge, 3u);
       })},
      {"instance", Make<CReqNetAppInstance>(), R"({"result":2})", 0, nullptr},
      {"destroy refused", Make<CReqNetAppDestroy>(), kRefusedReply, kRefused, nullptr},
  });

  NET_NETINTERFACE_INFO s{}, d{};
  // Both sides must state their size before the copy.
  s.dwSize = d.dwSize = sizeof s;
  std::strcpy(s.szIMEI, "imei");
  std::strcpy(s.szICCID, "iccid");
  // Stale text in a part that is copied: the empty source entry has to overwrite it, not be
  // skipped.
  std::strcpy(d.szSupportedModes[3], "stale");
  SizedCopyNetInterfaceInfo(&s, &d);
  EXPECT_STREQ(d.szIMEI, "imei");
  EXPECT_STREQ(d.szICCID, "");  // not part of the copy
  EXPECT_STREQ(d.szSupportedModes[3], "");
}

TEST(Encode, CapabilitiesAndPlans) {
  // Stream 4 is "Snapshot", while 5 has no name and drops the "stream" member. The configuration
  // text is parsed, not sent as a string: an object is wrapped in an array, an array goes out as
  // it is, and text that doesn't parse leaves "config" out without failing the request.
  NET_IN_ENCODE_GET_CFG_CAPS in{sizeof in, 1, 4, "{\"Encode\":1}"};
  CReqEncodeGetCfgCaps caps;
  caps.SetRequestInput(nullptr, &in, 1);
  EXPECT_EQ(Params(caps), "{\"channel\":1,\"config\":[{\"Encode\":1}],\"stream\":\"Snapshot\"}");
  in.emStream = 5;
  in.pszConfig = "[1,2]";
  caps.SetRequestInput(nullptr, &in, 1);
  EXPECT_EQ(Params(caps), "{\"channel\":1,\"config\":[1,2]}");
  in.pszConfig = "{";
  caps.SetRequestInput(nullptr, &in, 1);
  EXPECT_EQ(Params(caps), "{\"channel\":1}");

  // The second entry of "caps" is the one read, matching channel 1 of the request; the empty first
  // entry would give none of the values checked below. The lists mix known, unknown and
  // differently cased names to show how each kind is treated.
  const std::string reply = R"({"result":true,"params":{"caps":[{"MainFormat":[{}]},{"MainFormat":[{
      "Audio":{"CompressionTypes":["g.711a","Opus","PCM"]},
      "Video":{"CompressionTypes":["H.265","h.264"],"ResolutionTypes":["d1","1920x1080","720P","Nothing","x"],
        "FPSMax":30,"ResolutionFPSMax":[25,30],"BitRateOptions":[1024],"H264Profile":["Main","high","a","b","c","d"],
        "CifPFrameSize":[3,9]}}],"ExtraFormat":[{},{},{},{}]}]}})";
  EXPECT_EQ(Read(caps, reply), 0u);
  const NET_OUT_ENCODE_CFG_CAPS* out = caps.GetCaps();
  ASSERT_EQ(out->nMainFormatNum, 1);
  const NET_STREAM_CFG_CAPS& main = out->stuMainFormat[0];
  // An unknown audio format keeps its slot with the value 0, so the count stays 3 and the
  // positions still match the reply's list.
  EXPECT_EQ(main.nAudioCompressionTypeNum, 3);
  EXPECT_EQ(main.anAudioCompressionTypes[0], 2);
  EXPECT_EQ(main.anAudioCompressionTypes[1], 0);
  EXPECT_EQ(main.anAudioCompressionTypes[2], 1);
  // Only H.265 sets its bit. Video compression names are compared with case, so "h.264" is
  // ignored, although audio, resolution and profile names in the same reply match in any case.
  EXPECT_EQ(main.dwEncodeModeMask, 1u << 8);
  // Unlike audio formats, unknown resolutions are dropped: five names leave three entries. The
  // number given to SetRequestInput chooses the video standard, so D1 has 480 lines with 1 and 576
  // with 0, as the direct FillStreamCaps call below shows.
  EXPECT_EQ(main.nResolutionTypeNum, 3);
  EXPECT_EQ(main.stuResolutionTypes[0].wHeight, 480);  // the 480-line standard
  EXPECT_EQ(main.stuResolutionTypes[1].wWidth, 1920);
  EXPECT_EQ(main.stuResolutionTypes[2].wHeight, 720);
  // FPSMax is 30 in the reply but stays 0 here, where a list of rates per resolution is given
  // beside it.
  EXPECT_EQ(main.nFPSMax, 0);
  EXPECT_EQ(main.anResolutionFPSMax[1], 30);
  EXPECT_EQ(main.nMaxBitRate, 0);
  // Six profiles are given and the record holds four; the rest must not be written past the array.
  EXPECT_EQ(main.nH264ProfileNum, 4);
  EXPECT_EQ(main.abyH264Profiles[1], 4);
  EXPECT_EQ(main.nMinCifPFrameSize, 3);
  // The three extra formats are the record's limit; the reply lists four.
  EXPECT_EQ(out->nExtraFormatNum, 3);
  // Every profile by its own number, in an order of its own.
  ASSERT_EQ(Read(caps, R"({"result":true,"params":{"caps":{"MainFormat":[{"Video":{"H264Profile":)"
                       R"(["Extended","Baseline","High","Main"]}}]}}})"),
            0u);
  const uint8_t profiles[] = {3, 1, 4, 2};
  ASSERT_EQ(caps.GetCaps()->stuMainFormat[0].nH264ProfileNum, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(caps.GetCaps()->stuMainFormat[0].abyH264Profiles[i], profiles[i]) << i;
  // A second reply replaces the record whole (no earlier bits stay).
  EXPECT_EQ(Read(caps, R"({"result":true,"params":{"caps":{"MainFormat":[{"Video":{"CompressionTypes":["MJPG"]}}]}}})"),
            0u);
  EXPECT_EQ(caps.GetCaps()->stuMainFormat[0].dwEncodeModeMask, 1u << 5);
  EXPECT_EQ(caps.GetCaps()->nExtraFormatNum, 0);
  // A refusal doesn't clear the capabilities, so GetCaps still returns those of the last accepted
  // reply.
  EXPECT_EQ(Read(caps, kRefusedReply), kRefused);
  EXPECT_EQ(caps.GetCaps()->stuMainFormat[0].dwEncodeModeMask, 1u << 5);

  NET_STREAM_CFG_CAPS individual{};
  FillStreamCaps(J(R"({"Video":{"CompressionTypes":["H.264","H.265"],"IndividualResolution":{"H.264":["D1"],
      "H.265":["720P","1080P"]}}})"),
                 &individual, 0);
  EXPECT_EQ(individual.bIndividualResolution, 1);
  // The outer index is the compression's bit number in the mask, 7 for H.264 and 8 for H.265, so
  // the two lists never share a row. The general resolution count also becomes 2, although the
  // text has no "ResolutionTypes".
  EXPECT_EQ(individual.anIndividualResolutionNum[7], 1);
  EXPECT_EQ(individual.stuIndividualResolutionTypes[7][0].wHeight, 576);
  EXPECT_EQ(individual.anIndividualResolutionNum[8], 2);
  EXPECT_EQ(individual.nResolutionTypeNum, 2);

  NET_IN_ENCODE_GET_PLAN planIn{sizeof planIn, 1, 3600, 1000};
  NET_OUT_ENCODE_GET_PLAN planOut{};
  CReqEncodePlan plan;
  EXPECT_EQ(Owned(plan), "{\"id\":0,\"method\":\"encode.getEncodePlan\",\"session\":0}\n");
  // The request can be packed without an output record, but reading then fails with kData even for
  // an accepted reply, as there is nowhere to put the plan.
  plan.SetRequestInput(nullptr, &planIn, nullptr);
  EXPECT_EQ(Params(plan), "{\"Capacity\":1000,\"Channel\":1,\"ExpectTime\":3600}");
  EXPECT_EQ(Read(plan, R"({"result":true})"), kData);  // no output record
  plan.SetRequestInput(nullptr, &planIn, &planOut);
  EXPECT_EQ(Read(plan, R"({"result":true,"params":{"BitRate":2048,"Resolution":"D1","ResolutionTypes":["D1","??"]}})"),
            0u);
  EXPECT_EQ(planOut.nBitRate, 2048u);
  // Resolutions of a plan are numbers, not sizes, and an unknown name keeps its place as 255. This
  // differs from the capabilities above, where such a name is dropped.
  EXPECT_EQ(planOut.nResolutionTypeNum, 2);
  EXPECT_EQ(planOut.anResolutionTypes[1], 255);
  EXPECT_EQ(planOut.emResolution, planOut.anResolutionTypes[0]);
  EXPECT_EQ(Read(plan, kNotJson), kData);

  // Takes the number that the plan reply produced and packs it again. Getting "D1" back shows that
  // reading and packing use the same numbering, so this step must come after the plan has been
  // read.
  NET_IN_ENCODE_GET_PLAN_BY_RESOLUTION byIn{sizeof byIn, 2, planOut.emResolution, 512, 100};
  NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION byOut{};
  CReqEncodePlanByResolution byResolution;
  byResolution.SetRequestInput(nullptr, &byIn, &byOut);
  EXPECT_EQ(J(Params(byResolution))["Resolution"], "D1");
  EXPECT_EQ(Read(byResolution, R"({"result":true,"params":{"ExpectTime":70}})"), 0u);
  EXPECT_EQ(byOut.nExpectTime, 70u);
  EXPECT_EQ(Read(byResolution, kRefusedReply), kRefused);

  NET_IN_SET_CONTACT_FOR_RESET_PASSWD contact{};
  contact.nMode = 1;
  std::strcpy(contact.szContact, "a@b\xB4\xF3");
  EXPECT_EQ(Params(*With<CReqSetContactForResetPasswd>(contact)), "{\"contact\":\"a@b\xE5\xA4\xA7\",\"mode\":1}");
  // The state is stored even when the result is false and the call returns kData, so GetState
  // alone doesn't tell whether the device agreed.
  RunReplies({
      {"contact refused", Make<CReqSetContactForResetPasswd>(), kRefusedReply, kRefused, nullptr},
      {"contact", Make<CReqSetContactForResetPasswd>(), R"({"result":true})", 0, nullptr},
      {"state read whatever result says", Make<CReqEncodeGetWholeState>(), R"({"result":false,"params":{"state":3}})",
       kData, Check<CReqEncodeGetWholeState>([](auto& r) { EXPECT_EQ(r.GetState(), 3); })},
      {"instance", Make<CReqEncodeInstance>(), R"({"result":1})", 0, nullptr},
      {"destroy", Make<CReqEncodeDestroy>(), R"({"result":true})", 0, nullptr},
      {"destroy not JSON", Make<CReqEncodeDestroy>(), kNotJson, kData, nullptr},
  });

  NET_RESOLUTION_SIZE size{};
  // The last argument is the video standard: CIF has 240 lines with 1. An unknown name returns
  // false.
  EXPECT_TRUE(ResolutionSizeFromText(Json::Value("cif"), &size, 1));
  EXPECT_EQ(size.wHeight, 240);
  EXPECT_FALSE(ResolutionSizeFromText(Json::Value("Nothing"), &size, 0));
}

// Every audio format by its own code (any case) and every video compression
// by its own bit; another text changes nothing.
TEST(Encode, FormatNamesAtEveryIndex) {
  const struct {
    const char* name;
    int32_t code;
  } audio[] = {{"PCM", 1}, {"ADPCM", 21}, {"G.711A", 2}, {"G.711Mu", 4}, {"G.726", 5}, {"AMR", 3}, {"AAC", 8},
               {"g.711mu", 4}};
  for (const auto& a : audio) {
    // A starting value that is no format code. An unknown name leaves it untouched, so callers
    // have to initialise the variable before the call.
    int32_t format = -7;
    AudioFormatFromText(Json::Value(a.name), &format);
    EXPECT_EQ(format, a.code) << a.name;
  }
  for (const char* other : {"G.729", "MPEG2", ""}) {
    int32_t format = -7;
    AudioFormatFromText(Json::Value(other), &format);
    EXPECT_EQ(format, -7) << other;
  }

  const char* const video[] = {"MPEG4", "MS-MPEG4", "MPEG2", "MPEG1", "H.263",
                               "MJPG",  "FCC-MPEG4", "H.264", "H.265", "SVAC"};
  // The position in this table is both the bit in the mask and the row of the individual
  // resolutions. For k = 7, H.264, the mask must be 1 << 7 and row 7 must hold 107x57.
  for (int k = 0; k < 10; ++k) {
    Json::Value format = J(R"({"Video":{"CompressionTypes":[],"IndividualResolution":{}}})");
    format["Video"]["CompressionTypes"].append(video[k]);
    format["Video"]["IndividualResolution"][video[k]].append(std::to_string(100 + k) + "x" + std::to_string(50 + k));
    NET_STREAM_CFG_CAPS caps{};
    FillStreamCaps(format, &caps, 0);
    EXPECT_EQ(caps.dwEncodeModeMask, 1u << k) << video[k];
    EXPECT_EQ(caps.anIndividualResolutionNum[k], 1) << video[k];
    EXPECT_EQ(caps.stuIndividualResolutionTypes[k][0].wWidth, 100 + k) << video[k];
    EXPECT_EQ(caps.stuIndividualResolutionTypes[k][0].wHeight, 50 + k) << video[k];
  }
  NET_STREAM_CFG_CAPS caps{};
  // An unknown name, a known one in the wrong case and an empty one must set no bit. The
  // resolutions listed under the unknown name must not end up in any row.
  FillStreamCaps(J(R"({"Video":{"CompressionTypes":["AV1","h.264",""],"IndividualResolution":{"AV1":["D1"]}}})"), &caps,
                 0);
  EXPECT_EQ(caps.dwEncodeModeMask, 0u);
  // Looks at all 16 rows, not just the ten that have a name, to catch a write under a wrong index.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(caps.anIndividualResolutionNum[k], 0) << k;
}

TEST(MasterSlave, TrackerRequest) {
  NET_MASTERSLAVE_PARAM in{};
  // The method name decides which record is allocated for pParam and how it is packed later, so it
  // must be set before the allocation.
  std::strcpy(in.szMethod, "masterSlaveTracker.manualSelectObjectTrack");
  ASSERT_EQ(AllocMasterSlaveInParam(&in), 1);
  static_cast<NET_IN_MASTERSLAVE_SELECT_OBJECT*>(in.pParam)->nObjectID = -7;
  {
    // An inner scope, so that the request is gone before the check after it that the record was
    // released.
    CReqMainSub r;
    r.SetRequestHeader(7, 0, 3);
    // Without an input record there is no method name either, so no text is produced at all.
    EXPECT_EQ(Kept(r), "<null>");
    r.pInParam = &in;
    // The object number -7 that was set above goes out as -1, and the box that was never set as
    // four zeros.
    EXPECT_EQ(Kept(r),
              "{\"id\":3,\"method\":\"masterSlaveTracker.manualSelectObjectTrack\",\"object\":0,\"params\":{"
              "\"object\":{\"BoundingBox\":[0,0,0,0],\"ObjectID\":-1}},\"session\":7}\n");
  }
  EXPECT_EQ(in.pParam, nullptr);  // the request freed the record handed to it

  NET_MASTERSLAVE_PARAM other{};
  std::strcpy(other.szMethod, "masterSlaveTracker.Start");  // other case: no method
  CReqMainSub r;
  r.pInParam = &other;
  EXPECT_EQ(Kept(r), "{\"id\":0,\"method\":\"masterSlaveTracker.Start\",\"object\":0,\"params\":null,\"session\":0}\n");
  NET_MASTERSLAVE_PARAM add{};
  std::strcpy(add.szMethod, "masterSlaveTracker.addCalibratePoint");
  AllocMasterSlaveInParam(&add);
  auto* point = static_cast<NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT*>(add.pParam);
  // The allocation already fills in the nested record's size; callers set just the values.
  EXPECT_EQ(point->stuCalibratePoint.dwSize, 12u);
  // Any nonzero value must pack as true, not as the number 5.
  point->bSlavePointEnable = 5;
  point->stuCalibratePoint.stuMainPoint = {1, 2};
  r.pInParam = &add;
  EXPECT_EQ(Text(J(Kept(r))["params"]), "{\"mainPoint\":[1,2],\"slavePoint\":[0,0],\"slavePointEnable\":true}");

  // The reply method chooses the kind of record that a reply is read into, so it has to be set
  // before Read. A null name is turned down.
  EXPECT_FALSE(r.SetReplyMethod(nullptr));
  r.SetReplyMethod("masterSlaveTracker.getCalibratePoints");
  std::string groups = "[";
  // 300 groups pass the limit of 256. Coordinates are kept in 16 bits, so 70000 becomes 70000 -
  // 65536 = 4464. A point with one number fills x alone.
  for (int i = 0; i < 300; ++i) groups += i ? R"(,{"mainPoint":[1,2]})" : R"({"mainPoint":[70000,-1],"slavePoint":[3]})";
  groups += "]";
  // The return values are the reverse of the other requests: 1 means that the reply was read and 0
  // that it was not JSON. The device's own answer is kept apart in bResult, which is why a false
  // result still returns 1 and still yields points.
  EXPECT_EQ(Read(r, R"({"result":false,"params":{"pointGroups":)" + groups + "}}"), 1u);
  EXPECT_EQ(r.bResult, 0);
  auto* points = static_cast<NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS*>(r.stuOutParam.pParam);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->nCount, 256);
  EXPECT_EQ(points->stuPoints[0].stuMainPoint.x, 4464);
  EXPECT_EQ(points->stuPoints[0].stuMainPoint.y, -1);
  EXPECT_EQ(points->stuPoints[0].stuSlavePoint.x, 3);
  EXPECT_EQ(Read(r, kNotJson), 0u);

  NET_MASTERSLAVE_PARAM copy{};
  std::strcpy(copy.szMethod, "masterSlaveTracker.getCalibratePoints");
  AllocMasterSlaveOutParam(&copy);
  auto* copied = static_cast<NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS*>(copy.pParam);
  // The full record takes 8 + 256 * 12 = 3080 bytes. With one byte less the count is still copied
  // but none of the points, so a count of 256 doesn't prove that the points came along; the array
  // is copied whole or not at all.
  copied->dwSize = 3079;  // one byte short of the points
  EXPECT_EQ(CopyMasterSlaveOutParam(&r.stuOutParam, &copy), 1);
  EXPECT_EQ(copied->nCount, 256);
  EXPECT_EQ(copied->stuPoints[0].stuMainPoint.x, 0);
  copied->dwSize = 3080;
  CopyMasterSlaveOutParam(&r.stuOutParam, &copy);
  EXPECT_EQ(copied->stuPoints[0].stuMainPoint.x, 4464);
  FreeMasterSlaveOutParam(&copy);

  r.SetReplyMethod("masterSlaveTracker.addCalibratePoint");
  // A coordinate that isn't a number reads as 0 and the reply is still accepted.
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"slavePoint":[12,"x"]}})"), 1u);
  const auto* slave = static_cast<const NET_OUT_MASTERSLAVE_ADD_CALIBRATE_POINT*>(r.stuOutParam.pParam);
  EXPECT_EQ(slave->stuSlavePoint.x, 12);
  EXPECT_EQ(slave->stuSlavePoint.y, 0);
  // Integers outside 32 bits keep their low bits; above 2^63 - 1 nothing.
  const struct {
    // 4294967298 is 2^32 + 2 and keeps 2; -4294967295 + 2^32 = 1. The y values lie above 2^63 - 1
    // and leave 0.
    const char* point;
    int16_t x, y;
  } kOutside[] = {{"[4294967298,18446744073709551615]", 2, 0}, {"[-4294967295,9223372036854775808]", 1, 0}};
  for (const auto& o : kOutside) {
    SCOPED_TRACE(o.point);
    EXPECT_EQ(Read(r, std::string(R"({"result":true,"params":{"slavePoint":)") + o.point + "}}"), 1u);
    // The pointer is fetched again after every Read, as the output record belongs to the request
    // and changes with the reply.
    const auto* p = static_cast<const NET_OUT_MASTERSLAVE_ADD_CALIBRATE_POINT*>(r.stuOutParam.pParam);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->stuSlavePoint.x, o.x);
    EXPECT_EQ(p->stuSlavePoint.y, o.y);
  }
  r.SetReplyMethod("masterSlaveTracker.stop");
  EXPECT_EQ(Read(r, R"({"result":true})"), 1u);
  // This method has no output record: the reply succeeds and pParam is null, so callers must check
  // it before use.
  EXPECT_EQ(r.stuOutParam.pParam, nullptr);
  FreeMasterSlaveInParam(&add);
  // Releasing a second time is harmless and returns 0 to say that there was nothing left to
  // release.
  EXPECT_EQ(FreeMasterSlaveInParam(&add), 0);

  NET_IN_MASTERSLAVE_GROUP_ATTACH attachIn{20, 1, 2, 3, 4};
  CReqMainSubGroupAttach attach;
  const REQ_HEADER h = Header();
  attach.SetRequestInput(&h, &attachIn);
  EXPECT_EQ(Params(attach), "{\"Channel\":4,\"group\":3}");
  CReqMainSubGroupDetach detach;
  // The number is above the signed 32-bit range, so it would turn negative if it were packed as a
  // signed int.
  detach.SetSID(4000000000u);
  EXPECT_EQ(Owned(detach), "{\"id\":0,\"method\":\"masterSlaveGroup.detach\",\"params\":{\"SID\":4000000000},\"session\":0}\n");
}

TEST(MasterSlave, Converters) {
  NET_TIME_SECTION_LIST list{};
  EXPECT_FALSE(ParseTimeSectionList(J("{}"), &list));
  // One malformed entry makes the whole call return false, yet the good entries before it have
  // already been stored, as the end minute of the second shows. A false return therefore doesn't
  // mean an untouched list.
  EXPECT_FALSE(ParseTimeSectionList(J(R"({"timeSection":["1 01:02:03-04:05:06","0 00:00:00-23:59:59","bad"]})"),
                                    &list));
  EXPECT_EQ(list.stuSections[1].endMinute, 59);
  std::string nine = "[";
  for (int i = 0; i < 9; ++i) nine += (i ? "," : "") + std::string("\"1 00:00:00-01:00:00\"");
  EXPECT_TRUE(ParseTimeSectionList(J("{\"timeSection\":" + nine + "]}"), &list));
  Json::Value action;
  // Code 9 is sent as 255 and is the last one accepted; 10 adds no member at all and leaves the
  // value null.
  NET_ACTION_CODE code{0, 9};
  PackActionCode(&code, action);
  EXPECT_EQ(action["action"], 255);
  code.nAction = 10;
  Json::Value none;
  PackActionCode(&code, none);
  EXPECT_TRUE(none.isNull());
  NET_MASTERSLAVE_TRACKER_CAPS caps{};
  std::string masters = "[";
  for (int i = 0; i < 20; ++i) masters += (i ? ",{\"Channel\":" : "{\"Channel\":") + std::to_string(i) + "}";
  masters += "]";
  // Six modes are cut to four, and the unknown "x" keeps its slot as 0. Twenty masters are cut to
  // 16. "Support" being true with no "SupportMode" gives 3, the number of "Default".
  ParseMasterSlaveTrackerCaps(J(R"({"role":"HawkEye","CalibrationModes":["Auto","x","Manual","Auto","Auto","Auto"],
      "MasterSlaveTrack":{"Support":true,"Master":)" + masters + "}}"),
                              &caps);
  EXPECT_EQ(caps.emRole, 4);
  EXPECT_EQ(caps.nCalibrationModeNum, 4);
  EXPECT_EQ(caps.emCalibrationModes[1], 0);
  EXPECT_EQ(caps.nMasterNum, 16);
  EXPECT_EQ(caps.emSupportMode, 3);
  // The record is used again on purpose: a mode name in the wrong case has to reset the 3 left
  // from before to 0.
  ParseMasterSlaveTrackerCaps(J(R"({"MasterSlaveTrack":{"SupportMode":"link"}})"), &caps);
  EXPECT_EQ(caps.emSupportMode, 0);
  // Every role, split and support mode by its own number; the masters' and
  // the slaves' channels each in their own list.
  const char* const roles[] = {"Commander", "Proposer",   "Judge",        "HawkEye",      "MultiSensor",
                               "GlobalCamera", "NewCommander", "NewHawkEye", "GlobalCamera2", "CloseUp"};
  const char* const splits[] = {"NoSplit", "HorizontalSplit"};
  const char* const supports[] = {"Link", "Indepent", "Default"};
  // The moduli differ so that the three choices don't move together. For i = 4 the role is
  // "MultiSensor" = 5, the split "NoSplit" = 1 and the support mode "Indepent" = 2, with master
  // channel 34 and slave channel 44. The spelling "Indepent" is the one matched.
  for (int i = 0; i < 10; ++i) {
    caps = {};
    ParseMasterSlaveTrackerCaps(
        J(std::string(R"({"role":")") + roles[i] + R"(","CaliSceneCnt":)" + std::to_string(20 + i) +
          R"(,"CaliSceneSplit":")" + splits[i % 2] + R"(","MasterSlaveTrack":{"SupportMode":")" + supports[i % 3] +
          R"(","Master":[{"Channel":)" + std::to_string(30 + i) + R"(}],"Slaver":[{"Channel":)" +
          std::to_string(40 + i) + "}]}}"),
        &caps);
    EXPECT_EQ(caps.emRole, i + 1) << roles[i];
    EXPECT_EQ(caps.nCaliSceneCnt, 20 + i);
    EXPECT_EQ(caps.emCaliSceneSplit, i % 2 + 1) << splits[i % 2];
    EXPECT_EQ(caps.emSupportMode, i % 3 + 1) << supports[i % 3];
    ASSERT_EQ(caps.nMasterNum, 1);
    EXPECT_EQ(caps.nMasterChannels[0], 30 + i);
    ASSERT_EQ(caps.nSlaverNum, 1);
    EXPECT_EQ(caps.nSlaverChannels[0], 40 + i);
  }
  // The two track records use different member names, "Token" with a capital here and "token"
  // below, and the texts must keep them apart.
  NET_TRACK_RECT_PTZ rect{0, 5, {1, 2, 3}, {4, 5, 6, 7}};
  Json::Value r;
  PackTrackRectPtz(&rect, r);
  EXPECT_EQ(Text(r), "{\"PTZ\":[1,2,3],\"Rect\":[4,5,6,7],\"Token\":5}");
  NET_TRACK_POINT point{0, 6, {-7, 8}, {1, -2, 3}};
  Json::Value tp;
  PackTrackPoint(&point, tp);
  EXPECT_EQ(Text(tp), "{\"masterInfo\":[1,-2,3],\"point\":[-7,8],\"token\":6}");
  NET_TRACK_TOKEN token{};
  ParseTrackToken(J(R"({"token":9})"), &token);
  EXPECT_EQ(token.nToken, 9u);
  NET_PTZ_POSITION16 ptz{};
  EXPECT_FALSE(ParsePtzPosition16(J("{}"), &ptz));
  // One number is enough for success; a missing array is not. The value wraps to 16 bits.
  EXPECT_TRUE(ParsePtzPosition16(J(R"({"ptz":[70000]})"), &ptz));
  EXPECT_EQ(ptz.anPtz[0], static_cast<int16_t>(70000));
}

TEST(FaceBoard, RequestsAndLists) {
  // A mode of -1 means not given and leaves the member out, while -2 is sent as it stands, so the
  // test is for -1 and not for any negative number. LED type 9 has no name and goes out as empty
  // text.
  NET_IN_SET_LED_MODE led{16, 9, -1, 0};
  EXPECT_EQ(Params(*With<CReqSetLedMode>(led)), "{\"LedType\":\"\"}");
  led = {16, 2, -2, 0};
  EXPECT_EQ(Params(*With<CReqSetLedMode>(led)), "{\"LedType\":\"Power\",\"Mode\":-2}");
  CReqGetFanSpeed fans;
  const REQ_HEADER h = Header(7, 3, 0);
  fans.SetRequestInput(&h);
  EXPECT_EQ(Owned(fans), "{\"id\":3,\"method\":\"faceBoard.getFanSpeed\",\"object\":0,\"params\":null,\"session\":7}\n");
  // The fans are members of an object, so each member's name becomes the fan's name, cut to 63
  // characters.
  EXPECT_EQ(Read(fans, R"({"result":true,"params":{"speed":{"fan1":1200,")" + std::string(80, 'f') + R"(":5}}})"), 0u);
  ASSERT_EQ(fans.lstFanSpeeds.size(), 2u);
  EXPECT_EQ(fans.lstFanSpeeds.front()->nSpeed, 1200);
  EXPECT_EQ(std::string(fans.lstFanSpeeds.back()->szName), std::string(63, 'f'));
  // An array has no names to read. The call still succeeds, but the list from the earlier reply
  // must be gone.
  EXPECT_EQ(Read(fans, R"({"result":true,"params":{"speed":[1,2]}})"), 0u);
  EXPECT_TRUE(fans.lstFanSpeeds.empty());
  EXPECT_EQ(Read(fans, kRefusedReply), kRefused);

  CReqGetPowerState power;
  // The two supplies check each state by its own table: "on" in the wrong case gives 0, whereas
  // "OnFault" gives 2.
  EXPECT_EQ(Read(power, R"({"result":true,"params":{"state":{"Power":[{"Switch":"on","CurrentState":"Normal"},
      {"Switch":"OnFault","VoltageState":"UnderVoltage"}],"Battery":[{"Percent":50,"Charging":true,
      "BatExist":"Missing","TemperState":"AbnormalTemper","Voltage":3.5}]}}})"),
            0u);
  ASSERT_EQ(power.lstPowerStates.size(), 2u);
  EXPECT_EQ(power.lstPowerStates.front()->emSwitch, 0);
  EXPECT_EQ(power.lstPowerStates.front()->emCurrentState, 2);
  EXPECT_EQ(power.lstPowerStates.back()->emSwitch, 2);
  EXPECT_EQ(power.lstPowerStates.back()->emVoltageState, 3);
  ASSERT_EQ(power.lstBatteryStates.size(), 1u);
  EXPECT_EQ(power.lstBatteryStates.front()->emBatExist, 2);
  EXPECT_EQ(power.lstBatteryStates.front()->emTemperState, 5);
  EXPECT_EQ(power.lstBatteryStates.front()->dwSize, 28u);
  // Both lists are rebuilt from each good reply, so the battery disappears when the reply has
  // none. The unreadable reply after it must leave the lists as they are.
  EXPECT_EQ(Read(power, R"({"result":true,"params":{"state":{"Power":[{}]}}})"), 0u);
  EXPECT_EQ(power.lstPowerStates.size(), 1u);
  EXPECT_TRUE(power.lstBatteryStates.empty());
  EXPECT_EQ(Read(power, kNotJson), kData);
  EXPECT_EQ(power.lstPowerStates.size(), 1u);

  {
    tamblix::HeapBlockHook hook;
    // The second allocation fails, so of three readings just the first is in the list when
    // kNoMemory is returned. Callers can thus find a partly filled list after a failure.
    hook.FailNth(2);
    CReqGetTemperature temperatures;
    EXPECT_EQ(Read(temperatures, R"({"result":true,"params":{"temperature":{"a":1.5,"b":2,"c":3}}})"), kNoMemory);
    EXPECT_EQ(temperatures.lstTemperatures.size(), 1u);
  }

  // An instance reply stores the new object number in the request. For the distance, status 7 is
  // still accepted and 8 becomes -1.
  RunReplies({
      {"instance", Make<CReqFaceBoradInstance>(), R"({"result":5})", 0,
       Check<CReqFaceBoradInstance>([](auto& r) { EXPECT_EQ(r.ids.nObjectId, 5u); })},
      {"instance 0", Make<CReqFaceBoradInstance>(), R"({"result":0})", kData, nullptr},
      {"destroy", Make<CReqFaceBoardDestroy>(), R"({"result":true})", 0,
       Check<CReqFaceBoardDestroy>([](auto& r) { EXPECT_EQ(r.ids.nObjectId, 1u); })},
      {"distance", Make<CReqGetDistanceRes>(), R"({"result":true,"params":{"Distance":40,"Status":8}})", 0,
       Check<CReqGetDistanceRes>([](auto& r) {
         EXPECT_EQ(r.GetDistanceResult()->nDistance, 40u);
         EXPECT_EQ(r.GetDistanceResult()->nStatus, -1);
       })},
      {"distance status 7", Make<CReqGetDistanceRes>(), R"({"result":true,"params":{"Status":7}})", 0,
       Check<CReqGetDistanceRes>([](auto& r) { EXPECT_EQ(r.GetDistanceResult()->nStatus, 7); })},
      {"distance without params", Make<CReqGetDistanceRes>(), R"({"result":true})", kData, nullptr},
      {"led refused", Make<CReqSetLedMode>(), kRefusedReply, kRefused, nullptr},
  });

  auto s = std::make_unique<NET_OUT_FACEBOARD_GET_TEMPERATURE>();
  auto d = std::make_unique<NET_OUT_FACEBOARD_GET_TEMPERATURE>();
  std::memset(static_cast<void*>(s.get()), 0, sizeof *s);
  std::memset(static_cast<void*>(d.get()), 0, sizeof *d);
  s->dwSize = sizeof *s;
  // The 12 bytes before the array are copied and the array is left out entirely when it doesn't
  // fit whole, even though 255 entries would have room. This is the same rule as for the calibrate
  // points.
  d->dwSize = 12 + 255 * 72;  // room for 255 entries only
  s->nReserved1 = 1;
  s->nReserved2 = 2;
  for (auto& t : s->stuTemperatures) t.dwSize = 72;
  for (auto& t : d->stuTemperatures) t.dwSize = 72;
  s->stuTemperatures[0].fTemperature = 9;
  CopyTemperatureOut(s.get(), d.get());
  EXPECT_EQ(d->nReserved2, 2);
  EXPECT_EQ(d->stuTemperatures[0].fTemperature, 0.0f);

  NET_CABINET_INFO cabinet{};
  ParseCabinetInfo(J(R"({"info":{"CPU":[1.5],"Card":[1,2]}})"), &cabinet);
  // There is one entry for each member name, however many values its array holds: "CPU" has one
  // and "Card" two, and the count is 2.
  EXPECT_EQ(cabinet.nEntryNum, 2);
  EXPECT_EQ(cabinet.stuEntries[0].nKind, 6);
  EXPECT_EQ(cabinet.stuEntries[1].nKind, 8);
  NET_FACEBOARD_CAPS boardCaps{};
  ParseFaceBoardCaps(J(R"({"caps":{"OSDTemperatureUnit":["Kelvin","Rankine"]}})"), &boardCaps);
  EXPECT_EQ(boardCaps.bTemperatureUnits, 1);
  EXPECT_EQ(boardCaps.emUnits[0], 2);
  EXPECT_EQ(boardCaps.emUnits[1], 0);
  // Here 8 stands for "CPU", while the cabinet entries above number CPU as 6 and use 8 for "Card".
  // The two numberings must not be shared.
  NET_INFO_TYPE type{0, 8};
  Json::Value t;
  PackInfoType(&type, t);
  EXPECT_EQ(t["type"], "CPU");
}

TEST(RecordConverters, WithoutARequestClass) {
  // A zeroed filter asks for "eth2", whereas a zeroed interface name further down packs as empty
  // text.
  NET_WLAN_FILTER filter{};
  Json::Value f;
  PackWlanFilter(&filter, f);
  EXPECT_EQ(Text(f), "{\"Name\":\"eth2\"}");
  auto wlan = std::make_unique<NET_WLAN_DEVICE_LIST>();
  std::memset(static_cast<void*>(wlan.get()), 0, sizeof *wlan);
  // A count left from earlier must drop to 0 when the reply has no list.
  wlan->nDeviceNum = 5;
  ParseWlanDeviceList(J("{}"), wlan.get());
  EXPECT_EQ(wlan->nDeviceNum, 0);
  std::string many = "[";
  for (int i = 0; i < 200; ++i) many += i ? ",{}" : R"({"SSID":"n","Strength":3})";
  ParseWlanDeviceList(J("{\"wlanDevice\":" + many + "]}"), wlan.get());
  EXPECT_EQ(wlan->nDeviceNum, 128);
  EXPECT_EQ(wlan->stuDevices[0].nStrength, 3);

  NET_INDEX_TIME_SECTIONS sections{};
  // Slots with enable 0 are skipped and the used ones move together: slots 2 and 5 come out as two
  // neighbouring strings, so the slot number is lost.
  sections.stuTimeSection[2].enable = 1;
  sections.stuTimeSection[5].enable = 2;
  sections.stuTimeSection[5].endHour = 23;
  Json::Value s;
  PackIndexTimeSections(&sections, s);
  EXPECT_EQ(Text(s["TimeSection"]), "[\"1 00:00:00-00:00:00\",\"2 00:00:00-23:00:00\"]");
  NET_INTERFACE_NAME name{0, 0};
  Json::Value n;
  PackInterfaceName(&name, n);
  EXPECT_EQ(n["Name"], "");
  NET_REGION_MODE region{0, 0, {1, 2, 3, 4}};
  Json::Value r;
  PackRegionMode(&region, r);
  EXPECT_EQ(Text(r), "{\"mode\":\"Global\",\"rect\":[1,2,3,4]}");
  NET_FILE_TIME_RANGE range{};
  range.nTypeNum = 3;
  range.emTypes[0] = 1;
  // An unknown type becomes null in its own place, so the types after it keep their positions.
  range.emTypes[1] = 7;
  range.emTypes[2] = 2;
  Json::Value t;
  PackFileTimeRange(&range, t);
  EXPECT_EQ(Text(t["Types"]), "[\"jpg\",null,\"kmt\"]");
  auto names = std::make_unique<NET_NAME_LIST>();
  std::memset(static_cast<void*>(names.get()), 0, sizeof *names);
  std::string seventy = "[";
  for (int i = 0; i < 70; ++i) seventy += (i ? "," : "") + std::string("\"n\"");
  EXPECT_TRUE(ParseNameList(J("{\"list\":" + seventy + "]}"), names.get()));
  EXPECT_EQ(names->nCount, 64);
  // An object in place of the array is refused, while a list that is too long is just cut and
  // still counts as success.
  EXPECT_FALSE(ParseNameList(J("{\"list\":{}}"), names.get()));
  NET_CAPS_LIST caps{};
  std::string hundred = "[";
  for (int i = 0; i < 100; ++i) hundred += (i ? "," : "") + std::to_string(i);
  EXPECT_TRUE(ParseCapsList(J("{\"caps\":" + hundred + "]}"), &caps));
  EXPECT_EQ(caps.nCount, 64);  // the record holds 64
  EXPECT_EQ(caps.stuCaps[63].nValue, 63);
  EXPECT_FALSE(ParseCapsList(J("{}"), &caps));
  NET_MESSAGE_CONTENT_INFO message{};
  // Fills the field so that a missing terminator would show up as z's after the text.
  std::memset(message.szText, 'z', sizeof message.szText);
  ParseMessageContent(J(R"({"content":{"MsgId":4,"Text":")" + std::string(600, 't') + R"("}})"), &message);
  EXPECT_EQ(message.nMsgId, 4);
  EXPECT_EQ(std::string(message.szText), std::string(511, 't'));  // always terminated
  NET_ENCODE_CHANNEL_CONFIG config{};
  config.nConfigNum = 0;
  Json::Value c;
  PackEncodeChannelConfig(&config, c);
  EXPECT_EQ(Text(c), "{\"channel\":0,\"config\":null}");
  NET_BOOL_LIST bools{};
  // Every element keeps its slot: the number 1 counts as true and text as false, without
  // shortening the list.
  ParseBoolList(J(R"({"list":[true,0,"x",1]})"), &bools);
  EXPECT_EQ(bools.nCount, 4);
  EXPECT_EQ(bools.abValues[3], 1);
  EXPECT_EQ(bools.abValues[2], 0);
  NET_NETWORK_ADDRESS_INFO address{};
  // "fiber" in small letters isn't recognised and gives 0; the table below has it as "Fiber".
  ParseNetworkAddressInfo(J(R"({"IPAddress":"10.0.0.2","DnsServers":["8.8.8.8"],"Network":"fiber"})"), &address);
  EXPECT_STREQ(address.szDnsServers[0], "8.8.8.8");
  EXPECT_EQ(address.emNetwork, 0);
}

// Every member with a value no neighbour has, every choice by its own number.
TEST(RecordConverters, EveryMemberKeepsItsOwnPlace) {
  const char* const modes[] = {"Global", "Auto", "InROIRegion", "OutROIRegion", ""};
  for (int32_t m = 0; m < 5; ++m) {
    // The tens digit tells the position and the last digit the mode: for m = 2 the second value
    // must be 22. Mode 4 lies past the table and packs as empty text.
    NET_REGION_MODE region{0, m, {10 + m, 20 + m, 30 + m, 40 + m}};
    Json::Value v;
    PackRegionMode(&region, v);
    EXPECT_EQ(v["mode"].asString(), modes[m]) << m;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(v["rect"][k].asInt(), 10 * (k + 1) + m) << m << ":" << k;
  }
  // Index 0 and the index past the end both give empty text, which makes 1 the first real name.
  const char* const names[] = {"", "eth0", "eth2", "3G", ""};
  for (int32_t i = 0; i < 5; ++i) {
    NET_INTERFACE_NAME name{0, i};
    Json::Value v;
    PackInterfaceName(&name, v);
    EXPECT_EQ(v["Name"].asString(), names[i]) << i;
  }

  auto wlan = std::make_unique<NET_WLAN_DEVICE_LIST>();
  std::memset(static_cast<void*>(wlan.get()), 0, sizeof *wlan);
  // Tens stand for the device and units for the member, so 23 can only be the second device's
  // EncrAlgr and any swap shows in the number.
  ParseWlanDeviceList(J(R"({"wlanDevice":[{"SSID":"first","Strength":11,"AuthMode":12,"EncrAlgr":13},)"
                        R"({"SSID":"second","Strength":21,"AuthMode":22,"EncrAlgr":23}]})"),
                      wlan.get());
  ASSERT_EQ(wlan->nDeviceNum, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_STREQ(wlan->stuDevices[i].szSSID, i ? "second" : "first");
    EXPECT_EQ(wlan->stuDevices[i].nStrength, 10 * (i + 1) + 1) << i;
    EXPECT_EQ(wlan->stuDevices[i].nAuthMode, 10 * (i + 1) + 2) << i;
    EXPECT_EQ(wlan->stuDevices[i].nEncrAlgr, 10 * (i + 1) + 3) << i;
  }

  const char* const networks[] = {"Normal", "Fiber", "Wireless", "TD-SCDMA", "WCDMA",  "CDMA1x", "CDMA2000",
                                  "GSM",    "GPRS",  "EDGE",     "LTE",      "TD-LTE", "FDD-LTE", "EVDO"};
  // The numbers start at 1 and belong to this record alone: "TD-LTE" is 12 here but 15 as the work
  // mode of the mobile signal.
  for (int i = 0; i < 14; ++i) {
    NET_NETWORK_ADDRESS_INFO a{};
    ParseNetworkAddressInfo(
        J(std::string(R"({"IPAddress":"127.0.0.2","SubnetMask":"255.255.255.0","DefaultGateway":"127.0.0.1",)"
                      R"("DnsServers":["127.0.0.53","127.0.0.54"],"IPv6Address":"fd00::2","IPv6DefaultGateway":"fd00::1",)"
                      R"("IPv6Prefix":)") +
          std::to_string(60 + i) +
          R"(,"IPv6DnsServers":["fd00::53","fd00::54"],"IPv6LinkLocalAddress":"fe80::2","Vendor":"vendor",)"
          R"("Network":")" +
          networks[i] + "\"}"),
        &a);
    EXPECT_EQ(a.emNetwork, i + 1) << networks[i];
    EXPECT_EQ(a.dwIPv6Prefix, 60u + i);
    // The addresses are the same on every pass, so checking them once is enough; the network and
    // the prefix are what change.
    if (i) continue;
    EXPECT_STREQ(a.szIPAddress, "127.0.0.2");
    EXPECT_STREQ(a.szSubnetMask, "255.255.255.0");
    EXPECT_STREQ(a.szDefaultGateway, "127.0.0.1");
    EXPECT_STREQ(a.szDnsServers[0], "127.0.0.53");
    EXPECT_STREQ(a.szDnsServers[1], "127.0.0.54");
    EXPECT_STREQ(a.szIPv6Address, "fd00::2");
    EXPECT_STREQ(a.szIPv6DefaultGateway, "fd00::1");
    EXPECT_STREQ(a.szIPv6DnsServers[0], "fd00::53");
    EXPECT_STREQ(a.szIPv6DnsServers[1], "fd00::54");
    EXPECT_STREQ(a.szIPv6LinkLocalAddress, "fe80::2");
    EXPECT_STREQ(a.szVendor, "vendor");
  }
}

}  // namespace
