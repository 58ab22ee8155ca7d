// Water, apron and hazard records; X-ray, shelf, animal, shop-front and
// breeding records; workplace attire; people and scene behaviour; region
// behaviour and board writing; electric facilities. Pointer-free records by
// offset, the others by field.
#include <gtest/gtest.h>

#include <string>

#include "AnalysisEventTestKit.h"
#include "protocol/events/AttireEvents.h"
#include "protocol/events/ElectricFacilityEvents.h"
#include "protocol/events/InspectionRetailEvents.h"
#include "protocol/events/PeopleSceneEvents.h"
#include "protocol/events/RegionBehaviourEvents.h"
#include "protocol/events/WaterHazardEvents.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Parsed;
using evtest::TextAt;
using evtest::ZeroAt;

// The element is JSON text, so a string element needs its own quotes inside the raw literal.
// Starting from an array value makes n = 0 give an empty array rather than null.
Json::Value Repeat(const std::string& element, int n) {
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < n; ++i) list.append(J(element));
  return list;
}

// "Center" has a single member on purpose: the high-toss check relies on it being rejected as a
// point.
Json::Value WithObjects(int n) {
  Json::Value data(Json::objectValue);
  data["Objects"] = Repeat(R"({"ObjectID":1,"Action":"Merge","Center":[4],"Image":{"FilePath":"/o.jpg"}})", n);
  return data;
}

// Water, apron and hazard.

TEST(WaterHazardObjects, EachListCutToItsArray) {
  // 250 objects exceed each limit tested below, so every count shows the capacity of that record's
  // array and not the number sent.
  Json::Value data = WithObjects(250);
  Parsed<DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO> spilled("SpilledMaterialDetection", data);
  EXPECT_EQ(spilled->nObjectNum, 100);
  // The last kept element also carries its own size, so the size is set for each element and not
  // just for the first.
  EXPECT_EQ(spilled->stuObjects[99].dwSize, static_cast<int32_t>(sizeof(EventObjectSized)));
  Parsed<DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO> floating("FloatingObjectDetection", data);
  EXPECT_EQ(floating->nObjectNum, 200);
  Parsed<DEV_EVENT_SHIP_DETECTION_INFO> ship("ShipDetection", data);
  EXPECT_EQ(ship->nObjectNum, 200);
  Parsed<DEV_EVENT_FIRE_LINE_DETECTION_INFO> fireLine("FireLineDetection", data);
  EXPECT_EQ(fireLine->nObjectNum, 32);
  Parsed<DEV_EVENT_HIGH_TOSS_DETECTION_INFO> toss("HighTossDetection", data);
  // Objects start at 192 and their count sits behind them: 50 elements of 2080 bytes take 104000
  // bytes, which ends at 104192.
  EXPECT_EQ(At<int32_t>(toss.get(), 104192), 50);
  EXPECT_EQ(At<int32_t>(toss.get(), 192 + 4), 7);   // "Merge"
  EXPECT_TRUE(ZeroAt(toss.get(), 192 + 32, 4));      // a one-member centre
}

TEST(SpilledMaterial, PackedLinesDirectionGroupAndFrameValues) {
  // The inputs are held in a named variable because the parser also writes to the caller's group,
  // and the last check reads it back.
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO> r("SpilledMaterialDetection", J(R"({"DetectLine":[[1,2],[3],[5,6]],
      "Track":[[7,8]],"Direction":"RightToLeft","Class":"Highway","PresetID":4,"CountInGroup":3})"), in);
  // The one-member point is skipped and the next one moves up, so [5,6] is found in slot 1 and the
  // count matches the filled slots.
  EXPECT_EQ(r->nDetectLineNum, 2);
  EXPECT_EQ(r->stuDetectLine[1].x, 5);
  // A single point counts as a track here, unlike in the move record, which needs two.
  EXPECT_EQ(r->nTrackNum, 1);
  EXPECT_EQ(r->emDirection, 2);
  EXPECT_EQ(r->emClass, 24);
  // The repeat value is kept whole in this record; elsewhere only its low byte, 5, is stored.
  EXPECT_EQ(r->nRepeat, 0x105);
  EXPECT_EQ(r->dwSnapFlags, 0x11u);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 3);
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 0u);  // read always: absent is 0
  EXPECT_EQ(in.group.nGroupID, 0u);
}

TEST(FloatingAndShip, RegionByElementMaskTracksAndTheAlwaysParsedObject) {
  Parsed<DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO> floating("FloatingObjectDetection", J(R"({"DetectRegion":[[1,2],[3]],
      "ExistFloatingObject":true,"EventType":"Alarm","CurrentRatio":0.5,"Mask":{"ColNum":4,"Length":9},
      "OriginalImage":{"Offset":3}})"));
  // This region is read element by element: the short point [3] still takes a slot and is counted,
  // with x = 3 and y left at 0.
  EXPECT_EQ(floating->nDetectRegionNum, 2);
  EXPECT_EQ(floating->stuDetectRegion[1].x, 3);
  EXPECT_EQ(floating->stuDetectRegion[1].y, 0);
  EXPECT_EQ(floating->bExistFloatingObject, 1);
  EXPECT_EQ(floating->emEventType, 2);
  EXPECT_FLOAT_EQ(floating->fCurrentRatio, 0.5f);
  EXPECT_EQ(floating->nMaskColNum, 4u);
  EXPECT_EQ(floating->nMaskLength, 9u);
  EXPECT_EQ(floating->stuOriginalImage.stuImage.offset, 3u);
  EXPECT_EQ(floating->nAction, 0);  // the frame's

  // "Track" and "Tracks" are separate members with separate counts: 2 points in the first, and 201
  // tracks cut to 200 in the second.
  Json::Value data = J(R"({"Direction":"Leave","Action":"Cross","Track":[[1,2],[2,3]],"ExistShip":1})");
  data["Tracks"] = Repeat("[[1,2],[3,4],[5,6]]", 201);
  Parsed<DEV_EVENT_SHIP_DETECTION_INFO> ship("ShipDetection", data);
  EXPECT_EQ(ship->emDirection, 2);
  EXPECT_EQ(ship->emShipAction, 2);
  EXPECT_EQ(ship->nTrackNum, 2);
  EXPECT_EQ(ship->nTracksNum, 200);
  EXPECT_EQ(ship->stuTracks[199].nPointNum, 3);
  EXPECT_EQ(ship->stuTracks[199].stuPoints[2].y, 6);
  // The number 1 is accepted as true.
  EXPECT_EQ(ship->bExistShip, 1);
  // The payload has no "Object", and the record's object reads as zero.
  EXPECT_EQ(ship->stuObject.objectId, 0);
}

TEST(AirplaneAndWaterLevel, ByOffset) {
  Parsed<DEV_EVENT_AIRPLANE_DETECT_INFO> plane("AirplaneDetect", J(R"({"GuideLine":[[1,2],[3,4],[5,6]],
      "StopLine":[[[1,2],[2,3],[3,4]],[[4,5]]],"AirPlaneID":12,"Rect":[1,2,3,4],"AirPlaneState":"ChockOn"})"));
  const void* p = plane.get();
  EXPECT_EQ(At<int32_t>(p, 4), 0);
  // The guide line has room for two points of 4 bytes, 360 to 368, where the stop lines begin. The
  // third point must be dropped or it would overwrite the first stop line.
  EXPECT_EQ(At<int16_t>(p, 360 + 4), 3);
  // Each stop line takes 8 bytes, so the second starts at 368 + 8. Its first x is 4, which shows
  // that the third point of the first line, [3,4], did not spill over.
  EXPECT_EQ(At<int16_t>(p, 368 + 8 + 0), 4);
  EXPECT_EQ(At<int32_t>(p, 448), 2);
  EXPECT_EQ(At<int32_t>(p, 452), 12);
  EXPECT_EQ(At<int32_t>(p, 464 + 12), 4);
  EXPECT_EQ(At<int32_t>(p, 480), 3);

  Parsed<DEV_EVENT_WATER_LEVEL_DETECTION_INFO> level("WaterLevelDetection", J(R"({"PresetName":"weir",
      "ObjectUUID":"obj-1","EventType":"Real","Status":2,"WaterRuler":{"RulerColor":"Green","RulerNum":"R-7",
      "WaterLevel":1.25},"Manual":true,"SceneImage":{"Offset":5}})"));
  // The pointer is reused for the second record; the offsets from here on belong to the
  // water-level layout.
  p = level.get();
  EXPECT_EQ(TextAt(p, 360, 64), "weir");
  EXPECT_EQ(TextAt(p, 424, 48), "obj-1");
  EXPECT_EQ(At<int32_t>(p, 472), 1);
  EXPECT_EQ(At<int32_t>(p, 476), 2);
  EXPECT_EQ(At<int32_t>(p, 480), 0);  // "Green" is no ruler colour: "Other"
  EXPECT_EQ(TextAt(p, 484, 128), "R-7");
  EXPECT_FLOAT_EQ(At<float>(p, 612), 1.25f);
  EXPECT_EQ(At<uint32_t>(p, 1192), 5u);
  EXPECT_EQ(At<int32_t>(p, 1256), 1);
}

TEST(FireLineDistressToss, HeadersAndRegions) {
  Parsed<DEV_EVENT_FIRE_LINE_DETECTION_INFO> fireLine("FireLineDetection", J(R"({"Name":"line","Class":7,
      "Sequence":3,"RuleID":4})"));
  EXPECT_STREQ(fireLine->szName, "line");
  EXPECT_EQ(fireLine->emClass, 0);  // only a text
  EXPECT_EQ(fireLine->nRuleID, 4u);
  EXPECT_EQ(fireLine->stuSceneImage.stuImage.indexInData, 0u);  // absent: untouched

  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_DISTRESS_DETECTION_INFO> distress("DistressDetection", J(R"({"Class":"WaterMonitor",
      "DetectRegion":[[1,2],null,[5,6]],"PresetID":9})"), in);
  EXPECT_EQ(distress->emClass, 46);
  EXPECT_EQ(distress->stuGroupInfo.nGroupID, 900u);  // the reply's group, copied
  // The null point is skipped and [5,6] moves up to slot 1, so this region is packed.
  EXPECT_EQ(distress->nDetectRegionNum, 2);
  EXPECT_EQ(distress->stuDetectRegion[1].x, 5);
  // A missing record is refused before the other arguments are needed, since all of them are null
  // as well.
  EXPECT_FALSE(ParseDistressDetectionInfo(J("{}"), nullptr, nullptr, nullptr, nullptr, nullptr));

  Parsed<DEV_EVENT_HIGH_TOSS_DETECTION_INFO> toss("HighTossDetection", J(R"({"DetectRegion":[[1,2],[3]],
      "GroupID":5,"IndexInGroup":2,"CountInGroup":3,"IsGlobalScene":true,"Mark":4,"ImageInfo":{"Width":9},
      "Objects":[{"ObjectType":"Package","Center":[8,9],"StartPoint":{"BoxInfo":"box","Point":[1,2]}}]})"));
  const void* p = toss.get();
  // Fields behind the object array have offsets above 104192; those written as 192 plus an offset
  // belong to the first object.
  EXPECT_EQ(At<int32_t>(p, 104196), 1);
  EXPECT_EQ(At<int32_t>(p, 104284), 5);
  EXPECT_EQ(At<int32_t>(p, 104288), 2);
  EXPECT_EQ(At<int32_t>(p, 104292), 3);
  EXPECT_EQ(At<uint32_t>(p, 104296 + 8), 9u);
  EXPECT_EQ(At<int32_t>(p, 104824), 1);
  EXPECT_EQ(At<int32_t>(p, 192 + 28), 13);
  // The centre is two 16-bit values at +32 and +34, so +34 holds the 9 of [8,9].
  EXPECT_EQ(At<int16_t>(p, 192 + 34), 9);
  // The start point begins at +564 within the object, and its text 16 bytes further on.
  EXPECT_EQ(TextAt(p, 192 + 564 + 16, 64), "box");
}

// Security inspection, retail and livestock.

TEST(XRay, ItemsGradesImagesAndBarCodes) {
  Parsed<DEV_EVENT_XRAY_DETECTION_INFO> r("XRayDetection", J(R"({"Class":"XRayDetection","Packet":{"Grade":2},
      "Inside":[{"Type":"Gun","Similarity":88,"BoundingBox":[1,2,3,4]},{"Type":"Sword","Grade":3},{"Grade":1}],
      "SlaveViewInside":[{"Type":"Knife"}],"XRayCustomInfo":[{"ViewType":2,"SerialNumber":"SN-1"}],
      "PackageTag":"bag-1","PackageModel":1,"RelatedImageInfo":[{"ImageType":3,"Offset":4,"Length":5}],
      "BarCodeInfo":[{"Code":[],"Image":{"Offset":7}},{"Code":["C-1","C-2"],"Image":{"Offset":8,"Length":9}}]})"));
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 184), 31);
  EXPECT_EQ(At<int32_t>(p, 188), 2);
  // Main-view items start at 328 and take 136 bytes each, so 32 of them end at 4680, where the
  // count of the second view is stored.
  EXPECT_EQ(At<int32_t>(p, 324), 3);
  EXPECT_EQ(At<int32_t>(p, 328), -1);  // no "Grade": -1 in the main view
  EXPECT_EQ(At<int32_t>(p, 328 + 4), 3);
  EXPECT_EQ(At<int32_t>(p, 328 + 24), 4);
  EXPECT_EQ(At<int32_t>(p, 328 + 136), -1);  // "Grade" 3 leaves it
  // "Sword" has no number in the type table and gets 0, but its text is kept at +28, so the
  // unknown type can still be read.
  EXPECT_EQ(At<int32_t>(p, 328 + 136 + 4), 0);
  EXPECT_EQ(TextAt(p, 328 + 136 + 28, 32), "Sword");
  // The third item sends grade 1, which is accepted and replaces the default.
  EXPECT_EQ(At<int32_t>(p, 328 + 272), 1);
  EXPECT_EQ(At<int32_t>(p, 328 + 136 * 3), -1);  // every main-view grade starts at -1
  EXPECT_EQ(At<int32_t>(p, 4680), 1);
  EXPECT_EQ(At<int32_t>(p, 4684), 0);  // the second view's grade starts at 0
  EXPECT_EQ(At<int32_t>(p, 9036), 1);  // no "ImageInfo": one entry of the request's image
  EXPECT_EQ(At<int32_t>(p, 9040 + 4), 1);
  EXPECT_EQ(At<int32_t>(p, 17360), 1);
  // "ViewType" 2 is not taken over and the field reads -1, while the serial number beside it is
  // still read.
  EXPECT_EQ(At<int32_t>(p, 17364), -1);
  EXPECT_EQ(TextAt(p, 17368, 128), "SN-1");
  EXPECT_EQ(TextAt(p, 18388, 32), "bag-1");
  EXPECT_EQ(At<int32_t>(p, 18420), 1);
  EXPECT_EQ(At<int32_t>(p, 18428), -1);
  // Bar-code entries are 4612 bytes: a count, 32 codes of 128 bytes, then the image at 4100. The
  // entry without codes still counts as one of the two.
  EXPECT_EQ(At<int32_t>(p, 19036), 2);
  EXPECT_EQ(At<uint32_t>(p, 19040 + 4100), 0u);  // no codes: the picture is not read
  EXPECT_EQ(At<int32_t>(p, 19040 + 4612), 2);
  // The second code of the second entry lies one entry, the 4-byte count and one 128-byte code
  // beyond 19040.
  EXPECT_EQ(TextAt(p, 19040 + 4612 + 4 + 128, 128), "C-2");
  EXPECT_EQ(At<uint32_t>(p, 19040 + 4612 + 4104), 9u);
  // The payload has no "Name", so the name comes from the frame.
  EXPECT_EQ(TextAt(p, 4, 128), "rule one");

  Parsed<DEV_EVENT_XRAY_DETECTION_INFO> listed("XRayDetection", J(R"({"ImageInfo":[{"ViewType":1,"ImageType":0,
      "Length":3}]})"));
  EXPECT_EQ(At<int32_t>(listed.get(), 9036), 1);
  EXPECT_EQ(At<int32_t>(listed.get(), 9040), 1);
  EXPECT_EQ(At<uint32_t>(listed.get(), 9040 + 12), 3u);
  Parsed<DEV_EVENT_XRAY_DETECTION_INFO> object("XRayDetection", J(R"({"ImageInfo":{"Length":3}})"));
  EXPECT_EQ(At<int32_t>(object.get(), 9036), 0);
}

// The parser is called directly so that the test can choose the image length: 4096 has to arrive
// in the single entry. The record is allocated by hand here, so it must also be released by hand.
TEST(XRay, TheRequestsImageLengthStandsInForAMissingImageList) {
  DEV_EVENT_XRAY_DETECTION_INFO* r = tamblix::AllocRecord<DEV_EVENT_XRAY_DETECTION_INFO>();
  ASSERT_NE(r, nullptr);
  ParseXRayDetectionInfo(J("{}"), 4096, nullptr, r);
  EXPECT_EQ(r->nImageNum, 1);
  EXPECT_EQ(r->stuImages[0].nImageType, 1);
  EXPECT_EQ(r->stuImages[0].nLength, 4096u);
  tamblix::FreeBlock(r);
}

TEST(ShelfAnimalShopBreed, RetailAndLivestockRecords) {
  Parsed<DEV_EVENT_INTELLI_SHELF_INFO> shelf("IntelliShelf", J(R"({"Class":"IntelliRetail","AreaID":3,
      "Percent":-5,"SceneImage":{"FilePath":"/shelf.jpg"}})"));
  EXPECT_EQ(At<int32_t>(shelf.get(), 184), 50);
  // A negative percentage is stored as sent, without clamping.
  EXPECT_EQ(At<int32_t>(shelf.get(), 196), -5);
  EXPECT_EQ(TextAt(shelf.get(), 200 + 16, 260), "/shelf.jpg");

  Json::Value animals = J(R"({"ObjectsStatistics":{"AnimalsAmount":40},"DetectionSceneType":"BirdScene",
      "SceneImage":{"IndexInData":3}})");
  // 40 animal types exceed the array. The amount 40 is a member of its own and is copied
  // unchanged, while the list fills up to slot 31 at 460 + 1848 * 31.
  animals["ObjectsStatistics"]["AnimalTypes"] = Repeat(R"({"ObjectID":6,"Category":"Bird"})", 40);
  Parsed<DEV_EVENT_ANIMAL_DETECTION_INFO> animal("AnimalDetection", animals);
  const void* p = animal.get();
  EXPECT_EQ(At<uint32_t>(p, 200), 3u);
  EXPECT_EQ(At<uint32_t>(p, 456), 40u);
  EXPECT_EQ(At<uint32_t>(p, 460 + 1848 * 31), 6u);
  EXPECT_EQ(At<int32_t>(p, 59732), 2);

  Json::Value shop = WithObjects(3);
  shop["ShopAddress"] = "No. 12";
  // The short point [3] is counted in this region, which is why the count below is 3 and not 2.
  shop["DetectRegion"] = J("[[1,2],[3],[5,6]]");
  shop["GroupID"] = 7;
  Parsed<DEV_EVENT_SHOP_WINDOW_POST_INFO> post("ShopWindowPost", shop);
  Parsed<DEV_EVENT_SHOP_SIGN_ABNORMAL_INFO> sign("ShopSignAbnormal", shop);
  // Both parsers have to give the same result, so one set of checks runs over both records. The
  // cast is needed because a braced list in a range-for must have a single element type.
  for (DEV_EVENT_SHOP_WINDOW_POST_INFO* r : {post.get(), static_cast<DEV_EVENT_SHOP_WINDOW_POST_INFO*>(sign.get())}) {
    EXPECT_EQ(r->nDetectRegionNum, 3);
    EXPECT_EQ(r->nObjectNum, 3);
    EXPECT_STREQ(r->szShopAddress, "No. 12");
    EXPECT_EQ(r->stuGroupInfo.nGroupID, 7u);
    EXPECT_EQ(r->dwSnapFlags, 0x11u);
  }

  Json::Value breed = J(R"({"RuleID":1,"BreedStallTemp":21.5,"BreedStallNum":4})");
  breed["Objects"] = Repeat(R"({"ObjectID":2,"Category":"Pig","ObjectWeight":95,"BoundingBox":[1,2,3,4]})", 70);
  Parsed<DEV_EVENT_BREED_DETECTION_INFO> livestock("BreedDetection", breed);
  p = livestock.get();
  // 70 animals are cut to 64: 992 + 1840 * 64 = 118752, exactly where the stall temperature
  // begins. One element more would overwrite it.
  EXPECT_EQ(At<int32_t>(p, 988), 64);
  EXPECT_EQ(At<int32_t>(p, 992 + 1840 * 63 + 4), 1);
  EXPECT_EQ(At<uint32_t>(p, 992 + 24), 95u);
  EXPECT_EQ(At<double>(p, 118752), 21.5);
  EXPECT_EQ(At<uint32_t>(p, 118760), 4u);
}

// Workplace attire.

TEST(Helmet, EventTypeKeyWithAndWithoutTheTrailingBlank) {
  // The expected field is the inverse of the event type: type 0 sets it to 1 and type 1 clears it.
  // The blank at the end of the key is part of the name and must not be trimmed.
  struct Case {
    const char* data;
    int32_t noHelmet;
  };
  // With both spellings present, the one with the blank decides: 0 against 1 gives 1. An empty
  // payload behaves like type 0.
  for (const Case& c : {Case{R"({"HelmetEventType ":0})", 1}, Case{R"({"HelmetEventType ":1})", 0},
                        Case{R"({"HelmetEventType":1})", 0}, Case{R"({"HelmetEventType":0})", 1},
                        Case{R"({"HelmetEventType ":0,"HelmetEventType":1})", 1}, Case{"{}", 1}}) {
    Parsed<DEV_EVENT_HELMET_DETECTION_INFO> r("HelmetDetection", J(c.data));
    // The payload is added to the failure text because the cases share one loop and could not be
    // told apart otherwise.
    EXPECT_EQ(At<int32_t>(r.get(), 240), c.noHelmet) << c.data;
  }
  Parsed<DEV_EVENT_HELMET_DETECTION_INFO> r("HelmetDetection", J(R"({"Class":"Normal","RuleID":4,"ObjectID":-1,
      "HumanImage":{"Offset":3},"SceneImage":{"Length":4},"IndexInGroup":2})"));
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 180), 7);
  EXPECT_EQ(At<int32_t>(p, 184), 77);
  EXPECT_EQ(At<int32_t>(p, 192), -1);
  // The group index is a single byte at 196 + 1.
  EXPECT_EQ(At<uint8_t>(p, 196 + 1), 2);
  EXPECT_EQ(At<uint32_t>(p, 244), 3u);
  // The two images get different defaults for a missing index, so they cannot be filled by one
  // call with the same default.
  EXPECT_EQ(At<uint32_t>(p, 244 + 16), 0u);          // "HumanImage": index in data 0
  EXPECT_EQ(At<uint32_t>(p, 316 + 16), 0xFFFFFFFFu);  // "SceneImage": -1
}

TEST(WorkClothes, PresenceAndLegalityValuesAndTheFramesImagesStay) {
  EventFrameInputs in = EventFrameInputs::Typical();
  DEV_EVENT_WORK_CLOTHES_DETECTION_INFO* r = tamblix::AllocRecord<DEV_EVENT_WORK_CLOTHES_DETECTION_INFO>();
  ASSERT_NE(r, nullptr);
  // An image is placed in the record before parsing, and the checks at 3492 and 12192 expect it
  // afterwards. The parser therefore must not clear the record or reset the image list.
  r->nImageInfoNum = 1;
  r->stuImageInfo[0].nOffset = 42;
  ParseWorkClothesDetectionInfo(J(R"({"Name":12,"Class":"Normal","Helmet":{"HasHelmet":3,"HelmetColor":"Darkorange"},
      "Clothes":{"HasClothes":3,"HasLegalClothes":2},"WorkPants":{"HasPants":1.0},"Type":"NoHat",
      "NormalHat":{"HasHat":0},"Mask":{"HasMask":2,"HasLegalMask":1},"Apron":{},"SourceID":"s"})"),
                                1, &in.header, r);
  const void* p = r;
  EXPECT_EQ(TextAt(p, 8, 128), "");  // a number is no name
  EXPECT_EQ(At<int32_t>(p, 184), 7);
  // Presence values are not treated alike: the helmet keeps the 3 that was sent, while the same 3
  // for the clothes at 1384 ends as 0. Legality 2 at 1392 is kept.
  EXPECT_EQ(At<int32_t>(p, 352), 3);
  EXPECT_EQ(At<int32_t>(p, 356), 12);
  EXPECT_EQ(At<int32_t>(p, 1384), 0);
  EXPECT_EQ(At<int32_t>(p, 1392), 2);
  // The helmet, clothes and trousers blocks are 1032 bytes apart: 352, 1384 and 2416.
  EXPECT_EQ(At<int32_t>(p, 2416), 0);  // a real is no integer
  EXPECT_EQ(At<int32_t>(p, 3484), 12);
  EXPECT_EQ(At<uint32_t>(p, 3488 + 4), 42u);
  EXPECT_EQ(At<int32_t>(p, 12192), 1);
  // From here on there are pairs of presence and legality. The hat sends just its presence, the
  // mask sends both, and the empty apron block still gets the default legality 2.
  EXPECT_EQ(At<int32_t>(p, 12196), 0);
  EXPECT_EQ(At<int32_t>(p, 12200), 2);  // absent legality: 2
  EXPECT_EQ(At<int32_t>(p, 12204), 2);
  EXPECT_EQ(At<int32_t>(p, 12208), 1);
  EXPECT_EQ(At<int32_t>(p, 12212), 0);  // the block is there: both read
  EXPECT_EQ(At<int32_t>(p, 12216), 2);
  EXPECT_EQ(At<int32_t>(p, 12220), 0);  // no block: untouched
  EXPECT_EQ(At<int32_t>(p, 12224), 0);
  tamblix::FreeBlock(r);
}

TEST(WorkStatAndChef, ActionsTypesAndImagesFromData) {
  Json::Value data = J(R"({"Type":"FootDip","SceneImage":{"Offset":1}})");
  data["Action"] = Repeat(R"("NoRedVest")", 40);
  // The unsigned index selects the array overload of Json::Value. The number 5 is no action text,
  // so its slot stays 0 but is still counted.
  data["Action"][1u] = 5;
  Parsed<DEV_EVENT_WORK_STAT_DETECTION_INFO> stat("WorkStatDetection", data);
  // 40 actions are cut to 32, and slot 0 at 200 holds the number for "NoRedVest".
  EXPECT_EQ(At<int32_t>(stat.get(), 196), 32);
  EXPECT_EQ(At<int32_t>(stat.get(), 200), 3);
  EXPECT_EQ(At<int32_t>(stat.get(), 204), 0);
  EXPECT_EQ(At<int32_t>(stat.get(), 400), 5);

  Parsed<DEV_EVENT_CHEF_CLOTHES_INFO> chef("ChefClothes", J(R"({"HasMask":3,"HasChefHat":2,"ChefClothesColor":
      "Deepskyblue","Image":[{"Type":"FaceImage","Offset":4,"Path":"/c.jpg"}]})"));
  // The mask value 3 ends as 0, while the hat value 2 is kept.
  EXPECT_EQ(At<int32_t>(chef.get(), 428), 0);
  EXPECT_EQ(At<int32_t>(chef.get(), 432), 2);
  EXPECT_EQ(At<int32_t>(chef.get(), 440), 27);
  // The image list starts at 444 with the type of its first entry, and its count follows the array
  // at 9148. These images come from the payload and not from the frame.
  EXPECT_EQ(At<int32_t>(chef.get(), 444), 5);
  EXPECT_EQ(At<int32_t>(chef.get(), 9148), 1);
}

// People and scene behaviour.

TEST(Classroom, ActionFaceFeaturesAndTheReplysImages) {
  Parsed<DEV_EVENT_CLASSROOM_BEHAVIOR_INFO> r("ClassroomBehavior", J(R"({"Action":"Turn","DetectRegion":[[1,2]],
      "SerialUUID":"su","BoundingBox":[1,2,3,4],"FaceAttributes":{"Sex":"Female","Eye":0},"SceneImage":{"Offset":2}})"));
  const void* p = r.get();
  EXPECT_EQ(At<uint32_t>(p, 184 + 40), 900u);  // the reply's group, not re-read
  EXPECT_EQ(At<int32_t>(p, 244), 6);
  EXPECT_EQ(At<int32_t>(p, 328), 1);
  EXPECT_EQ(At<int32_t>(p, 424 + 12), 4);
  EXPECT_EQ(At<uint32_t>(p, 440), 2u);
  EXPECT_EQ(At<int32_t>(p, 568), 2);
  EXPECT_EQ(At<int32_t>(p, 568 + 12), 1);
  // 180 is a default: nothing in the payload supplies it, and a zeroed record would show 0.
  EXPECT_EQ(At<int32_t>(p, 568 + 64), 180);
  // The three images come from the frame. They start at 696 and take 272 bytes each, so the path
  // checked next belongs to the second one.
  EXPECT_EQ(At<int32_t>(p, 9400), 3);
  EXPECT_EQ(TextAt(p, 696 + 272 + 16, 256), "/pic/part.jpg");
}

TEST(SecurityGate, FaceBlockOnlyWithFaceInfoAndTwoViewsOfPositions) {
  Json::Value data = J(R"({"Direction":0,"ChannelIn":2,"Candidates":[{"Similarity":80,"Person":{"Name":"p"}}]})");
  data["Position"] = Repeat("5", 20);
  // The first position differs from the rest so that the two views can be compared. The unsigned 0
  // is needed because a plain 0 could also mean a null key pointer.
  data["Position"][0u] = 18;
  Parsed<DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO> bare("SecurityGatePersonAlarm", data);
  const void* p = bare.get();
  EXPECT_EQ(At<uint32_t>(p, 184), 1u);
  EXPECT_EQ(At<uint32_t>(p, 188), 0u);
  EXPECT_EQ(At<int32_t>(p, 180), 0);
  EXPECT_EQ(At<int32_t>(p, 264), 18);
  // The view at 264 keeps 18 but shows -1 where 5 was sent; the list at 89940 keeps the 5 as it
  // is.
  EXPECT_EQ(At<int32_t>(p, 268), -1);
  EXPECT_EQ(At<int32_t>(p, 89936), 20);
  EXPECT_EQ(At<int32_t>(p, 89940 + 4 * 19), 5);
  EXPECT_EQ(At<int32_t>(p, 380), 0);   // no "FaceInfo": no -1 defaults
  EXPECT_EQ(At<int32_t>(p, 1452), 0);  // and no candidates

  data["FaceInfo"] = J(R"({"Sex":"Woman","Age":30,"Emotion":12,"Mask":1,"Temperature":36.5})");
  // Only "Person" is replaced, so the similarity 80 from the first payload remains and is checked
  // at the end. "FaceInfo" is what now makes the candidates count.
  data["Candidates"][0u]["Person"] = J(R"({"UID":"u1","Sex":"Female","Birthday":"1990-02-03","CertificateType":"Passport",
      "ID":"E123"})");
  Parsed<DEV_EVENT_SECURITY_GATE_PERSON_ALARM_INFO> face("SecurityGatePersonAlarm", data);
  p = face.get();
  EXPECT_EQ(At<int32_t>(p, 372), 1);
  // With the face block present, fields that got no usable value read -1 instead of 0.
  EXPECT_EQ(At<int32_t>(p, 380), -1);
  EXPECT_EQ(At<int32_t>(p, 384), -1);
  EXPECT_EQ(At<uint32_t>(p, 388), 2u);
  EXPECT_EQ(At<uint32_t>(p, 392), 1u);
  EXPECT_FLOAT_EQ(At<float>(p, 412), 36.5f);
  EXPECT_EQ(At<int32_t>(p, 1452), 1);
  EXPECT_EQ(TextAt(p, 1456, 32), "u1");
  EXPECT_EQ(At<int32_t>(p, 1456 + 96), 2);
  // The birthday is split into numbers: 1990-02-03 gives month 2 here.
  EXPECT_EQ(At<uint32_t>(p, 1456 + 168), 2u);
  EXPECT_EQ(At<int32_t>(p, 1456 + 448), 2);
  EXPECT_EQ(At<uint32_t>(p, 1456 + 1504), 80u);
}

TEST(StayAloneAndFaceBody, HumanFaceAndBodyRecords) {
  Parsed<DEV_EVENT_STAY_ALONE_DETECTION_INFO> alone("StayAloneDetection", J(R"({"Class":"Prison","UTCMS":8,
      "Human":{"BoundingBox":[1,2,3,4],"ObjectID":6,"SerialUUID":"h-1"},"DetectRegion":[[1,2]]})"));
  const void* p = alone.get();
  // The milliseconds are stored twice, at 144 and again at 184, so a change to one has to be made
  // to the other. The year 2024 comes from the frame because no "UTC" is sent.
  EXPECT_EQ(At<int32_t>(p, 144), 8);
  EXPECT_EQ(At<int32_t>(p, 148), 2024);
  EXPECT_EQ(At<uint32_t>(p, 184), 8u);
  EXPECT_EQ(At<int32_t>(p, 188), 77);
  EXPECT_EQ(At<int32_t>(p, 192 + 12), 4);
  EXPECT_EQ(TextAt(p, 212, 22), "h-1");
  EXPECT_EQ(At<int32_t>(p, 1252), 1);

  Json::Value data = J(R"({"Class":"FaceBodyDetect","ObjectID":4,"GroupID":-1,"FaceAttributes":{"Sex":"Man"},
      "BodyImage":{"Width":8},"FaceObject":{"ObjectID":9,"ObjectType":"HumanFace"}})");
  Parsed<DEV_EVENT_FACE_BODY_DETECT_INFO> detect("FaceBodyDetect", data);
  p = detect.get();
  EXPECT_EQ(At<int32_t>(p, 180), 53);
  EXPECT_EQ(At<int32_t>(p, 184), 77);
  EXPECT_EQ(At<int32_t>(p, 200), -1);
  EXPECT_EQ(At<int32_t>(p, 216), 1);
  EXPECT_EQ(At<uint32_t>(p, 2456 + 8), 8u);
  // The face object starts at 4040 with its own ID, 9, which must not be mixed up with the
  // top-level "ObjectID" 4.
  EXPECT_EQ(At<uint32_t>(p, 4040), 9u);
  EXPECT_EQ(TextAt(p, 4040 + 8, 128), "HumanFace");

  // 60 candidates are cut to 50, and the last slot is checked down to its image path to show that
  // nested lists are filled there too.
  data["Candidates"] = Repeat(R"({"Similarity":70,"Person":{"Image":[{"FilePath":"/c.jpg"}]}})", 60);
  Parsed<DEV_EVENT_FACE_BODY_ANALYSE_INFO> analyse("FaceBodyAnalyse", data);
  EXPECT_EQ(analyse->nCandidateNum, 50);
  EXPECT_EQ(analyse->emClass, 53);
  EXPECT_STREQ(analyse->stuCandidates[49].person.images[0].filePath, "/c.jpg");
  // A single object in place of the list counts as no candidates.
  data["Candidates"] = J(R"({"Similarity":70})");
  Parsed<DEV_EVENT_FACE_BODY_ANALYSE_INFO> object("FaceBodyAnalyse", data);
  EXPECT_EQ(object->nCandidateNum, 0);
}

TEST(FeatureVectors, DefaultsBeforeTheMembers) {
  Json::Value data = J(R"({"Class":5})");
  // Twelve vectors are sent and ten fit. The first has no face attributes and shows the defaults;
  // the second overrides them.
  data["FeatureVectorList"] = Repeat(R"({"FeatureVersion":"1.0","FeatureErrCode":26})", 12);
  data["FeatureVectorList"][1u] = J(R"({"FeatureErrCode":3,"FaceAttributes":{"Angle":[1,2,3],"FaceQuality":7,
      "FaceAlignScore":66},"FeatureVector":{"Offset":5,"Length":6}})");
  Parsed<DEV_EVENT_FEATURE_VECTOR_INFO> r("FeatureVectorList", data);
  const void* p = r.get();
  // A numeric "Class" is not taken as a class number and gives 0.
  EXPECT_EQ(At<int32_t>(p, 8), 0);
  EXPECT_EQ(At<int32_t>(p, 12), 10);
  EXPECT_EQ(TextAt(p, 16, 32), "1.0");
  // Error code 26 is stored as 1, while code 3 in the second vector is kept, so the code is mapped
  // and not simply copied.
  EXPECT_EQ(At<int32_t>(p, 16 + 32), 1);
  // Without face attributes, the first angle is 999 and the alignment score -1. Zero would be a
  // possible measurement for both, so a zeroed record is not enough.
  EXPECT_EQ(At<int32_t>(p, 16 + 164), 999);
  EXPECT_EQ(At<int32_t>(p, 16 + 180), -1);
  const size_t second = 16 + 1188;
  EXPECT_EQ(At<int32_t>(p, second + 32), 3);
  EXPECT_EQ(At<uint32_t>(p, second + 40), 6u);
  // The three angles lie at +164, +168 and +172, so this is the last one of [1,2,3].
  EXPECT_EQ(At<int32_t>(p, second + 172), 3);
  EXPECT_EQ(At<uint32_t>(p, second + 176), 7u);
  EXPECT_EQ(At<int32_t>(p, second + 180), 66);
}

// Region behaviour and board writing.

TEST(RegionBehaviour, ObjectsRegionsRuleTypesAndScene) {
  Json::Value data = WithObjects(150);
  // 25 points are sent, and the two bad ones sit at the front. The limit applies to the elements
  // looked at, not to the points stored; otherwise the count would be 20.
  data["DetectRegion"] = Repeat("[1,2]", 25);
  data["DetectRegion"][0u] = Json::Value();
  data["DetectRegion"][1u] = J("[3]");
  data["HumanDetectRegion"] = J("[[9,9]]");
  data["RuleType"] = Repeat(R"("a-rule-type-text-of-forty-characters-xxx")", 20);
  data["SceneImage"] = J(R"({"FilePath":"/r.jpg"})");
  Parsed<DEV_EVENT_SLEEP_DETECT_INFO> sleep("SleepDetect", data);
  EXPECT_EQ(sleep->nObjectNum, 128);
  EXPECT_EQ(sleep->nDetectRegionNum, 18);  // 20 looked at, two skipped, packed
  EXPECT_EQ(sleep->stuDetectRegion[0].x, 1);
  EXPECT_EQ(sleep->nRuleTypeNum, 16);
  // The text has 40 characters and is cut to 31 plus the terminator, which fills 32 bytes. 20 rule
  // types are likewise cut to 16.
  EXPECT_STREQ(sleep->szRuleType[15], "a-rule-type-text-of-forty-chara");
  EXPECT_EQ(sleep->bSceneImage, 1);
  // No group keys are sent and the frame's group stays; the spilled-material record would have
  // reset it to 0.
  EXPECT_EQ(sleep->stuGroupInfo.nGroupID, 900u);

  Parsed<DEV_EVENT_WALK_AROUND_DETECT_INFO> walk("WalkAroundDetect", data);
  EXPECT_EQ(walk->nObjectNum, 128);

  Parsed<DEV_EVENT_FINANCE_CASH_TRANSACTION_INFO> cash("FinanceCashTransaction", data);
  Parsed<DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO> contraband("FinanceContrabandDetect", data);
  EXPECT_EQ(cash->nHumanDetectRegionNum, 1);
  EXPECT_EQ(cash->stuHumanDetectRegion[0].x, 9);
  EXPECT_EQ(cash->nDetectRegionNum, 18);
  EXPECT_EQ(cash->bSceneImage, 1);
  EXPECT_STREQ(cash->stuSceneImage.stuImage.filePath, "/r.jpg");
  // The same payload gives a scene image for the cash record but not for the contraband one, which
  // does not read the key. Code shared by the two has to keep that difference.
  EXPECT_EQ(contraband->bSceneImage, 0);
  EXPECT_STREQ(contraband->stuSceneImage.stuImage.filePath, "");

  // The position is nested under "Custom" here, whereas the left-object record takes it from the
  // top level.
  Parsed<DEV_EVENT_PLAY_MOBILEPHONE_INFO> phone(
      "PlayMobilephone", J(R"({"Custom":{"GPS":{"Altitude":12.5}},"RuleID":4})"));
  EXPECT_EQ(phone->stuGPS.altitude, 12.5);
  EXPECT_EQ(phone->nRuleID, 4u);
}

TEST(WriteOnTheBoard, ItsOwnHeaderByOffset) {
  Parsed<DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO> r("WriteOnTheBoardDetection",
                                                        J(R"({"Class":"ClassroomAnalyse","PresetID":-2})"));
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 4), 1);
  // The name, time and event ID come from the frame, since the payload sends only the class and
  // the preset.
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");
  EXPECT_EQ(At<int32_t>(p, 136), 51);
  EXPECT_EQ(At<int32_t>(p, 140), 2024);
  EXPECT_EQ(At<double>(p, 176), 1.5);
  EXPECT_EQ(At<int32_t>(p, 184), 77);
  // The preset is signed and 32 bits wide, so -2 is kept.
  EXPECT_EQ(At<int32_t>(p, 188), -2);
}

// Electric facilities.

TEST(ElectricFacilities, TablesPerRecordImagesAndListKinds) {
  Json::Value data = J(R"({"Name":"fence","Class":"ElectricDetect","RuleID":2,"Sequence":3,
      "SceneImage":{"FilePath":"/s.jpg"}})");
  // Each object carries the keys of several facility kinds at once. One payload can then show
  // which keys each parser reads and which it ignores.
  data["Objects"] = Repeat(R"({"ObjectID":1,"Category":"Columnar","BoundingBox":[1,2,3,4],
      "ImageData":{"FilePath":"/i.jpg"},"BeltImage":{"FilePath":"/b.jpg"},"WearType":"MissMain","Color":"Pink"})", 40);
  Parsed<DEV_EVENT_ELECTRIC_FENCE_DETECTION_INFO> fence("ElectricFenceDetection", data);
  const void* p = fence.get();
  EXPECT_EQ(TextAt(p, 8, 128), "fence");
  EXPECT_EQ(At<int32_t>(p, 192), 58);
  // 40 objects are cut to 32. At 1832 bytes each they end at 200 + 58624 = 58824, where the scene
  // image begins.
  EXPECT_EQ(At<int32_t>(p, 196), 32);
  EXPECT_EQ(At<int32_t>(p, 200 + 4), 2);
  EXPECT_EQ(TextAt(p, 200 + 24 + 16, 260), "/i.jpg");
  EXPECT_EQ(TextAt(p, 58824 + 16, 260), "/s.jpg");
  Parsed<DEV_EVENT_ELECTRIC_SIGNBOARD_DETECTION_INFO> sign("ElectricSignboardDetection", data);
  EXPECT_EQ(At<int32_t>(sign.get(), 200 + 4), 0);  // "Columnar" is a fence category

  // The null makes the second object's picture missing, while its "BeltImage" is still there to
  // fall back on.
  data["Objects"][1u]["ImageData"] = Json::Value();
  Parsed<DEV_EVENT_ELECTRIC_BELT_DETECTION_INFO> belt("ElectricBeltDetection", data);
  p = belt.get();
  // Belt and colour objects use the same slot at +8 for different keys: "MissMain" gives 2 here,
  // and "Pink" gives 3 in the colour record below.
  EXPECT_EQ(At<int32_t>(p, 200 + 8), 2);
  EXPECT_EQ(TextAt(p, 200 + 32 + 16, 260), "/i.jpg");
  // Belt objects take 1840 bytes, 8 more than fence objects, and their image sits at +32 instead
  // of +24.
  EXPECT_EQ(TextAt(p, 200 + 1840 + 32 + 16, 260), "/b.jpg");
  EXPECT_EQ(TextAt(p, 59080 + 16, 260), "/s.jpg");
  Parsed<ElectricLongLayout> color("ElectricColorObject", data);
  EXPECT_EQ(At<int32_t>(color.get(), 200 + 8), 3);
  EXPECT_STREQ(color->stuObjects[1].stuImage.filePath, "");  // no "BeltImage" fallback here

  // Each member has the wrong type: class and name are numbers and the list is an object. They are
  // read as 0, empty text and no objects, and the valid scene image is still taken over.
  Parsed<ElectricShortLayout> bad("ElectricInsulation", J(R"({"Class":9,"Name":7,"Objects":{"ObjectID":1},
      "SceneImage":{"Offset":4}})"));
  EXPECT_EQ(bad->emClass, 0);
  EXPECT_STREQ(bad->szName, "");
  EXPECT_EQ(bad->nObjectNum, 0);
  EXPECT_EQ(bad->stuSceneImage.offset, 4u);
  // "Insulated" belongs to the category table used for this event; the number depends on the
  // event, as with "Columnar" above.
  Parsed<ElectricShortLayout> insulated("ElectricInsulationAlt", J(R"({"Objects":[{"Category":"Insulated"}]})"));
  EXPECT_EQ(insulated->stuObjects[0].emCategory, 2);
}

}  // namespace
