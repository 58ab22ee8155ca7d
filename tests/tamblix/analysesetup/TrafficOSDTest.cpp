// Snapshot overlay settings: enum texts, kept fields, clamped lists and the
// separator's asymmetric forms.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;

namespace {
// Checks the overlay settings by calling the parse and pack functions directly on JSON values,
// without a reply around them. Packed() starts from an empty object and requires packing to
// succeed, so each test parses into a record, packs it and compares. Parsing updates the record it
// is given, which is why the first test can preset fields and reuse one record for a second parse.
Json::Value Packed(const TrafficOSDInfo& info) {
  Json::Value v(Json::objectValue);
  EXPECT_TRUE(PackTrafficOSD(&info, v));
  return v;
}
}  // namespace

TEST(AnalyseTrafficOSD, EnumsAndKeptFields) {
  auto info = std::make_unique<TrafficOSDInfo>();
  *info = {};
  // Neither the height nor the order is in the first reply, so both preset values must come
  // through parsing and appear in the packed text.
  info->nBlackHeight = 7;
  std::strcpy(info->szOrder, "kept");
  ASSERT_TRUE(ParseTrafficOSD(ToJson(R"({"OSDBlackRegion":{"OSDPosition":"bottom"},"OSDContentScheme":"mask",)"
                                     R"("RedLightTimeDisplay":"ALL","OSDAttrScheme":"Every Item",)"
                                     R"("OSDWholeAttr":{"NewLine":true,"Position":[1,2,3,4]}})"),
                              info.get()));
  EXPECT_EQ(info->nBlackHeight, 7);  // absent: kept
  EXPECT_STREQ(info->szOrder, "kept");
  EXPECT_EQ(info->emBlackPosition, 2);
  EXPECT_EQ(info->emAttrScheme, 2);
  EXPECT_EQ(info->bNewLine, 0);  // attributes only for "Whole"
  EXPECT_EQ(info->emContentScheme, 1);
  EXPECT_EQ(info->emRedLightTimeDisplay, 2);
  Json::Value out = Packed(*info);
  EXPECT_TRUE(SameJson(out, ToJson(R"({"OSDBlackRegion":{"Height":7,"OSDPosition":"BOTTOM"},)"
                                   R"("OSDAttrScheme":"Every Item","OSDContentScheme":"Mask",)"
                                   R"("RedLightTimeDisplay":"All","Seperater":"","OSDOrder":"kept"})")))
      << JsonWriteText(out);

  // Parses into the same record to show that a bad value differs from an absent one: "x" resets
  // emContentScheme from 1 to 0, and a number as "OSDPosition" resets emBlackPosition from 2 to 0.
  ASSERT_TRUE(ParseTrafficOSD(ToJson(R"({"OSDAttrScheme":"whole","OSDWholeAttr":{"NewLine":1,"LoneVehicle":"true",)"
                                     R"("PositionAsBlackRegion":true,"Position":[1,2,3,4]},"OSDContentScheme":"x",)"
                                     R"("OSDBlackRegion":{"OSDPosition":3}})"),
                              info.get()));
  EXPECT_EQ(info->emAttrScheme, 1);
  EXPECT_EQ(info->emContentScheme, 0);
  EXPECT_EQ(info->emBlackPosition, 0);
  EXPECT_EQ(info->stuPosition.v[3], 4);
  info->bNewLine = 5;  // written as stored
  out = Packed(*info);
  // The text "true" was read as 1 and LoneVehicle goes out as that number, while
  // PositionAsBlackRegion goes out as a boolean.
  EXPECT_TRUE(SameJson(out["OSDWholeAttr"],
                       ToJson(R"({"PositionAsBlackRegion":true,"NewLine":5,"LoneVehicle":1,"Position":[1,2,3,4]})")))
      << JsonWriteText(out);
  // A scheme of 0 has no text, so the member is omitted.
  EXPECT_FALSE(out.isMember("OSDContentScheme"));
  EXPECT_FALSE(ParseTrafficOSD(Json::Value(), nullptr));
  EXPECT_FALSE(PackTrafficOSD(nullptr, out));
}

TEST(AnalyseTrafficOSD, ListsTextsAndSeparator) {
  auto info = std::make_unique<TrafficOSDInfo>();
  *info = {};
  Json::Value reply(Json::objectValue);
  // Ten items of twelve elements exceed the 8 by 8 arrays. NameType encodes the position, so 707
  // below is item 7, element 7.
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 12; ++j) {
      Json::Value& e = reply["OSDCustomizeSort"][i]["Element"][j];
      e["NameType"] = i * 100 + j;
      e["Name"] = std::string(300, 'n');
      e["Prefix"] = "pre";
    }
  reply["OSDCustomizeSort"][1] = Json::Value(Json::objectValue);  // no "Element": count stays 0
  // The separator arrives as character code 45 and is packed as the one-character string "-".
  reply["Seperater"] = 45;
  reply["OSDCustom"]["General"] = ToJson("[true,0,1]");
  reply["OSDOrder"] = "a,b";
  ASSERT_TRUE(ParseTrafficOSD(reply, info.get()));
  EXPECT_EQ(info->nSortItemCount, 8);
  EXPECT_EQ(info->stuSortItems[0].nElementCount, 8);
  EXPECT_EQ(info->stuSortItems[1].nElementCount, 0);
  EXPECT_EQ(info->stuSortItems[7].stuElements[7].nNameType, 707);
  EXPECT_EQ(std::string(info->stuSortItems[0].stuElements[0].szName), std::string(255, 'n'));
  EXPECT_EQ(info->cSeperater, 45);
  EXPECT_EQ(info->nGeneralCount, 3);
  // The weights 1, 2 and 4 tell the flags apart: 5 means the first and third are set and the
  // second is clear.
  EXPECT_EQ(info->bGeneral[0] + info->bGeneral[1] * 2 + info->bGeneral[2] * 4, 5);

  Json::Value out = Packed(*info);
  EXPECT_EQ(out["Seperater"], "-");
  EXPECT_TRUE(SameJson(out["OSDCustom"]["General"], ToJson("[true,false,true]")));
  EXPECT_EQ(out["OSDCustomizeSort"].size(), 8u);
  // An item without elements packs as null in its own place, so the items after it keep their
  // index.
  EXPECT_TRUE(out["OSDCustomizeSort"][1].isNull());
  EXPECT_EQ(out["OSDCustomizeSort"][0]["Element"][3]["Prefix"], "pre");
  EXPECT_EQ(out["OSDOrder"], "a,b");

  // Wild counts from a caller never reach past the arrays.
  info->nSortItemCount = 1000;
  // A negative element count is treated as empty and gives null, while 99 is cut to the eight
  // elements that exist.
  info->stuSortItems[2].nElementCount = -3;
  info->stuSortItems[3].nElementCount = 99;
  info->nGeneralCount = 50;
  out = Packed(*info);
  EXPECT_EQ(out["OSDCustomizeSort"].size(), 8u);
  EXPECT_TRUE(out["OSDCustomizeSort"][2].isNull());
  EXPECT_EQ(out["OSDCustomizeSort"][3]["Element"].size(), 8u);
  EXPECT_EQ(out["OSDCustom"]["General"].size(), 8u);
  // With no flags left, the enclosing "OSDCustom" object disappears too, not just its list.
  info->nGeneralCount = 0;
  EXPECT_FALSE(Packed(*info).isMember("OSDCustom"));
}
