// The two remote device records: JSON forms, deep and versioned copies and
// the conversions between them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/NameTables.h"
#include "protocol/catalogue/RemoteDevice.h"
#include "protocol/catalogue/VersionedCopy.h"

namespace {

const char* const kDevice = R"({"Enable":true,"Name":"Cam \u5927","Definition":"High","ProtocolType":"Sony",
  "VideoInputChannels":4,"AudioInputChannels":1,"Address":"10.0.0.9","Port":37777,"UserName":"admin",
  "Password":"pw","DeviceClass":"IPC","DeviceType":"X1","HttpPort":80,"RtspPort":-5,"Vendor":"Private",
  "Hint":"Alarm","MachineAddress":"hall","SerialNo":"SN1","VendorAbbr":"V","SoftwareVersion":"2.1",
  "ActivationTime":"2024-01-02 03:04:05","Mac":"00:11","HttpsPort":443,
  "VideoInputs":[{"Enable":2,"Name":"in0","ControlID":"c0","MainStreamUrl":"rtsp://m","ExtraStreamUrl":"rtsp://e",
    "ServiceType":"UDP","OptionalMainUrls":["1","2","3","4","5","6","7","8","9","10"],"OptionalExtraUrls":[]},
    {"ServiceType":"udp","OptionalMainUrls":[5,"b"]}]})";

TEST(RemoteDeviceInfo, ReadsEveryMember) {
  REMOTE_DEVICE_INFO r;
  std::strcpy(r.szID, "kept");
  ASSERT_TRUE(ParseRemoteDeviceInfo(J(kDevice), &r));
  EXPECT_STREQ(r.szID, "kept");
  EXPECT_STREQ(r.szName, "Cam \xB4\xF3");
  EXPECT_EQ(r.bEnable, 1);
  EXPECT_EQ(r.nDefinition, 1);
  EXPECT_EQ(r.nProtocolType, 103);  // the vendor protocol "Sony"
  EXPECT_EQ(r.nVideoInputChannels, 4);
  EXPECT_EQ(r.nPort, 37777);
  EXPECT_EQ(r.nHttpPort, 80u);
  EXPECT_EQ(r.nRtspPort, 0u);  // a negative number reads 0
  EXPECT_EQ(r.nVendor, 0);
  EXPECT_EQ(r.emHint, 1);
  EXPECT_STREQ(r.szSoftwareVersion, "2.1");
  EXPECT_EQ(r.stuActivationTime.second, 5);
  EXPECT_STREQ(r.szMac, "00:11");
  EXPECT_EQ(r.nHttpsPort, 443);
  ASSERT_EQ(r.nVideoInputNum, 2);
  const QXRemoteDeviceVideoInput& a = r.pstuVideoInputs[0];
  EXPECT_EQ(a.bEnable, 2);
  EXPECT_EQ(a.nServiceType, 1);
  EXPECT_EQ(a.nOptionalMainUrlNum, 8);
  EXPECT_STREQ(a.szOptionalMainUrls[7], "8");
  EXPECT_EQ(a.nOptionalExtraUrlNum, 0);
  const QXRemoteDeviceVideoInput& b = r.pstuVideoInputs[1];
  EXPECT_EQ(b.nServiceType, -1);  // names compare with their case
  EXPECT_EQ(b.nOptionalMainUrlNum, 2);
  EXPECT_STREQ(b.szOptionalMainUrls[0], "");  // not a text
}

TEST(RemoteDeviceInfo, WritesWhatItReads) {
  REMOTE_DEVICE_INFO r;
  ParseRemoteDeviceInfo(J(kDevice), &r);
  r.pstuVideoInputs[0].nServiceType = 7;
  r.emHint = 5;
  const Json::Value v = [&] {
    Json::Value out;
    PackRemoteDeviceInfo(out, &r);
    return out;
  }();
  EXPECT_EQ(Text(v),
            "{\"Address\":\"10.0.0.9\",\"AudioInputChannels\":1,\"Definition\":\"High\",\"DeviceClass\":\"IPC\","
            "\"DeviceType\":\"X1\",\"Enable\":true,\"Hint\":\"Normal\",\"HttpPort\":80,\"MachineAddress\":\"hall\","
            "\"Name\":\"Cam \xE5\xA4\xA7\",\"Password\":\"pw\",\"Port\":37777,\"ProtocolType\":\"Sony\",\"RtspPort\":0,"
            "\"SerialNo\":\"SN1\",\"UserName\":\"admin\",\"Vendor\":\"Private\",\"VendorAbbr\":\"V\","
            "\"VideoInputChannels\":4,\"VideoInputs\":[{\"ControlID\":\"c0\",\"Enable\":false,\"ExtraStreamUrl\":"
            "\"rtsp://e\",\"MainStreamUrl\":\"rtsp://m\",\"Name\":\"in0\",\"OptionalExtraUrls\":null,"
            "\"OptionalMainUrls\":[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\"],\"ServiceType\":\"AUTO\"},"
            "{\"ControlID\":\"\",\"Enable\":false,\"ExtraStreamUrl\":\"\",\"MainStreamUrl\":\"\",\"Name\":\"\","
            "\"OptionalExtraUrls\":null,\"OptionalMainUrls\":[\"\",\"b\"],\"ServiceType\":\"AUTO\"}]}");
  for (const char* inputs : {"", R"(,"VideoInputs":null)", R"(,"VideoInputs":[])", R"(,"VideoInputs":{"a":1})"}) {
    REMOTE_DEVICE_INFO none;
    ParseRemoteDeviceInfo(J(std::string("{\"Name\":\"n\"") + inputs + "}"), &none);
    EXPECT_EQ(none.nVideoInputNum, 0) << inputs;
    EXPECT_EQ(none.pstuVideoInputs, nullptr);
    Json::Value out;
    PackRemoteDeviceInfo(out, &none);
    EXPECT_TRUE(out["VideoInputs"].isNull());
    EXPECT_FALSE(out.isMember("SoftwareVersion") || out.isMember("Mac") || out.isMember("HttpsPort"));
  }
}

TEST(RemoteDeviceInfo, NameTables) {
  EXPECT_STREQ(ServiceTypeName(-1), "AUTO");
  EXPECT_STREQ(ServiceTypeName(2), "MCAST");
  EXPECT_STREQ(ServiceTypeName(7), "AUTO");
  EXPECT_EQ(ServiceTypeFromName("MCAST"), 2);
  EXPECT_EQ(ServiceTypeFromName(nullptr), -1);
  EXPECT_STREQ(HintName(-1), "Normal");
  EXPECT_EQ(HintFromName("alarm"), 0);
  EXPECT_EQ(RemoteVendorName(0), "Private");
  EXPECT_EQ(RemoteVendorName(3), "Sony");
  EXPECT_EQ(RemoteVendorName(250), "");
  EXPECT_EQ(RemoteVendorFromName("sony"), 3);
  EXPECT_EQ(RemoteVendorFromName("nobody"), 0);
  EXPECT_STREQ(DefinitionName(1), "High");
  EXPECT_STREQ(DefinitionName(2), "Standard");
  EXPECT_EQ(DefinitionFromName("high"), 0);
  EXPECT_EQ(ProtocolTypeName(2), "Onvif");
  EXPECT_EQ(ProtocolTypeName(5), "ECloud");
  EXPECT_EQ(ProtocolTypeName(6), "");
  EXPECT_EQ(ProtocolTypeName(-1), "");
  EXPECT_EQ(ProtocolTypeName(100), "Private");
  // Every own type, the last one (5, "ECloud") included, reads back as itself.
  for (int32_t type = 0; type <= 5; ++type) {
    SCOPED_TRACE(type);
    EXPECT_NE(ProtocolTypeName(type), "");
    EXPECT_EQ(ProtocolTypeFromName(ProtocolTypeName(type).c_str()), type);
  }
  EXPECT_EQ(ProtocolTypeFromName("ECloud"), 5);
  EXPECT_NE(ProtocolTypeName(0), ProtocolTypeName(1));
  // Own names compare exactly; in other case a name falls to the vendor table.
  EXPECT_EQ(ProtocolTypeFromName("onvif"), 100 + DeviceProtocolFromName("onvif"));
  EXPECT_EQ(ProtocolTypeFromName("ecloud"), 100);
  EXPECT_EQ(ProtocolTypeFromName("Sony"), 103);
  EXPECT_EQ(ProtocolTypeFromName("nobody"), 100);
}

TEST(RemoteDeviceInfo, CopiesDeeply) {
  REMOTE_DEVICE_INFO one;
  ParseRemoteDeviceInfo(J(R"({"Name":"one","VideoInputs":[{"Name":"x"}]})"), &one);
  REMOTE_DEVICE_INFO three;
  ParseRemoteDeviceInfo(J(R"({"Name":"three","VideoInputs":[{},{},{}]})"), &three);
  QXRemoteDeviceVideoInput* before = three.pstuVideoInputs;
  three.CopyRemoteDeviceInfo(three);
  EXPECT_EQ(three.pstuVideoInputs, before);
  three = one;
  EXPECT_STREQ(three.szName, "one");
  ASSERT_EQ(three.nVideoInputNum, 1);
  EXPECT_NE(three.pstuVideoInputs, one.pstuVideoInputs);
  EXPECT_STREQ(three.pstuVideoInputs[0].szName, "x");
  REMOTE_DEVICE_INFO made(one);
  EXPECT_STREQ(made.pstuVideoInputs[0].szName, "x");
  made.ReleaseRemoteDeviceInfo();
  made.ReleaseRemoteDeviceInfo();  // the pointer is cleared: nothing freed twice
  EXPECT_EQ(made.nVideoInputNum, 0);
}

NET_REMOTE_DEVICE FullDevice() {
  NET_REMOTE_DEVICE d{};
  d.dwSize = sizeof d;
  return d;
}

TEST(NetRemoteDevice, ReadsAndWritesDeviceInfo) {
  std::vector<NET_REMOTE_VIDEO_INPUT> inputs(4);
  NET_REMOTE_DEVICE d = FullDevice();
  d.nMaxVideoInputs = 4;
  d.pstuVideoInputs = inputs.data();
  ParseNetRemoteDevice(J(R"({"Enable":true,"UserName":"administrator01234567","Password":"p",
      "Definition":"high","VideoInputs":[{"Name":"a","Enable":true,"ServiceType":"tcp","Caption":"cap",
      "OptionalMainUrls":[1,2,3,4,5,6,7,8,9,10,11,12],"Encrypt":{"level":"IFrame256","Algorithm":"3DES",
      "Exchange":"PSK","Unvarnished":true,"PSK":"k"}},{},{},{},{},{},{},{},{},{}]})"),
                       &d);
  EXPECT_STREQ(d.szUserNameEx, "administrator01234567");
  EXPECT_STREQ(d.szUserName, "adminis");
  EXPECT_EQ(d.nDefinition, 0);
  EXPECT_EQ(d.nRetVideoInputs, 4);
  EXPECT_EQ(inputs[0].emServiceType, 0);
  EXPECT_EQ(inputs[0].nOptionalMainUrlCount, 8);
  EXPECT_EQ(inputs[0].stuEncrypt.emEncryptLevel, 2);
  EXPECT_EQ(inputs[0].stuEncrypt.emEncryptAlgorithm, 3);
  EXPECT_EQ(inputs[0].stuEncrypt.emKeyExchange, 2);
  EXPECT_EQ(inputs[0].stuEncrypt.bUnvarnished, 1);
  EXPECT_STREQ(inputs[0].stuEncrypt.szPSK, "k");
  EXPECT_EQ(inputs[0].dwSize, 0u);  // left to the caller

  d.nMaxVideoInputs = 0;
  ParseNetRemoteDevice(J(R"({"VideoInputs":[{}]})"), &d);
  EXPECT_EQ(d.nRetVideoInputs, 0);
  d.nMaxVideoInputs = -1;  // no room, whatever the sign
  ParseNetRemoteDevice(J(R"({"VideoInputs":[{}]})"), &d);
  EXPECT_EQ(d.nRetVideoInputs, 0);

  NET_REMOTE_DEVICE w = FullDevice();
  std::strcpy(w.szUserName, "short");
  std::strcpy(w.szPassword, "pw");
  std::strcpy(w.szPasswordEx, "longer-pw");
  std::strcpy(w.szVendorAbbr, "V");
  w.nDefinition = 2;
  w.nRetVideoInputs = 1;
  w.pstuVideoInputs = inputs.data();
  inputs[0].bEnable = 2;
  Json::Value with, without;
  PackNetRemoteDevice(with, &w);
  PackNetRemoteDeviceNoVendor(without, &w);
  EXPECT_EQ(with["UserName"], "short");
  EXPECT_EQ(with["Password"], "longer-pw");
  EXPECT_EQ(with["Definition"], "Standard");
  EXPECT_EQ(with["VendorAbbr"], "V");
  EXPECT_FALSE(without.isMember("VendorAbbr"));
  EXPECT_EQ(Text(with["VideoInputs"]),
            "[{\"ControlID\":\"\",\"Enable\":false,\"ExtraStreamUrl\":\"\",\"MainStreamUrl\":\"\",\"Name\":\"a\"}]");
  EXPECT_FALSE(with.isMember("SoftwareVersion") || with.isMember("ActivationTime"));
  w.nRetVideoInputs = 0;
  Json::Value none;
  PackNetRemoteDevice(none, &w);
  EXPECT_FALSE(none.isMember("VideoInputs"));
}

// A member that is absent gives 0, never what the caller's record held.
TEST(NetRemoteDevice, AbsentActivationTimeReadsZero)
{
    NET_REMOTE_DEVICE d = FullDevice();
    d.stuActivationTime = {2019, 8, 7, 6, 5, 4};
    ParseNetRemoteDevice(J(R"({"ActivationTime":"2024-01-02 03:04:05"})"), &d);
    EXPECT_EQ(d.stuActivationTime.year, 2024);
    EXPECT_EQ(d.stuActivationTime.second, 5);
    for (const char* reply : {R"({"Name":"n"})", R"({"ActivationTime":null})", R"({"ActivationTime":7})"}) {
        d.stuActivationTime = {2019, 8, 7, 6, 5, 4};
        ParseNetRemoteDevice(J(reply), &d);
        const DateTime zero{};
        EXPECT_EQ(std::memcmp(&d.stuActivationTime, &zero, sizeof zero), 0) << reply;
    }
}

TEST(NetRemoteDevice, VersionedCopyTakesWhatBothReach) {
  NET_REMOTE_DEVICE s = FullDevice();
  std::memset(s.szPasswordEx, 'p', sizeof s.szPasswordEx);  // unterminated source text
  std::strcpy(s.szVendorAbbr, "vendor");
  s.nHttpsPort = 443;
  s.bEnable = 1;
  NET_REMOTE_DEVICE d = FullDevice();
  d.dwSize = offsetof(NET_REMOTE_DEVICE, szVendorAbbr);  // an older caller: up to szPasswordEx
  std::strcpy(d.szVendorAbbr, "mine");
  SizedCopyNetRemoteDevice(&s, &d);
  EXPECT_EQ(d.bEnable, 1);
  EXPECT_EQ(std::string(d.szPasswordEx), std::string(31, 'p'));
  EXPECT_STREQ(d.szVendorAbbr, "mine");
  EXPECT_EQ(d.nHttpsPort, 0);
  NET_REMOTE_DEVICE base = FullDevice();
  SizedCopyNetRemoteDeviceBase(&s, &base);
  EXPECT_STREQ(base.szVendorAbbr, "");
  NET_REMOTE_DEVICE full = FullDevice();
  SizedCopyNetRemoteDevice(&s, &full);
  EXPECT_EQ(full.nHttpsPort, 443);
  NET_REMOTE_DEVICE zero{};
  zero.dwSize = 0;
  SizedCopyNetRemoteDevice(&s, &zero);
  EXPECT_EQ(zero.bEnable, 0);
  SizedCopyNetRemoteDevice(nullptr, &full);
}

TEST(NetRemoteDevice, ConvertsBothWays) {
  REMOTE_DEVICE_INFO info;
  ParseRemoteDeviceInfo(J(R"({"Name":"n","UserName":"administrator-long","SerialNo":"S",
      "VideoInputs":[{"Name":"a","ServiceType":"AUTO","OptionalMainUrls":["u"]},{"Name":"b","ServiceType":"MCAST"},
      {"Name":"c"}]})"),
                        &info);
  // The caller's entries are of an older, shorter version: the stride follows it.
  constexpr uint32_t kOld = offsetof(NET_REMOTE_VIDEO_INPUT, szCaption);
  std::vector<unsigned char> area(kOld * 2, 0);
  for (int i = 0; i < 2; ++i) std::memcpy(area.data() + i * kOld, &kOld, 4);
  NET_REMOTE_DEVICE d = FullDevice();
  d.nMaxVideoInputs = 2;
  d.pstuVideoInputs = reinterpret_cast<NET_REMOTE_VIDEO_INPUT*>(area.data());
  ConvertInfoToRemoteDevice(&info, &d);
  EXPECT_STREQ(d.szUserName, "adminis");
  EXPECT_STREQ(d.szUserNameEx, "administrator-long");
  EXPECT_EQ(d.nRetVideoInputs, 2);
  const auto* second = reinterpret_cast<const NET_REMOTE_VIDEO_INPUT*>(area.data() + kOld);
  EXPECT_STREQ(second->szName, "b");

  REMOTE_DEVICE_INFO back;
  d.nRetVideoInputs = 0;  // then the capacity counts
  ConvertRemoteDeviceToInfo(&d, &back);
  EXPECT_STREQ(back.szUserName, "administrator-long");
  ASSERT_EQ(back.nVideoInputNum, 2);
  EXPECT_STREQ(back.pstuVideoInputs[0].szOptionalMainUrls[0], "u");
  EXPECT_EQ(back.pstuVideoInputs[0].nServiceType, 0);  // not carried back

  REMOTE_DEVICE_INFO noArray;
  noArray.nVideoInputNum = 3;  // a count without an array converts as none
  d.nRetVideoInputs = 9;
  ConvertInfoToRemoteDevice(&noArray, &d);
  EXPECT_EQ(d.nRetVideoInputs, 0);
  noArray.nVideoInputNum = 0;
}

TEST(NetRemoteDevice, VideoInputCopyClearsTextAreas) {
  NET_REMOTE_VIDEO_INPUT s{}, d{};
  s.dwSize = d.dwSize = sizeof s;
  std::strcpy(s.szOptionalMainUrls[1], "one");
  std::strcpy(d.szOptionalMainUrls[5], "stale");
  s.stuEncrypt.emKeyExchange = 4;
  SizedCopyRemoteVideoInput(&s, &d);
  EXPECT_STREQ(d.szOptionalMainUrls[1], "one");
  EXPECT_STREQ(d.szOptionalMainUrls[5], "");
  EXPECT_EQ(d.stuEncrypt.emKeyExchange, 4);
  d.dwSize = offsetof(NET_REMOTE_VIDEO_INPUT, stuEncrypt);
  s.stuEncrypt.emKeyExchange = 1;
  SizedCopyRemoteVideoInput(&s, &d);
  EXPECT_EQ(d.stuEncrypt.emKeyExchange, 4);
}

// The engine under the catalogue's versioned copies, on a small record: an
// older caller's shorter inner record moves what follows it, and nothing is
// written beyond what the destination reaches.
struct Inner {
  uint32_t dwSize;
  int32_t a, b;
};
struct Outer {
  uint32_t dwSize;
  Inner inner;
  int32_t tail;
};
const tamblix::req::VMember kInnerMembers[] = {V_INT(Inner, a), V_INT(Inner, b)};
const tamblix::req::VLayout kInnerLayout = VLAYOUT(Inner, kInnerMembers);
const tamblix::req::VMember kOuterMembers[] = {V_NESTED(Outer, inner, kInnerLayout), V_INT(Outer, tail)};
const tamblix::req::VLayout kOuterLayout = VLAYOUT(Outer, kOuterMembers);

TEST(VersionedCopy, InnerRecordsShiftWhatFollows) {
  // Old layout: dwSize 16, inner {dwSize 8, a}, tail at byte 12.
  const uint32_t old[] = {16, 8, 5, 9};
  Outer full{sizeof(Outer), {sizeof(Inner), 0, 77}, 0};
  tamblix::req::VersionedCopy(kOuterLayout, old, &full);
  EXPECT_EQ(full.inner.a, 5);
  EXPECT_EQ(full.inner.b, 77);  // the old inner record does not reach it
  EXPECT_EQ(full.tail, 9);      // read behind the shorter inner record
  EXPECT_EQ(full.dwSize, sizeof(Outer));

  const Outer source{sizeof(Outer), {sizeof(Inner), 1, 2}, 3};
  uint32_t back[] = {16, 8, 0, 0, 0xABCD};  // the last word lies beyond the record
  tamblix::req::VersionedCopy(kOuterLayout, &source, back);
  EXPECT_EQ(back[2], 1u);
  EXPECT_EQ(back[3], 3u);  // the tail where the old layout keeps it
  EXPECT_EQ(back[4], 0xABCDu);

  uint32_t small[] = {8, 12, 0xABCD, 0xABCD, 0xABCD};  // too short for the inner record
  tamblix::req::VersionedCopy(kOuterLayout, &source, small);
  EXPECT_EQ(small[2], 0xABCDu);
  EXPECT_EQ(small[3], 0xABCDu);
  EXPECT_EQ(small[4], 0xABCDu);
}

}  // namespace
