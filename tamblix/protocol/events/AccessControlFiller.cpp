// The event list's filler of the access-control event.
#include <strings.h>

#include <algorithm>
#include <string>

#include "Utils/HeapBlock.h"
#include "protocol/DateTimeText.h"
#include "protocol/EventObject.h"
#include "protocol/ParamConvert.h"
#include "protocol/events/AccessControlEvent.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"

using namespace evk;

namespace {

// The device's "Method" number as the record stores it: 0..7 one up, 8 and
// 9 two up, 11..15 one up, 17 and above one up; 10, 16 and negatives 0.
int32_t OpenMethod(int32_t method) {
  if (method < 0 || method == 10 || method == 16) return 0;
  if (method == 8 || method == 9) return method + 2;
  return method + 1;
}

int32_t CardType(const Json::Value& v) {
  if (!Present(v)) return -1;
  int32_t type = Int(v);
  return (type >= 0 && type <= 8) || type == 19 || type == 255 ? type : -1;
}

int32_t HatColor(const Json::Value& v) {
  static const char* const kColors[] = {"",     "Transparent", "Unknown", "White", "Orange", "Pink", "Black",
                                        "Red",  "Yellow",      "Gray",    "Blue",  "Green",  "Purple", "Brown"};
  int32_t position = TextIndex(v, kColors);
  return position > 0 ? position - 2 : 0;
}

// Each text of a list member into slot i of `table`, at most `max`; the count.
template <size_t N>
int32_t TextList(const Json::Value& list, char (*table)[N], uint32_t max) {
  uint32_t n = tamblix::ClampCount(tamblix::ElementCount(list), max);
  for (uint32_t i = 0; i < n; ++i)
    GetJsonString(tamblix::JsonItem(list, i), table[i], static_cast<int>(N), true);
  return static_cast<int32_t>(n);
}

// A companion list when it is a non-null array: its first 12 texts into the
// member of each companion; its size (0 otherwise).
template <size_t N>
uint32_t Companions(const Json::Value& list, DEV_EVENT_ACCESS_CONTROL_INFO* r, char (AccessCompanion::*member)[N]) {
  if (!list.isArray()) return 0;
  uint32_t n = tamblix::ClampCount(list.size(), kAccessCompanions);
  for (uint32_t i = 0; i < n; ++i)
    GetJsonString(tamblix::JsonItem(list, i), r->stuCompanions[i].*member, static_cast<int>(N), true);
  return list.size();
}

void Worker(const Json::Value& w, DEV_EVENT_ACCESS_CONTROL_INFO* r) {
  static const char* const kSexes[] = {"", "Male", "Female"};
  r->emWorkerSex = TextIndex(JsonMember(w, "Sex"), kSexes);
  Text(w, "Role", r->szWorkerRole);
  Text(w, "ProjNo", r->szProjNo);
  Text(w, "ProjName", r->szProjName);
  Text(w, "BuilderName", r->szBuilderName);
  Text(w, "BuilderID", r->szBuilderID);
  Text(w, "BuilderType", r->szBuilderType);
  Text(w, "BuilderTypeID", r->szBuilderTypeID);
  Text(w, "PictureID", r->szPictureID);
  Text(w, "ContractID", r->szContractID);
  Text(w, "WorkerTypeID", r->szWorkerTypeID);
  Text(w, "WorkerTypeName", r->szWorkerTypeName);
  r->bPersonStatus = Bool01(JsonMember(w, "PersonStatus"));
}

void Temperature(const Json::Value& t, DEV_EVENT_ACCESS_CONTROL_INFO* r) {
  if (!Present(t)) return;
  r->bManTemperature = 1;
  RealIfPresent(t, "CurrentTemperature", r->fCurrentTemperature);
  const Json::Value& unit = JsonMember(t, "TemperatureUnit");
  if (Present(unit)) r->emTemperatureUnit = ReadIntInRange(unit, 0, 2, -1);
  const Json::Value& over = JsonMember(t, "IsOverTemperature");
  if (Present(over)) r->bIsOverTemperature = Bool01(over);
  const Json::Value& type = JsonMember(t, "TempType");
  if (Present(type)) r->emTempType = ReadIntInRange(type, 0, 2, -1);
}

void Health(const Json::Value& d, DEV_EVENT_ACCESS_CONTROL_INFO* r) {
  static const char* const kCodeColors[] = {"", "Red", "Green", "Yellow", "Orange"};
  IntIfPresent(d, "HSJCResult", r->nHSJCResult);
  const Json::Value& vaccine = JsonMember(d, "VaccineInfo");
  if (Present(vaccine)) {
    r->nVaccinateFlag = Int(JsonMember(vaccine, "VaccinateFlag"));
    Text(vaccine, "VaccineName", r->szVaccineName);
    r->nVaccinateDateNum = TextList(JsonMember(vaccine, "VaccinateDate"), r->szVaccinateDate, kAccessVaccinateDates);
  }
  const Json::Value& travel = JsonMember(d, "TravelInfo");
  if (Present(travel)) {
    r->emTravelCodeColor = TextIndex(JsonMember(travel, "TravelCodeColor"), kCodeColors);
    r->nPassingCityNum = TextList(JsonMember(travel, "PassingCity"), r->szPassingCity, kAccessPassingCities);
  }
}

bool FillAccessControl(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kQrStates[] = {"Unknown", "Cleared", "Not Cleared"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_ACCESS_CONTROL_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  const Json::Value& index = v.item == nullptr ? Json::Value::nullSingleton() : JsonMember(*v.item, "Index");
  r->nChannelID = Present(index) ? Int(index) : v.header.nChannelID;
  TextIfPresent(d, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  if (Has(d, "Object")) ParseEventObject(JsonMember(d, "Object"), &r->stuObject);
  r->stuGroupInfo = *v.group;
  const Json::Value& type = JsonMember(d, "Type");
  if (type.isString()) {
    std::string t = type.asString();
    if (strcasecmp(t.c_str(), "Entry") == 0) r->emEventType = 1;
    else if (strcasecmp(t.c_str(), "Exit") == 0) r->emEventType = 2;
  }
  const Json::Value& status = JsonMember(d, "Status");
  r->bStatus = !Present(status) || Int(status) != 0 ? 1 : 0;
  r->emCardType = CardType(JsonMember(d, "CardType"));
  const Json::Value& method = JsonMember(d, "Method");
  if (Present(method)) r->emOpenMethod = OpenMethod(Int(method));
  TextIfPresent(d, "CardNo", r->szCardNo);
  TextIfPresent(d, "Password", r->szPwd);
  TextIfPresent(d, "ReaderID", r->szReaderID);
  TextIfPresent(d, "UserID", r->szUserID);
  Text(d, "SnapURL", r->szSnapURL);
  IntIfPresent(d, "ErrorCode", r->nErrorCode);
  IntIfPresent(d, "RecNo", r->nRecNo);
  r->nNumbers = r->szSnapURL[0] != '\0' ? 1 : 0;
  IntIfPresent(d, "Numbers", r->nNumbers);
  r->byRepeat = v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
  r->dwSnapFlags = v.snapFlags;
  IntIfPresent(d, "AttendanceState", r->nAttendanceState);
  const Json::Value& classNumber = JsonMember(d, "ClassNumber");
  if (classNumber.isString()) {
    Text(d, "ClassNumber", r->szClassNumber);
    Text(d, "ClassNumber", r->szClassNumberEx);
    r->bClassNumberEx = 1;
  }
  if (JsonMember(d, "PhoneNumber").isString()) Text(d, "PhoneNumber", r->szPhoneNumber);
  if (JsonMember(d, "CardName").isString()) {
    Text(d, "CardName", r->szCardName);
    Text(d, "CardName", r->szCardNameEx);
    r->bCardNameEx = 1;
  }
  UIntIfPresent(d, "Similarity", r->nSimilarity);
  const Json::Value& images = JsonMember(d, "ImageInfo");
  r->nImageInfoNum = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(images), kAccessImages));
  for (int32_t i = 0; i < r->nImageInfoNum; ++i) {
    const Json::Value& image = tamblix::JsonItem(images, static_cast<unsigned>(i));
    AccessImageInfo& info = r->stuImageInfo[i];
    const Json::Value& imageType = JsonMember(image, "Type");
    info.nType = Present(imageType) ? Int(imageType) : -1;
    info.nOffset = UInt(JsonMember(image, "Offset"));
    info.nLength = UInt(JsonMember(image, "Length"));
    info.nWidth = UInt(JsonMember(image, "Width"));
    info.nHeight = UInt(JsonMember(image, "Height"));
    ParseBoundingBox(JsonMember(image, "BoundingBox"), &info.stuBoundingBox);
  }
  Text(d, "CitizenIDNo", r->szCitizenIDNo);
  r->nEventGroupID = UInt(JsonMember(d, "EventGroupID"));
  const Json::Value& cards = JsonMember(d, "CompanionCards");
  if (cards.isArray()) r->nCompanionCardNum = TextList(cards, r->szCompanionCards, kAccessCompanionCards);
  uint32_t companions = Companions(cards, r, &AccessCompanion::szCardNo);
  companions = std::max(companions, Companions(JsonMember(d, "CompanionUserIDs"), r, &AccessCompanion::szUserID));
  companions = std::max(companions, Companions(JsonMember(d, "CompanionNames"), r, &AccessCompanion::szName));
  r->nCompanionNum = static_cast<int32_t>(tamblix::ClampCount(companions, kAccessCompanions));
  Worker(JsonMember(d, "CustomWorkerInfo"), r);
  r->emReadCardState = ReadIntInRange(JsonMember(d, "ReadCardState"), 0, 1, -1);
  TextIfPresent(d, "SN", r->szSN);
  const Json::Value& hat = JsonMember(JsonMember(d, "ObjectProperties"), "HatInfo");
  if (Present(hat)) {
    r->nHatType = Int(JsonMember(hat, "HatType"));
    r->emHatColor = HatColor(JsonMember(hat, "HatColor"));
  }
  const Json::Value& lift = JsonMember(d, "LiftCaller");
  if (Present(lift)) r->emLiftCaller = ReadIntInRange(lift, 1, 3, 0);
  Temperature(JsonMember(d, "ManTemperatureInfo"), r);
  Text(d, "CitizenName", r->szCitizenName);
  uint32_t mask = UInt(JsonMember(d, "Mask"));
  r->emMask = mask != 0 ? static_cast<int32_t>(mask + 1u) : 0;
  r->nFaceIndex = UInt(JsonMember(d, "FaceIndex"));
  Text(d, "SubUserID", r->szSubUserID);
  Text(d, "StudentNum", r->szStudentNum);
  const Json::Value& userType = JsonMember(d, "UserType");
  r->emUserType = Present(userType) ? ReadIntInRange(userType, 0, 5, -1) : -1;
  r->bRealUTC = v.hasRealUtc;
  if (v.hasRealUtc) r->stuRealUTC = v.realUtc;
  Text(d, "QRCode", r->szQRCode);
  Text(d, "CompanyName", r->szCompanyName);
  r->nScore = Int(JsonMember(d, "Score"));
  r->emFaceCheck = ReadIntInRange(JsonMember(d, "FaceCheck"), 0, 1, 2);
  const Json::Value& expired = JsonMember(d, "QRCodeIsExpired");
  if (Present(expired)) r->emQRCodeIsExpired = ReadIntInRange(expired, 1, 2, 0);
  const Json::Value& qrState = JsonMember(d, "QRCodeState");
  if (Present(qrState)) r->emQRCodeState = TextIndex(qrState, kQrStates);
  const Json::Value& validTo = JsonMember(d, "QRCodeValidTo");
  if (Present(validTo)) ParsePlainDateTime(validTo, &r->stuQRCodeValidTo);
  r->nBlockId = UInt(JsonMember(d, "BlockId"));
  Text(d, "Section", r->szSection);
  Text(d, "WorkClass", r->szWorkClass);
  const Json::Value& tests = JsonMember(d, "TestItems");
  if (Present(tests)) r->emTestItems = ReadIntInRange(tests, 0, 4, -1);
  const Json::Value& result = JsonMember(d, "TestResult");
  if (Present(result)) {
    r->nHandValue = UInt(JsonMember(result, "HandValue"));
    r->nLeftFootValue = UInt(JsonMember(result, "LeftFootValue"));
    r->nRightFootValue = UInt(JsonMember(result, "RightFootValue"));
    const Json::Value& esd = JsonMember(result, "ESDResult");
    if (Present(esd)) r->emESDResult = ReadIntInRange(esd, 0, 6, -1);
  }
  Text(d, "DeviceID", r->szDeviceID);
  Text(d, "UserUniqueID", r->szUserUniqueID);
  Health(d, r);
  Text(d, "TrafficPlate", r->szTrafficPlate);
  Text(d, "QRCodeEx", r->szQRCodeEx);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

void ReleaseAccessControl(DEV_EVENT_ACCESS_CONTROL_INFO* r) { ReleaseEventObject(&r->stuObject); }

TAMBLIX_EVENT_FILLER(AccessControl, 516, FillAccessControl);
TAMBLIX_EVENT_RELEASE(AccessControl, 516, DEV_EVENT_ACCESS_CONTROL_INFO, ReleaseAccessControl);

}  // namespace
