// "VideoAnalyseModule" and "RemoteVideoAnalyseModule": up to 16 detection
// modules per channel with regions, size filters, calibration boxes and more.
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {

using analyse::PackCalibrateCenters;
using analyse::ParseCalibrateCenters;

// The index is the category code, and entry 0 stands for no category. Spellings such as
// "Trainning" are matched and written as they stand. "Tractor" occurs at 20 and at 51. When the
// table grows, kVehicleCategoryCount has to grow with it: too many texts don't compile, and too
// few leave null pointers that ParseVehicleCategory would compare against.
const char* const kVehicleCategories[kVehicleCategoryCount] = {"",
                                                               "Motor",
                                                               "Non-Motor",
                                                               "Bus",
                                                               "Bicycle",
                                                               "Motorcycle",
                                                               "UnlicensedMotor",
                                                               "LargeCar",
                                                               "MicroCar",
                                                               "EmbassyCar",
                                                               "MarginalCar",
                                                               "AreaoutCar",
                                                               "ForeignCar",
                                                               "DualTriWheelMotorcycle",
                                                               "LightMotorcycle",
                                                               "EmbassyMotorcycle",
                                                               "MarginalMotorcycle",
                                                               "AreaoutMotorcycle",
                                                               "ForeignMotorcycle",
                                                               "FarmTransmitCar",
                                                               "Tractor",
                                                               "Trailer",
                                                               "CoachCar",
                                                               "CoachMotorcycle",
                                                               "TrialCar",
                                                               "TrialMotorcycle",
                                                               "TemporaryEntryCar",
                                                               "TemporaryEntryMotorcycle",
                                                               "TemporarySteerCar",
                                                               "PassengerCar",
                                                               "LargeTruck",
                                                               "MidTruck",
                                                               "SaloonCar",
                                                               "Microbus",
                                                               "MicroTruck",
                                                               "Tricycle",
                                                               "Passerby",
                                                               "OilTankTruck",
                                                               "TankCar",
                                                               "SUV",
                                                               "MPV",
                                                               "Normal",
                                                               "Yellow",
                                                               "DoubleYellow",
                                                               "Police",
                                                               "SAR",
                                                               "Trainning",
                                                               "Personal",
                                                               "Agri",
                                                               "Embassy",
                                                               "Moto",
                                                               "Tractor",
                                                               "OfficialCar",
                                                               "PersonalCar",
                                                               "WarCar",
                                                               "Other",
                                                               "Civilaviation",
                                                               "Black",
                                                               "PureNewEnergyMicroCar",
                                                               "MixedNewEnergyMicroCar",
                                                               "PureNewEnergyLargeCar",
                                                               "MixedNewEnergyLargeCar"};

namespace {

// The empty first entry makes code 0 mean "no property", whereas in the next three tables 0 is a
// real value and so can't signal an unknown text.
const char* const kRegionProperties[] = {"", "Highlight", "RegularBlink", "IrregularBlink"};
const char* const kBackgrounds[] = {"Normal", "Highlight"};
const char* const kModuleFilterTypes[] = {"ByLength", "ByArea", "ByWidthHeight", "ByRatio"};
const char* const kModuleMeasureModes[] = {"Pixel", "Metric", "CalibratedPixel"};
const std::string kLengthMeasureModes[] = {"", "Pixel", "Metric"};
const std::string kLengthFilterTypes[] = {"", "ByHeight"};

uint8_t Bool8(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }
// Keeps the low byte and does not limit the value: 300 becomes 44 and -1 becomes 255.
uint8_t Low8(const Json::Value& v) { return static_cast<uint8_t>(LenientInt(v) & 0xff); }

// Known texts ignoring case; another text keeps 0.
uint8_t NoCaseIndex(const Json::Value& v, const char* const* first, const char* const* last) {
  int i = IndexOfNoCase(LenientText(v), first, last);
  return static_cast<uint8_t>(i < 0 ? 0 : i);
}

// Reads [width, height] without looking at the length of the array. Callers that want a short
// array to leave the size alone check the element count first.
void ReadSize(const Json::Value& v, SizeF& size) {
  size.width = tamblix::LenientFloat(JsonItem(v, 0));
  size.height = tamblix::LenientFloat(JsonItem(v, 1));
}

Json::Value SizePair(const SizeF& size) {
  Json::Value v(Json::arrayValue);
  v.append(static_cast<double>(size.width));
  v.append(static_cast<double>(size.height));
  return v;
}

// Every element counts; a short or null one is the point (0, 0).
void ReadRegionKeepingSlots(const Json::Value& list, RegionInfo& region) {
  // For [[1,2],[3],[5,6]] the count is 3 and the middle point is skipped by the loop below, so it
  // is (0, 0) because the record was cleared before, not because it is written here.
  region.nPointNum = static_cast<int32_t>(ClampCount(ElementCount(list), kMaxLinePoints));
  for (int32_t i = 0; i < region.nPointNum; ++i) {
    const Json::Value& e = JsonItem(list, i);
    if (ElementCount(e) < 2) continue;
    region.stuPoints[i].x = LenientInt(JsonItem(e, 0));
    region.stuPoints[i].y = LenientInt(JsonItem(e, 1));
  }
}

// A member that is present sets an enable flag next to its value, so the caller can tell "sent as
// 0" from "not sent". A missing member leaves both untouched, which relies on the record having
// been zeroed.
void ReadModuleSizeFilter(const Json::Value& f, AnalyseModuleInfo& m) {
  const Json::Value& bySize = JsonMember(f, "BySize");
  if (Present(bySize)) m.abBySize = 1, m.bBySize = Bool8(bySize);
  const Json::Value& type = JsonMember(f, "Type");
  if (Present(type))
    m.bFilterTypeEnable = 1,
    m.byFilterType = NoCaseIndex(type, std::begin(kModuleFilterTypes), std::end(kModuleFilterTypes));
  const Json::Value& minSize = JsonMember(f, "MinSize");
  if (Present(minSize)) {
    m.bFilterMinSizeEnable = 1;
    // A size with fewer than two elements still raises the enable flag but keeps the stored size,
    // so [5] leaves 0 by 0 in a cleared record.
    if (ElementCount(minSize) > 1) ReadSize(minSize, m.stuFilterMinSize);
  }
  const Json::Value& maxSize = JsonMember(f, "MaxSize");
  if (Present(maxSize)) {
    m.bFilterMaxSizeEnable = 1;
    if (ElementCount(maxSize) > 1) ReadSize(maxSize, m.stuFilterMaxSize);
  }
  const Json::Value& mode = JsonMember(f, "MeasureMode");
  if (Present(mode))
    m.bMeasureModeEnable = 1,
    m.bMeasureMode = NoCaseIndex(mode, std::begin(kModuleMeasureModes), std::end(kModuleMeasureModes));
  ParseCalibrateCenters(JsonMember(f, "CalibrateBoxs"), m.stuCalibrateBoxs, &m.nCalibrateBoxNum);
  ParseCalibrateCenters(JsonMember(f, "AreaCalibrateBoxs"), m.stuAreaCalibrateBoxs, &m.nAreaCalibrateBoxNum);
  ParseCalibrateCenters(JsonMember(f, "RatioCalibrateBoxs"), m.stuRatioCalibrateBoxs, &m.nRatioCalibrateBoxNum);
  const Json::Value& byArea = JsonMember(f, "ByArea");
  // The area limits are read only when "ByArea" itself is present, whatever its value. A filter
  // with "MinArea" alone leaves abMinArea at 0. The ratio limits below hang on "ByRatio" in the
  // same way.
  if (Present(byArea)) {
    m.abByArea = 1, m.bByArea = Bool8(byArea);
    const Json::Value& minArea = JsonMember(f, "MinArea");
    if (Present(minArea)) m.abMinArea = 1, m.fMinArea = tamblix::LenientFloat(minArea);
    const Json::Value& maxArea = JsonMember(f, "MaxArea");
    if (Present(maxArea)) m.abMaxArea = 1, m.fMaxArea = tamblix::LenientFloat(maxArea);
    const Json::Value& minAreaSize = JsonMember(f, "MinAreaSize");
    if (Present(minAreaSize)) m.abMinAreaSize = 1, ReadSize(minAreaSize, m.stuMinAreaSize);
    const Json::Value& maxAreaSize = JsonMember(f, "MaxAreaSize");
    if (Present(maxAreaSize)) m.abMaxAreaSize = 1, ReadSize(maxAreaSize, m.stuMaxAreaSize);
  }
  const Json::Value& byRatio = JsonMember(f, "ByRatio");
  if (Present(byRatio)) {
    m.abByRatio = 1, m.bByRatio = Bool8(byRatio);
    const Json::Value& minRatio = JsonMember(f, "MinRatio");
    if (Present(minRatio)) m.abMinRatio = 1, m.dMinRatio = LenientDouble(minRatio);
    const Json::Value& maxRatio = JsonMember(f, "MaxRatio");
    if (Present(maxRatio)) m.abMaxRatio = 1, m.dMaxRatio = LenientDouble(maxRatio);
    const Json::Value& minRatioSize = JsonMember(f, "MinRatioSize");
    if (Present(minRatioSize)) m.abMinRatioSize = 1, ReadSize(minRatioSize, m.stuMinRatioSize);
    const Json::Value& maxRatioSize = JsonMember(f, "MaxRatioSize");
    if (Present(maxRatioSize)) m.abMaxRatioSize = 1, ReadSize(maxRatioSize, m.stuMaxRatioSize);
  }
}

// This is not the mirror image of ReadModuleSizeFilter. The type, the plain sizes, the measure
// mode and "BySize" follow their enable flags, but the area and ratio members are written whatever
// theirs say. A filter read without "ByArea" is therefore written with it as false and with zero
// limits.
void WriteModuleSizeFilter(Json::Value& f, const AnalyseModuleInfo& m) {
  AsObject(f);
  // The bound keeps the table access in range. A code of 4 or more drops the member and doesn't
  // fail the call.
  if (m.bFilterTypeEnable && m.byFilterType < 4) f["Type"] = kModuleFilterTypes[m.byFilterType];
  if (m.bFilterMinSizeEnable) f["MinSize"] = SizePair(m.stuFilterMinSize);
  if (m.bFilterMaxSizeEnable) f["MaxSize"] = SizePair(m.stuFilterMaxSize);
  if (m.bMeasureModeEnable && m.bMeasureMode < 3) f["MeasureMode"] = kModuleMeasureModes[m.bMeasureMode];
  PackCalibrateCenters(m.stuCalibrateBoxs, &m.nCalibrateBoxNum, f["CalibrateBoxs"]);
  PackCalibrateCenters(m.stuAreaCalibrateBoxs, &m.nAreaCalibrateBoxNum, f["AreaCalibrateBoxs"]);
  PackCalibrateCenters(m.stuRatioCalibrateBoxs, &m.nRatioCalibrateBoxNum, f["RatioCalibrateBoxs"]);
  f["ByArea"] = m.bByArea != 0;
  f["MinArea"] = static_cast<double>(m.fMinArea);
  f["MaxArea"] = static_cast<double>(m.fMaxArea);
  f["MinAreaSize"] = SizePair(m.stuMinAreaSize);
  f["MaxAreaSize"] = SizePair(m.stuMaxAreaSize);
  f["ByRatio"] = m.bByRatio != 0;
  f["MinRatio"] = m.dMinRatio;
  f["MaxRatio"] = m.dMaxRatio;
  f["MinRatioSize"] = SizePair(m.stuMinRatioSize);
  f["MaxRatioSize"] = SizePair(m.stuMaxRatioSize);
  if (m.abBySize) f["BySize"] = m.bBySize != 0;
}

// The module's lists write nothing for a count below 1 (the rule regions'
// unsigned reading would take -1 as all 20 points).
uint32_t PointCount(const RegionInfo& region) { return ClampCount(region.nPointNum, analyse::kMaxRegionPoints); }

void WritePoints(Json::Value& target, const RegionInfo& region) {
  // With no points the target is never indexed and stays null. The callers test PointCount before
  // they name the member, because operator[] on a Json::Value would already have created it.
  uint32_t n = PointCount(region);
  for (uint32_t i = 0; i < n; ++i) target[i] = Pair(region.stuPoints[i]);
}

// Turns one record into one element of the table. Optional members are left out when their flag is
// off, while the others are written even if they are zero, so the output can hold more members
// than the JSON the record was read from.
void WriteModule(Json::Value& e, const AnalyseModuleInfo& m) {
  // ParseAnalyseModule puts the same text into both type fields and sets this flag, so a record
  // that was read is written from szSceneTypeEx. A caller who changes only szSceneType must clear
  // the flag for the change to take effect.
  if (m.abSceneTypeEx != 0)
    PutText(e["Type"], m.szSceneTypeEx);
  else
    PutText(e["Type"], m.szSceneType);
  PutText(e["ObjectType"], m.szObjectType);
  e["SnapShot"] = m.bSnapShot != 0;
  e["Sensitivity"] = m.bySensitivity;
  e["PtzPresetId"] = m.nPtzPresetId;
  e["AntiDisturbance"] = m.bAntiDisturbance != 0;
  e["Backlight"] = m.bBacklight != 0;
  e["Shadow"] = m.bShadow != 0;
  e["ContourAssistantTrack"] = m.bContourAssistantTrack != 0;
  if (PointCount(m.stuDetectRegion) > 0) WritePoints(e["DetectRegion"], m.stuDetectRegion);
  if (PointCount(m.stuTrackRegion) > 0) WritePoints(e["TrackRegion"], m.stuTrackRegion);
  // If region 0 is empty and region 1 has points, the array becomes [null, [...]], and the parser
  // skips the null but keeps its place. Empty regions at the end are lost: three regions with the
  // last one empty come back as two.
  uint32_t excludes = ClampCount(m.nExcludeRegionNum, kMaxExcludeRegions);
  // A region without points writes nothing at its place, and no member when
  // no region has any.
  for (uint32_t i = 0; i < excludes; ++i)
    if (PointCount(m.stuExcludeRegion[i]) > 0) WritePoints(e["ExcludeRegion"][i], m.stuExcludeRegion[i]);
  if (m.bBackgroudEnable && m.byBackgroud < 2) e["Backgroud"] = kBackgrounds[m.byBackgroud];
  // These four flags and the one for the plate mode must be exactly 1; another nonzero value drops
  // the member. The background and image size flags accept anything but 0.
  if (m.bAccuracy == 1) e["Accuracy"] = m.byAccuracy;
  if (m.bMovingStep == 1) e["MovingStep"] = m.byMovingStep;
  if (m.bScalingFactor == 1) e["ScalingFactor"] = m.byScalingFactor;
  if (m.bDetectBalance == 1) e["DetectBalance"] = m.nDetectBalance;
  WriteModuleSizeFilter(e["SizeFilter"], m);
  uint32_t filters = ClampCount(m.nObjectFilterNum, kMaxModuleObjectFilters);
  for (uint32_t i = 0; i < filters; ++i) {
    Json::Value& f = e["ObjectFilter"][i];
    PutText(f["ObjectType"], m.stuObjectFilter[i].szObjectType);
    analyse::PackSizeFilter(&m.stuObjectFilter[i].stuSizeFilter, f["SizeFilter"], 1);
  }
  if (m.bObjectImageSize != 0) {
    e["ObjectImageSize"]["Width"] = static_cast<double>(m.fObjectImageWidth);
    e["ObjectImageSize"]["Height"] = static_cast<double>(m.fObjectImageHeight);
  }
  uint32_t specials = ClampCount(m.nSpecialDetectRegionNum, kMaxSpecialRegions);
  for (uint32_t i = 0; i < specials; ++i) {
    const SpecialDetectRegionInfo& r = m.stuSpecialDetectRegions[i];
    Json::Value& se = e["SpecialDetectRegion"][i];
    analyse::PackPointList(r.stuRegion.stuPoints, PointCount(r.stuRegion), se["SpecialRegion"]);
    // The clamp matters because the list function trusts the count it is given and reads that many
    // codes.
    PackRegionPropertyList(r.emProperties, ClampCount(r.nPropertyNum, kMaxRegionProperties), se["Property"]);
  }
  uint32_t attributes = ClampCount(m.nAttributeNum, kMaxAttributes);
  for (uint32_t i = 0; i < attributes; ++i) e["Attributes"][i] = FieldText(m.szAttributes[i]);
  uint32_t categories = ClampCount(m.nCategoryNum, kMaxCategories);
  // Indexing creates the array element before the call, so a code outside the table leaves null at
  // its place. Reading that back gives category 0, and the codes after it keep their positions.
  for (uint32_t i = 0; i < categories; ++i) PackVehicleCategory(m.emCategories[i], e["Category"][i]);
  if (m.bPlateAnalyseMode == 1) e["PlateAnalyseMode"] = m.nPlateAnalyseMode;
  // The length filter has no enable flag, so this object is written for each module, including
  // those that were read without one.
  Json::Value& length = e["LengthFilter"];
  length["MeasureMode"] = EnumTextFromIndexStr(m.emLengthMeasureMode, kLengthMeasureModes, false);
  length["Type"] = EnumTextFromIndexStr(m.emLengthFilterType, kLengthFilterTypes, false);
  length["DetectType"] = m.nLengthDetectType;
  length["MinLen"] = m.nMinLen;
  length["MaxLen"] = m.nMaxLen;
}

}  // namespace

// Only JSON strings are considered; a number gives 0 and is not turned into text. The search
// starts at 1, so an empty text can't match entry 0 and simply stays unknown.
int32_t ParseVehicleCategory(const Json::Value& value) {
  if (!value.isString()) return 0;
  std::string text = value.asString();
  int32_t found = 0;
  for (int32_t i = 1; i < kVehicleCategoryCount; ++i)
    if (EqualNoCase(text, kVehicleCategories[i])) found = i;
  return found;
}

// An index outside the table leaves the target as it was, and the return value is 1 either way, so
// it doesn't tell whether a text was written.
int PackVehicleCategory(int32_t index, Json::Value& target) {
  if (index >= 0 && index < kVehicleCategoryCount) SetJsonString(target, kVehicleCategories[index], true);
  return 1;
}

// Entries are added after the *count already there, so the caller has to start from 0 for a fresh
// list. Null elements take no place, unlike texts that are not known.
int ParseRegionPropertyList(const Json::Value& list, uint32_t n, int32_t* codes, int32_t* count) {
  if (codes == nullptr || count == nullptr) return 0;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(list, i);
    if (e.isNull()) continue;
    // The count is the caller's; past the array nothing is stored.
    if (*count < 0 || *count >= kMaxRegionProperties) break;
    // The count goes up before the text is looked up, so an unknown property keeps a slot whose
    // code is not written. In a cleared record ["Highlight", "x"] gives a count of 2 and the codes
    // 1 and 0.
    ++*count;
    int code = IndexOfNoCase(LenientText(e), kRegionProperties);
    if (code > 0) codes[*count - 1] = code;
  }
  return 1;
}

// Each valid code goes to its own index and the others leave a gap. The codes 1, 0, 3 become
// ["Highlight", null, "IrregularBlink"], which ParseRegionPropertyList reads back as two entries,
// 1 and 3, since it skips nulls. Without a single valid code the target isn't made an array at
// all.
int PackRegionPropertyList(const int32_t* codes, uint32_t n, Json::Value& target) {
  if (codes == nullptr) return 0;
  for (uint32_t i = 0; i < n; ++i)
    if (codes[i] >= 1 && codes[i] <= 3) AsArray(target)[i] = kRegionProperties[codes[i]];
  return 1;
}

// Fills one module from its JSON object. Missing members mostly leave their fields alone, so the
// record must be zeroed beforehand; a record used twice would keep values from the earlier module.
// Lists are clamped to the size of their arrays and the surplus elements are ignored.
void ParseAnalyseModule(const Json::Value& v, AnalyseModuleInfo* m) {
  if (m == nullptr) return;
  const Json::Value& type = JsonMember(v, "Type");
  if (Present(type)) {
    GetText(type, m->szSceneType);
    m->abSceneTypeEx = 1;
    GetText(type, m->szSceneTypeEx);
  }
  const Json::Value& objectType = JsonMember(v, "ObjectType");
  if (Present(objectType)) GetText(objectType, m->szObjectType);
  ReadIfPresent(v, "PtzPresetId", m->nPtzPresetId, LenientInt);
  ReadIfPresent(v, "AntiDisturbance", m->bAntiDisturbance, Bool8);
  ReadIfPresent(v, "Backlight", m->bBacklight, Bool8);
  ReadIfPresent(v, "Shadow", m->bShadow, Bool8);
  ReadIfPresent(v, "SnapShot", m->bSnapShot, Bool8);
  // Only the low byte is kept, so 256 reads as 0. The mask makes explicit what storing into a byte
  // field would do.
  ReadIfPresent(v, "Sensitivity", m->bySensitivity, [](const Json::Value& s) { return LenientUInt(s) & 0xff; });
  ReadIfPresent(v, "ContourAssistantTrack", m->bContourAssistantTrack, Bool8);
  const Json::Value& detect = JsonMember(v, "DetectRegion");
  if (Present(detect)) ReadRegionKeepingSlots(detect, m->stuDetectRegion);
  const Json::Value& excludes = JsonMember(v, "ExcludeRegion");
  if (Present(excludes)) {
    m->nExcludeRegionNum = static_cast<int32_t>(ClampCount(ElementCount(excludes), kMaxExcludeRegions));
    // The count covers all elements up to the limit, null ones included, so region i in the record
    // stays element i of the JSON.
    for (int32_t i = 0; i < m->nExcludeRegionNum; ++i) {
      const Json::Value& e = JsonItem(excludes, i);
      if (!e.isNull()) analyse::ParseRegion(&m->stuExcludeRegion[i], e);
    }
  }
  const Json::Value& track = JsonMember(v, "TrackRegion");
  if (Present(track)) ReadRegionKeepingSlots(track, m->stuTrackRegion);
  const Json::Value& background = JsonMember(v, "Backgroud");
  if (Present(background))
    m->bBackgroudEnable = 1, m->byBackgroud = NoCaseIndex(background, std::begin(kBackgrounds), std::end(kBackgrounds));
  const Json::Value& accuracy = JsonMember(v, "Accuracy");
  if (Present(accuracy)) m->bAccuracy = 1, m->byAccuracy = Low8(accuracy);
  const Json::Value& step = JsonMember(v, "MovingStep");
  if (Present(step)) m->bMovingStep = 1, m->byMovingStep = Low8(step);
  const Json::Value& scaling = JsonMember(v, "ScalingFactor");
  if (Present(scaling)) m->bScalingFactor = 1, m->byScalingFactor = Low8(scaling);
  const Json::Value& balance = JsonMember(v, "DetectBalance");
  if (Present(balance)) m->nDetectBalance = LenientInt(balance), m->bDetectBalance = 1;
  const Json::Value& sizeFilter = JsonMember(v, "SizeFilter");
  if (Present(sizeFilter)) ReadModuleSizeFilter(sizeFilter, *m);
  const Json::Value& filters = JsonMember(v, "ObjectFilter");
  if (Present(filters)) {
    m->nObjectFilterNum = static_cast<int32_t>(ClampCount(ElementCount(filters), kMaxModuleObjectFilters));
    for (int32_t i = 0; i < m->nObjectFilterNum; ++i) {
      const Json::Value& f = JsonItem(filters, i);
      const Json::Value& t = JsonMember(f, "ObjectType");
      if (Present(t)) GetText(t, m->stuObjectFilter[i].szObjectType);
      const Json::Value& s = JsonMember(f, "SizeFilter");
      if (Present(s)) analyse::ParseSizeFilter(s, &m->stuObjectFilter[i].stuSizeFilter);
    }
  }
  const Json::Value& image = JsonMember(v, "ObjectImageSize");
  if (Present(image)) {
    // The flag is raised first and taken back if either side is missing, so it ends as 1 only when
    // both are there. {"Width": 100} stores the width but leaves the flag at 0, and WriteModule
    // then omits the whole member.
    m->bObjectImageSize = 1;
    const Json::Value& w = JsonMember(image, "Width");
    if (Present(w))
      m->fObjectImageWidth = static_cast<float>(LenientUInt(w));
    else
      m->bObjectImageSize = 0;
    const Json::Value& h = JsonMember(image, "Height");
    if (Present(h))
      m->fObjectImageHeight = static_cast<float>(LenientUInt(h));
    else
      m->bObjectImageSize = 0;
  }
  const Json::Value& specials = JsonMember(v, "SpecialDetectRegion");
  if (Present(specials)) {
    m->nSpecialDetectRegionNum = static_cast<int32_t>(ClampCount(ElementCount(specials), kMaxSpecialRegions));
    for (int32_t i = 0; i < m->nSpecialDetectRegionNum; ++i) {
      const Json::Value& s = JsonItem(specials, i);
      SpecialDetectRegionInfo& r = m->stuSpecialDetectRegions[i];
      const Json::Value& region = JsonMember(s, "SpecialRegion");
      if (Present(region)) analyse::ParseRegion(&r.stuRegion, region);
      const Json::Value& property = JsonMember(s, "Property");
      // The count is clamped to the length of the array before the call, and nPropertyNum starts
      // from 0 only because the record was cleared.
      if (Present(property))
        ParseRegionPropertyList(property, ClampCount(ElementCount(property), kMaxRegionProperties), r.emProperties,
                                &r.nPropertyNum);
    }
  }
  const Json::Value& attributes = JsonMember(v, "Attributes");
  if (Present(attributes)) {
    m->nAttributeNum = static_cast<int32_t>(ClampCount(ElementCount(attributes), kMaxAttributes));
    for (int32_t i = 0; i < m->nAttributeNum; ++i) {
      const Json::Value& a = JsonItem(attributes, i);
      // A null attribute keeps its place as an empty text, since the count was set beforehand.
      if (a.isNull()) continue;
      std::string text = LenientText(a);
      // Clearing the slot and copying one byte less than its size makes the text end in a zero
      // byte, even when it is cut or when the slot held a longer one.
      std::memset(m->szAttributes[i], 0, sizeof m->szAttributes[i]);
      std::memcpy(m->szAttributes[i], text.data(), std::min<size_t>(text.size(), sizeof m->szAttributes[i] - 1));
    }
  }
  const Json::Value& categories = JsonMember(v, "Category");
  // Unlike the other lists, this one must be a real JSON array; another kind of value leaves the
  // count as it is. Unknown names are stored as 0 and keep their position.
  if (categories.isArray()) {
    m->nCategoryNum = static_cast<int32_t>(ClampCount(categories.size(), kMaxCategories));
    for (int32_t i = 0; i < m->nCategoryNum; ++i) m->emCategories[i] = ParseVehicleCategory(categories[i]);
  }
  const Json::Value& plate = JsonMember(v, "PlateAnalyseMode");
  if (Present(plate)) m->bPlateAnalyseMode = 1, m->nPlateAnalyseMode = LenientInt(plate);
  const Json::Value& length = JsonMember(v, "LengthFilter");
  if (Present(length)) {
    // Both codes are assigned whenever "LengthFilter" is present, even if the member itself is
    // missing, while the three numbers below keep their old values in that case.
    m->emLengthMeasureMode = EnumIndexFromJsonStr(JsonMember(length, "MeasureMode"), kLengthMeasureModes, true);
    m->emLengthFilterType = EnumIndexFromJsonStr(JsonMember(length, "Type"), kLengthFilterTypes, true);
    ReadIfPresent(length, "DetectType", m->nLengthDetectType, LenientInt);
    ReadIfPresent(length, "MinLen", m->nMinLen, LenientInt);
    ReadIfPresent(length, "MaxLen", m->nMaxLen, LenientInt);
  }
}

// Elements beyond kMaxModules are dropped without an error. A null element counts and leaves its
// record untouched, so module i always belongs to element i. The result is 1 even for a null
// target and says nothing about the content.
int ParseAnalyseModuleList(const Json::Value& table, AnalyseModulesInfo* modules) {
  if (modules == nullptr) return 1;
  modules->nMoudlesNum = static_cast<int32_t>(ClampCount(ElementCount(table), kMaxModules));
  for (int32_t i = 0; i < modules->nMoudlesNum; ++i) {
    const Json::Value& e = JsonItem(table, i);
    if (!e.isNull()) ParseAnalyseModule(e, &modules->stuModuleInfo[i]);
  }
  return 1;
}

// The target becomes an array first, so null modules or a count of 0 give [] and not null. The
// clamp protects callers that haven't checked the count themselves.
int PackAnalyseModuleList(Json::Value& target, const AnalyseModulesInfo* modules) {
  target = Json::Value(Json::arrayValue);
  if (modules == nullptr) return 1;
  uint32_t n = ClampCount(modules->nMoudlesNum, kMaxModules);
  for (uint32_t i = 0; i < n; ++i) WriteModule(target[i], modules->stuModuleInfo[i]);
  return 1;
}

}  // namespace analysesetup
}  // namespace tamblix

using namespace tamblix::analysesetup;

int VideoAnalyse_VideoAnalyseModule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(AnalyseModulesInfo)) return 0;
  // Filled in the caller's cleared buffer (a scratch copy for an unaligned one).
  tamblix::analyse::WorkRecord<AnalyseModulesInfo> modules(lpOutBuffer);
  // This test comes before the memset, so when there is no record to work in the caller's buffer
  // keeps its content. From the memset on, a failure leaves it zeroed.
  if (modules.get() == nullptr) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& result = tamblix::JsonMember(root, "result");
  if (tamblix::Present(result) && !tamblix::LenientTruth(result)) return 0;
  // The return value is not used, as it is 1 in each case. A reply without modules is therefore a
  // success with a count of 0.
  ParseAnalyseModuleList(tamblix::JsonParams(root, "table"), modules.get());
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(sizeof(AnalyseModulesInfo));
  // Must come after the parsing, because for an unaligned buffer the modules have been built in
  // the scratch copy until now.
  modules.CopyOut();
  return 1;
}

int VideoAnalyse_VideoAnalyseModule_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(AnalyseModulesInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  // The records hold doubles: an unaligned input is read from an aligned copy.
  tamblix::frame::AlignedInput<AnalyseModulesInfo> input(lpInBuffer);
  const AnalyseModulesInfo* modules = input.get();
  if (modules == nullptr) return 0;
  int ok = 0;
  // Too many modules fail the call here, although PackAnalyseModuleList could have cut the list,
  // so a caller never gets a shortened configuration back as a success. A negative count passes
  // this test and is written as an empty array.
  if (modules->nMoudlesNum <= kMaxModules) {
    Json::Value root;
    PackAnalyseModuleList(root, modules);
    std::string text = tamblix::JsonWriteCompact(root);
    // The strict comparison leaves room for the final zero byte: 100 characters need a buffer of
    // at least 101. If the text doesn't fit, nothing is copied and the cleared buffer reads as an
    // empty string.
    if (text.size() < dwOutBufferSize) {
      std::memcpy(szOutBuffer, text.data(), text.size());
      ok = 1;
    }
  }
  return ok;
}

namespace {
// Both names share one pair of functions, so a change to the parser or the writer affects the two
// alike.
const tamblix::ConverterEntry kEntries[] = {
    {"VideoAnalyseModule", VideoAnalyse_VideoAnalyseModule_Parse, VideoAnalyse_VideoAnalyseModule_Packet},
    {"RemoteVideoAnalyseModule", VideoAnalyse_VideoAnalyseModule_Parse, VideoAnalyse_VideoAnalyseModule_Packet},
};
// Objects in one source file are initialised from top to bottom, so the table has to stay above
// the registrar that is given it.
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
