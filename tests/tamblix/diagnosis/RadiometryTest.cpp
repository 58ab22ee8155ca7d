// The radiometry service's heat-map and thermal Y-image requests.
#include <gtest/gtest.h>

#include <vector>

#include "ConverterKit.h"
#include "protocol/RadiometryRequests.h"

using namespace tamblixtest;

namespace {

// A reply header, its zero byte, the data and one closing byte.
std::vector<char> HeatReply(const std::string& header, const std::string& data) {
  std::vector<char> r(header.begin(), header.end());
  // The zero byte ends the JSON header as a C string, and the binary data starts right behind it.
  // With 1000 data bytes the reply is therefore the header length plus 1002 bytes.
  r.push_back('\0');
  r.insert(r.end(), data.begin(), data.end());
  r.push_back('\0');
  return r;
}

TEST(Radiometry, HeatMapBytesBehindTheHeader) {
  std::vector<char> buffer(1000, 'x');
  CReqGetHeatMapsDirectly request;
  // 999 is the room declared for the data, one byte less than the Length of 1000 in the header
  // below. The vector itself holds 1000 bytes, so the refusal comes from the declared number.
  request.SetRequestInfo({7, 8, 0}, {0, 3}, {0, {}, 999, buffer.data(), 0});
  int length = 0;
  // The caller owns the text that Serialize returns, and unique_ptr<char[]> releases it with
  // delete[].
  std::unique_ptr<char[]> text(request.Serialize(&length));
  Json::Value v = ParseJson(text.get());
  EXPECT_EQ(v["method"], "RadiometryManager.getHeatMapsDirectly");
  EXPECT_EQ(v["params"]["channel"], 3);
  EXPECT_FALSE(v.isMember("object"));

  const std::string header = R"({"result":true,"params":{"dataInfo":{"Height":2,"Width":500,"Length":1000,
      "Time":"2024-01-02 03:04:05","sensorType":"T1","Unzip":{"ParamR":1}}}})";
  std::vector<char> reply = HeatReply(header, std::string(1000, 'd'));
  EXPECT_EQ(request.Deserialize(reply.data(), static_cast<int>(reply.size())), static_cast<int>(TAMBLIX_ERROR_NULL_POINTER));
  // The refused call still reports the size needed, so a caller can learn it and try again with a
  // larger buffer.
  EXPECT_EQ(request.Output().nRetLength, 1000);
  EXPECT_EQ(buffer[0], 'x');  // nothing copied

  // Room for exactly 1000 bytes is enough; the data needs no extra byte for a terminator.
  request.SetRequestInfo({7, 8, 0}, {0, 3}, {0, {}, 1000, buffer.data(), 0});
  ASSERT_EQ(request.Deserialize(reply.data(), static_cast<int>(reply.size())), 0);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(1000, 'd'));
  EXPECT_EQ(request.Output().stuInfo.stuTime.second, 5);
  EXPECT_STREQ(request.Output().stuInfo.szSensorType, "T1");
  // A reply that announces more than it carries is refused.
  std::vector<char> shortReply = HeatReply(header, std::string(10, 'd'));
  // The header still announces 1000 bytes, but ten data bytes and the closing one follow it.
  EXPECT_EQ(request.Deserialize(shortReply.data(), static_cast<int>(shortReply.size())), static_cast<int>(TAMBLIX_ERROR_DATA));
  std::vector<char> failed = HeatReply(R"({"result":false})", "");
  EXPECT_EQ(request.Deserialize(failed.data(), static_cast<int>(failed.size())), static_cast<int>(TAMBLIX_ERROR_DATA));
}

TEST(Radiometry, ThermalYImage) {
  ReqGetRadiometryYImage request;
  const char* reply = R"({"result":true,"params":{"metadata":{"Width":640,"Height":512,"Length":327680,"PTS":12.5}}})";
  EXPECT_EQ(request.Deserialize(reply, 0), static_cast<int>(TAMBLIX_ERROR_DATA));  // no record yet
  ThermalYImageInfo info{};
  request.SetRequestInfo({1, 2, 3}, &info);
  request.SetChannel(1);
  std::unique_ptr<char[]> text(request.Serialize(nullptr));
  EXPECT_EQ(ParseJson(text.get())["params"]["info"]["Channel"], 1);
  // The length passed is 0 and the reply is still read, so this request does not depend on it,
  // unlike the heat-map one.
  ASSERT_EQ(request.Deserialize(reply, 0), 0);
  EXPECT_EQ(info.nWidth, 640u);
  EXPECT_EQ(info.dbPTS, 12.5);
  // The number 1 does not count as a true result here.
  EXPECT_EQ(request.Deserialize(R"({"result":1,"params":{}})", 0), static_cast<int>(TAMBLIX_ERROR_DATA));
  // Clearing the record removes the 640 from the good reply, so the 5 below can only come from the
  // failed one.
  info = {};
  EXPECT_NE(request.Deserialize(R"({"result":false,"params":{"metadata":{"Width":5}}})", 0), 0);
  EXPECT_EQ(info.nWidth, 5u);  // stored all the same
}

}  // namespace
