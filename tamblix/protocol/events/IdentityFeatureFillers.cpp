// The event list's fillers of identity cards, RFID readings, electronic
// vehicle tags, card-picture comparisons, shooting scores and person and
// rider features.
#include <cmath>
#include <string>

#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/DateTimeText.h"
#include "protocol/EventAttributes.h"
#include "protocol/LenientJson.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/DeviceAlarmEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/IdentityFeatureEvents.h"
#include "protocol/events/ReqRealPicture.h"

using namespace evk;
using tamblix::WrappingAdd;

void ParseBulletHole(const Json::Value& hole, ShootingBulletHole* entry) {
  if (entry == nullptr) return;
  entry->nObjectID = UInt(JsonMember(hole, "ObjectID"));
  Text(hole, "ObjectType", entry->szObjectType);
  entry->nSequence = UInt(JsonMember(hole, "Sequence"));
  entry->nScore = Int(JsonMember(hole, "Score"));
  ParseBoundingBox(JsonMember(hole, "BoundingBox"), &entry->stuBoundingBox);
  ParsePoint16(JsonMember(hole, "Center"), &entry->stuCenter);
}

namespace {

// The device's sex numbers: 1 and 2 stay, 9 is 3, others 0.
int32_t CitizenSex(const Json::Value& v) {
  if (!IsIntegral(v)) return 0;
  int32_t sex = Int(v);
  return sex == 1 || sex == 2 ? sex : sex == 9 ? 3 : 0;
}

// "End": exactly "Endless", else a date.
void CardEnd(const Json::Value& end, int32_t* endless, DateTime* date) {
  if (!end.isString()) return;
  if (end.asString() == "Endless") *endless = 1;
  else ParseDate(end, date);
}

template <size_t N>
void TextIfString(const Json::Value& d, const char* name, char (&field)[N]) {
  if (JsonMember(d, name).isString()) Text(d, name, field);
}

bool FillCitizenIdCard(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_CITIZEN_ID_CARD_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  double pts = std::trunc(v.header.PTS);
  r->nPTS = std::isfinite(pts) && std::fabs(pts) < 9.2e18 ? static_cast<int32_t>(static_cast<int64_t>(pts)) : 0;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  if (IsIntegral(JsonMember(d, "GroupID"))) r->nGroupID = Int(JsonMember(d, "GroupID"));
  if (IsIntegral(JsonMember(d, "CountInGroup"))) r->nCountInGroup = Int(JsonMember(d, "CountInGroup"));
  if (IsIntegral(JsonMember(d, "IndexInGroup"))) r->nIndexInGroup = Int(JsonMember(d, "IndexInGroup"));
  TextIfString(d, "Citizen", r->szCitizen);
  r->emSex = CitizenSex(JsonMember(d, "Sex"));
  if (IsIntegral(JsonMember(d, "Ethnicity"))) r->nEthnicity = Int(JsonMember(d, "Ethnicity"));
  if (JsonMember(d, "Birth").isString()) ParseDate(JsonMember(d, "Birth"), &r->stuBirth);
  TextIfString(d, "Address", r->szAddress);
  TextIfString(d, "Number", r->szNumber);
  TextIfString(d, "Authority", r->szAuthority);
  if (JsonMember(d, "Start").isString()) ParseDate(JsonMember(d, "Start"), &r->stuStart);
  CardEnd(JsonMember(d, "End"), &r->bEndless, &r->stuEnd);
  return AppendEventRecord(reply, entry, r);
}

bool FillEleTag(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_ELE_TAG_INFO_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  TextIfPresent(d, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->nEventID = v.header.nEventID;
  r->UTC = v.header.UTC;
  r->nAction = v.action;
  ParseRfidEleTagInfo(JsonMember(d, "RFIDEleTagInfo"), &r->stuEleTag);
  const Json::Value& links = JsonMember(d, "LinkChannel");
  r->nLinkChannelNum = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(links), 16));
  for (int32_t i = 0; i < r->nLinkChannelNum; ++i)
    r->nLinkChannels[i] = Int(tamblix::JsonItem(links, static_cast<unsigned>(i)));
  return AppendEventRecord(reply, entry, r);
}

void CompareImage(const Json::Value& image, CitizenCompareImage* out) {
  out->nOffset = UInt(JsonMember(image, "Offset"));
  out->nLength = UInt(JsonMember(image, "Length"));
  out->wWidth = static_cast<uint16_t>(UInt(JsonMember(image, "Width")));
  out->wHeight = static_cast<uint16_t>(UInt(JsonMember(image, "Height")));
}

void ReleaseCompare(DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO* r) {
  tamblix::FreeAndClear(r->pstuCardNoArray);
  tamblix::FreeAndClear(r->pstuFingerPrint);
}

// A block the compare record cannot do without: the event is dropped. Both
// blocks log the same text, at the source lines the device library's log
// names for them.
bool DropCompare(DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO* r, int line) {
  LogSetSource("ReqRealPicture", line, 0);
  LogPrintf("The pstuFingerPrint doesn't exit");
  ReleaseCompare(r);
  tamblix::FreeBlock(r);
  return false;
}

bool FillPictureCompare(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  TextIfPresent(d, "Name", r->szName);
  r->nChannelID = v.header.nChannelID;
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->nAction = v.action;
  r->bCompareResult = static_cast<uint8_t>(Bool01(JsonMember(d, "CompareResult")));
  r->bySimilarity = static_cast<uint8_t>(UInt(JsonMember(d, "Similarity")));
  r->byThreshold = static_cast<uint8_t>(UInt(JsonMember(d, "Threshold")));
  r->emSex = CitizenSex(JsonMember(d, "Sex"));
  r->nEthnicity = UInt(JsonMember(d, "Ethnicity"));
  Text(d, "Citizen", r->szCitizen);
  Text(d, "Address", r->szAddress);
  Text(d, "Number", r->szNumber);
  Text(d, "Authority", r->szAuthority);
  ParseDate(JsonMember(d, "Birth"), &r->stuBirth);
  ParseDate(JsonMember(d, "Start"), &r->stuStart);
  CardEnd(JsonMember(d, "End"), &r->bEndless, &r->stuEnd);
  const Json::Value& images = JsonMember(d, "ImageInfo");
  if (images.isArray() && images.size() >= 2) {
    CompareImage(images[0u], &r->stuCardImage);
    CompareImage(images[1u], &r->stuFaceImage);
  }
  const Json::Value& imagesEx = JsonMember(d, "ImageInfoEx");
  if (imagesEx.isArray()) {
    uint32_t n = tamblix::ClampCount(imagesEx.size(), 6);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& image = imagesEx[i];
      CitizenCompareImageEx& out = r->stuImageInfoEx[i];
      int32_t type = Int(JsonMember(image, "Type"));
      out.nType = type == 0 || type == 1 ? type : -1;
      out.nOffset = UInt(JsonMember(image, "Offset"));
      out.nLength = UInt(JsonMember(image, "Length"));
      out.wWidth = static_cast<uint16_t>(UInt(JsonMember(image, "Width")));
      out.wHeight = static_cast<uint16_t>(UInt(JsonMember(image, "Height")));
    }
  }
  Text(d, "CardNo", r->szCardNo);
  r->pstuCardNoArray = tamblix::AllocRecord<CitizenCardNoArray>();
  if (r->pstuCardNoArray == nullptr) return DropCompare(r, 17484);
  const Json::Value& cards = JsonMember(d, "CardNoArray");
  r->pstuCardNoArray->nCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(cards), kCompareCardNumbers));
  for (int32_t i = 0; i < r->pstuCardNoArray->nCount; ++i)
    GetJsonString(tamblix::JsonItem(cards, static_cast<unsigned>(i)), r->pstuCardNoArray->szCardNo[i], 64, true);
  Text(d, "CellPhone", r->szCellPhone);
  Text(d, "CallNumber", r->szCallNumber);
  if (Has(d, "Extension")) ParseEventLongId(JsonMember(d, "Extension"), r->szEventLongID);
  r->emOpenMethod = WrappingAdd(Int(JsonMember(d, "Method")), 1);
  r->nEventGroupID = UInt(JsonMember(d, "EventGroupID"));
  r->nEventType = UInt(JsonMember(d, "EventType"));
  Text(d, "UserID", r->szUserID);
  Text(d, "BuildingNumber", r->szBuildingNumber);
  Text(d, "BuildingUnitNumber", r->szBuildingUnitNumber);
  Text(d, "BuildingRoomNumber", r->szBuildingRoomNumber);
  const Json::Value& mask = JsonMember(d, "Mask");
  uint32_t maskValue = UInt(mask);
  r->emMask = Present(mask) && (maskValue == 1 || maskValue == 2) ? static_cast<int32_t>(maskValue + 1) : 0;
  r->nFaceIndex = UInt(JsonMember(d, "FaceIndex"));
  const Json::Value& temperature = JsonMember(d, "ManTemperatureInfo");
  if (Present(temperature)) {
    r->bManTemperature = 1;
    RealIfPresent(temperature, "CurrentTemperature", r->fCurrentTemperature);
    const Json::Value& unit = JsonMember(temperature, "TemperatureUnit");
    if (Present(unit)) r->emTemperatureUnit = ReadIntInRange(unit, 0, 2, -1);
    const Json::Value& over = JsonMember(temperature, "IsOverTemperature");
    if (Present(over)) r->bIsOverTemperature = Bool01(over);
  }
  r->nScore = Int(JsonMember(d, "Score"));
  r->pstuFingerPrint = tamblix::AllocRecord<CitizenFingerPrint>();
  if (r->pstuFingerPrint == nullptr) return DropCompare(r, 17551);
  const Json::Value& prints = JsonMember(d, "Fingerprint");
  r->pstuFingerPrint->nCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(prints), kCompareFingerprints));
  for (int32_t i = 0; i < r->pstuFingerPrint->nCount; ++i)
    GetJsonString(tamblix::JsonItem(prints, static_cast<unsigned>(i)), r->pstuFingerPrint->szFingerPrint[i], 2048, true);
  RealIfPresent(d, "OilMass", r->dOilMass);
  Text(d, "IDPhysicalNumber", r->szIDPhysicalNumber);
  const Json::Value& cardType = JsonMember(d, "CardType");
  if (Present(cardType)) r->emCardType = WrappingAdd(Int(cardType), 1);
  const Json::Value& cardTypes = JsonMember(d, "CardTypeArray");
  r->nCardTypeNum = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(cardTypes), 5));
  for (int32_t i = 0; i < r->nCardTypeNum; ++i)
    r->emCardTypes[i] = WrappingAdd(Int(tamblix::JsonItem(cardTypes, static_cast<unsigned>(i))), 1);
  r->nVisitorNumber = UInt(JsonMember(d, "VisitorNumber"));
  Text(d, "TrafficPlate", r->szTrafficPlate);
  Text(d, "RespondentsName", r->szRespondentsName);
  return AppendEventRecord(reply, entry, r);
}

bool FillShootingScore(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_SHOOTING_SCORE_RECOGNITION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  r->bEventAction = v.action;
  r->dwSnapFlags = v.snapFlags;
  r->byRepeat = v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
  const Json::Value& region = JsonMember(d, "DetectRegion");
  if (Present(region)) {
    r->stuDetectPoint.x = static_cast<int16_t>(Int(tamblix::JsonItem(region, 0)));
    r->stuDetectPoint.y = static_cast<int16_t>(Int(tamblix::JsonItem(region, 1)));
  }
  const Json::Value& holes = JsonMember(d, "BulletHoles");
  r->nBulletHoleNum = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(holes), 10));
  for (int32_t i = 0; i < r->nBulletHoleNum; ++i)
    ParseBulletHole(tamblix::JsonItem(holes, static_cast<unsigned>(i)), &r->stuBulletHoles[i]);
  return AppendEventRecord(reply, entry, r);
}

void Features(const Json::Value& d, const EventFrameValues& v, PersonFeatureBody* f) {
  static const char* const kSexes[] = {"", "Male", "Female"};
  static const char* const kEmotions[] = {"",        "WearGlasses", "Smile",    "Anger",     "Sadness",
                                          "Disgust", "Fear",        "Surprise", "Neutral",   "Laugh",
                                          "NoGlasses", "Happy",     "Confused", "Scream",    "SunGlasses"};
  f->emSex = TextIndex(JsonMember(d, "Sex"), kSexes);
  f->byAge = static_cast<uint8_t>(UInt(JsonMember(d, "Age")));
  f->byCall = static_cast<uint8_t>(UInt(JsonMember(d, "Call")));
  f->byHat = static_cast<uint8_t>(UInt(JsonMember(d, "Hat")));
  f->byBag = static_cast<uint8_t>(UInt(JsonMember(d, "Bag")));
  f->byUmbrella = static_cast<uint8_t>(UInt(JsonMember(d, "Umbrella")));
  f->byGlasses = static_cast<uint8_t>(UInt(JsonMember(d, "Glasses")));
  f->emEmotion = TextIndex(JsonMember(d, "Emotion"), kEmotions);
  ParseRect(JsonMember(d, "UpperBodyColor"), &f->stuUpperBodyColor);
  ParseRect(JsonMember(d, "LowerBodyColor"), &f->stuLowerBodyColor);
  ParseBoundingBox(JsonMember(d, "BoundingBox"), &f->stuBoundingBox);
  if (d.isObject() && d.isMember("Image")) {
    const Json::Value& image = JsonMember(d, "Image");
    Text(image, "FilePath", f->szImageFilePath);
    f->nImageWidth = Int(JsonMember(image, "Width"));
    f->nImageHeight = Int(JsonMember(image, "Height"));
  }
  f->nRepeat = v.transfer == nullptr ? 0 : v.transfer->nRepeat;
  f->dwSnapFlags = v.snapFlags;
}

template <typename R>
R* FeatureHead(const EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return nullptr;
  r->nChannelID = v.header.nChannelID;
  TextIfPresent(*v.data, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->stuGroupInfo = *v.group;
  r->nAction = v.action;
  if (v.transfer != nullptr) CopyText(r->szFilePath, v.transfer->szFilePath);
  return r;
}

bool FillPersonFeature(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = FeatureHead<DEV_EVENT_PERSON_FEATURE_INFO>(v);
  if (r == nullptr) return false;
  Features(*v.data, v, &r->stuFeature);
  return AppendEventRecord(reply, entry, r);
}

bool FillNonMotorFeature(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = FeatureHead<DEV_EVENT_NON_MOTOR_FEATURE_INFO>(v);
  if (r == nullptr) return false;
  Text(*v.data, "PlateNumber", r->szPlateNumber);
  Features(*v.data, v, &r->stuFeature);
  return AppendEventRecord(reply, entry, r);
}

// clang-format off
TAMBLIX_EVENT_FILLER(CitizenIdCard, 352, FillCitizenIdCard);
TAMBLIX_FRAMED_EVENT(358, DEV_EVENT_RFID_INFO, r->stuHead = v.header; r->bNotStart = v.action == 1 ? 0 : 1, ParseRfidInfo(*v.data, r), NOTHING);  // "RFIDInfo"
TAMBLIX_EVENT_FILLER(ShootingScore, 362, FillShootingScore);
TAMBLIX_EVENT_FILLER(PersonFeature, 373, FillPersonFeature);
TAMBLIX_EVENT_FILLER(NonMotorFeature, 374, FillNonMotorFeature);
TAMBLIX_EVENT_FILLER(EleTagInfo, 518, FillEleTag);
TAMBLIX_EVENT_FILLER(PictureCompare, 521, FillPictureCompare);
// clang-format on

TAMBLIX_EVENT_RELEASE(PictureCompare, 521, DEV_EVENT_CITIZEN_PICTURE_COMPARE_INFO, ReleaseCompare);

}  // namespace
