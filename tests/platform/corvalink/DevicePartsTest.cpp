// Parts of a virtual device that most devices never set are made on their
// first write: until then they read as their defaults, and copies of a device
// carry the parts written, each its own.
#include "corvalink/VirtualDevice.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <string>
#include <vector>

using corvalink::MadeOnWrite;
using corvalink::VirtualDevice;

namespace {

void ExpectDefaults(const VirtualDevice& d) {
  EXPECT_EQ(d.maintain->rebootMs, 3000);
  EXPECT_EQ(d.maintain->videoStandards, 3);
  EXPECT_EQ(d.maintain->restoreCount, 0);
  EXPECT_EQ(d.web->httpsPort, 443);
  EXPECT_EQ(d.pwdReset->minLength, 8);
  EXPECT_EQ(d.pwdReset->maxLength, 32);
  EXPECT_EQ(d.pwdReset->charKinds, "Number Lower Upper Symbol");
  EXPECT_TRUE(d.pwdReset->phone.empty());
  EXPECT_EQ(d.session->doors, 0);
  EXPECT_TRUE(d.methods->empty());
  EXPECT_TRUE(d.commandRecords->empty());
  EXPECT_TRUE(d.upgradeFaults->isNull());
  EXPECT_TRUE(d.cert->received.empty());
}

void Write(VirtualDevice& d, int n) {
  d.maintain.Edit().rebootMs = n;
  d.web.Edit().httpsPort = n + 1;
  d.pwdReset.Edit().charKinds = "Number" + std::to_string(n);
  d.session.Edit().doors = n + 2;
  d.methods.Edit()["m"] = n;
  d.commandRecords.Edit()["1"] = {1, 2, 3, static_cast<uint8_t>(n)};
  d.upgradeFaults.Set(Json::Value(n));
  d.cert.Edit().received = {{0, "crl" + std::to_string(n), "u"}};
}

void ExpectWritten(const VirtualDevice& d, int n) {
  EXPECT_EQ(d.maintain->rebootMs, n);
  EXPECT_EQ(d.maintain->videoStandards, 3); // members not written keep their defaults
  EXPECT_EQ(d.web->httpsPort, n + 1);
  EXPECT_EQ(d.pwdReset->charKinds, "Number" + std::to_string(n));
  EXPECT_EQ(d.pwdReset->minLength, 8);
  EXPECT_EQ(d.session->doors, n + 2);
  ASSERT_EQ(d.methods->count("m"), 1u);
  EXPECT_EQ(d.methods->at("m").asInt(), n);
  ASSERT_EQ(d.commandRecords->count("1"), 1u);
  EXPECT_EQ(d.commandRecords->at("1").back(), n);
  EXPECT_EQ(d.upgradeFaults->asInt(), n);
  ASSERT_EQ(d.cert->received.size(), 1u);
  EXPECT_EQ(d.cert->received[0].data, "crl" + std::to_string(n));
}

} // namespace

TEST(DevicePartsTest, UnwrittenPartsReadTheirDefaultsAndWritesStayWithTheirDevice) {
  VirtualDevice written, other;
  const VirtualDevice untouched;
  ExpectDefaults(written);
  EXPECT_FALSE(written.maintain.Made());
  EXPECT_FALSE(written.session.Made());

  Write(written, 7);
  ExpectWritten(written, 7);
  EXPECT_TRUE(written.maintain.Made());
  // Reading another device's parts, before and after a write, sees the defaults.
  ExpectDefaults(other);
  ExpectDefaults(untouched);
  EXPECT_FALSE(other.maintain.Made());

  // A second write changes the part made by the first.
  written.maintain.Edit().videoStandards = 1;
  EXPECT_EQ(written.maintain->videoStandards, 1);
  EXPECT_EQ(written.maintain->rebootMs, 7);
  ExpectDefaults(other);
}

TEST(DevicePartsTest, CopiesKeepWrittenPartsAndGoTheirOwnWay) {
  struct Case {
    const char* name;
    std::function<VirtualDevice(const VirtualDevice&)> copy;
  };
  const std::vector<Case> cases = {
      {"copy made", [](const VirtualDevice& d) { return VirtualDevice(d); }},
      {"assigned over a device with defaults",
       [](const VirtualDevice& d) {
         VirtualDevice to;
         to = d;
         return to;
       }},
      {"assigned over a device with other parts written",
       [](const VirtualDevice& d) {
         VirtualDevice to;
         Write(to, 99);
         to = d;
         return to;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualDevice from;
    Write(from, 5);
    VirtualDevice copy = c.copy(from);
    ExpectWritten(copy, 5);
    // Each goes its own way after the copy.
    Write(copy, 6);
    ExpectWritten(from, 5);
    Write(from, 8);
    ExpectWritten(copy, 6);

    // A device with nothing written, copied over one with parts written, leaves defaults.
    const VirtualDevice plain;
    VirtualDevice back = c.copy(plain);
    ExpectDefaults(back);
    EXPECT_FALSE(back.maintain.Made());
    Write(back, 3);
    ExpectDefaults(plain);
  }

  // A part assigned to itself keeps its value.
  MadeOnWrite<std::vector<int>> self;
  self.Edit() = {1, 2};
  auto& alias = self;
  self = alias;
  EXPECT_EQ(*self, (std::vector<int>{1, 2}));
  // A moved-to part keeps the value.
  MadeOnWrite<std::vector<int>> moved(std::move(self));
  EXPECT_EQ(*moved, (std::vector<int>{1, 2}));
}
