/*
 * Converts the small parts of a rule body between JSON values and fixed-size records. Parsers cap
 * the element count at the array's capacity and store how many slots they filled; packers clamp
 * the stored count again before they read the array. Members that are absent mostly leave their
 * fields untouched, so a caller that wants defaults hands in a cleared record. The larger
 * converters are built from the smaller ones: regions use the point lists, and the size filter
 * uses the calibrate boxes and size pairs. No state is kept between calls.
 */
#include "convert/analyse/RuleElements.h"

#include <cstdio>
#include <string>

#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"
#include "protocol/RulePack.h"

namespace tamblix {
namespace analyse {
namespace {

// The position in the table is the code stored in the record, so the order is fixed.
// PackSizeFilter tests codes against a literal 3, which must follow the length of this table and
// the next.
const char* const kMeasureModes[] = {"Pixel", "Metric", "CalibratedPixel"};
const char* const kFilterTypes[] = {"ByLength", "ByArea", "ByWidthHeight"};
const char* const kTriggerPositions[] = {"Center", "LeftCenter", "TopCenter", "RightCenter", "BottomCenter"};
const char* const kSpeedLimitTypes[] = {"", "SpeedBelow", "SpeedAbove", "SpeedEqual"};
// PackObjectTypeList relies on 2 being the last index here; a new type needs that bound raised
// too.
const char* const kObjectFilterTypes[] = {"", "Human", "Vehicle"};

// Does not check the length itself. MinSize and MaxSize are checked for two elements before the
// call, whereas the area and ratio sizes come here directly.
void ReadSize(const Json::Value& v, SizeF& size) {
  size.width = LenientFloat(JsonItem(v, 0));
  size.height = LenientFloat(JsonItem(v, 1));
}

Json::Value SizeArray(const SizeF& size) {
  Json::Value v(Json::arrayValue);
  v.append(FloatReal(size.width));
  v.append(FloatReal(size.height));
  return v;
}

// An absent member leaves both boxes and count as they were, while a present one restarts the
// count from 0.
void ReadBoxes(const Json::Value& filter, const char* name, CalibrateCenterInfo* boxes, int32_t* count) {
  const Json::Value& v = JsonMember(filter, name);
  if (Present(v)) ParseCalibrateCenters(v, boxes, count);
}

}  // namespace

// The caller must keep n within the capacity of points. It limits the elements looked at, not the
// points kept: [[1,2],null,[3],[4,5]] with n = 4 stores (1,2) and (4,5) and sets count to 2.
bool ParsePointList(const Json::Value& value, uint32_t n, PointInfo* points, int32_t* count) {
  if (points == nullptr || count == nullptr) return false;
  *count = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(value, i);
    if (e.isNull() || ElementCount(e) < 2) continue;
    points[*count].x = LenientInt(JsonItem(e, 0));
    points[*count].y = LenientInt(JsonItem(e, 1));
    ++*count;
  }
  return true;
}

bool PackPointList(const PointInfo* points, uint32_t n, Json::Value& target) {
  if (points == nullptr) return false;
  for (uint32_t i = 0; i < n; ++i) {
    // The target is turned into an array only inside the loop, which is why n = 0 leaves it
    // untouched.
    Json::Value& p = AsArray(target)[i];
    // Starts the element afresh, since append would otherwise lengthen a point that is already
    // there.
    p = Json::Value(Json::arrayValue);
    p.append(points[i].x);
    p.append(points[i].y);
  }
  return true;
}

uint32_t RegionCount(const RegionInfo& region) {
  // The cast turns a negative count into a huge one, which the clamp then brings down: -1 becomes
  // 4294967295 and so 20.
  uint32_t n = static_cast<uint32_t>(region.nPointNum);
  return n > kMaxRegionPoints ? kMaxRegionPoints : n;
}

bool ParseRegion(RegionInfo* region, const Json::Value& value) {
  if (region == nullptr) return false;
  uint32_t n = ElementCount(value);
  // Only the first 20 elements are considered, so a null among them is not made up for by the
  // 21st. Slots past nPointNum keep their old contents.
  if (n > kMaxRegionPoints) n = kMaxRegionPoints;
  return ParsePointList(value, n, region->stuPoints, &region->nPointNum);
}

bool PackRegion(const RegionInfo* region, Json::Value& target) {
  if (region == nullptr) return false;
  return PackPointList(region->stuPoints, RegionCount(*region), target);
}

void PackRegionPoints(const RegionInfo& region, Json::Value& parent, const char* member) {
  uint32_t n = RegionCount(region);
  // Must come before the indexing below, because operator[] on a JSON object creates the member it
  // is asked for.
  if (n == 0) return;
  PackPointList(region.stuPoints, n, AsObject(parent)[member]);
}

bool PackDateTimeText(Json::Value& target, const DateTimeInfo* time) {
  // Large enough for any field values: six ints of at most 11 characters, five separators and the
  // terminator take 72 bytes.
  char text[256];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time->year, time->month, time->day,
                time->hour, time->minute, time->second);
  target = text;
  return true;
}

bool ParseDateTimeText(const Json::Value& value, DateTimeInfo* time) {
  std::string text = value.isString() ? value.asString() : std::string();
  // Succeeds only when all six numbers are read. Fields are written as they are matched, so
  // "2024-03" returns false but has already set year and month. Only the layout is checked, not
  // ranges: a month of 13 passes.
  return std::sscanf(text.c_str(), "%04d-%02d-%02d %02d:%02d:%02d", &time->year, &time->month, &time->day,
                     &time->hour, &time->minute, &time->second) == 6;
}

bool ParseCalibrateCenters(const Json::Value& value, CalibrateCenterInfo* centers, int32_t* count) {
  if (centers == nullptr || count == nullptr) return false;
  uint32_t n = ElementCount(value);
  if (n > kMaxCalibrateBoxes) n = kMaxCalibrateBoxes;
  *count = 0;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(value, i);
    if (e.isNull()) continue;
    // The slot is taken before its members are read, so an element without a usable "CenterPoint"
    // still counts and keeps the x and y already in the slot. For [null, {"Ratio": 2}] the count
    // is 1 and box 0 gets ratio 2.
    CalibrateCenterInfo& box = centers[(*count)++];
    const Json::Value& center = JsonMember(e, "CenterPoint");
    if (ElementCount(center) >= 2) {
      box.x = LenientInt(JsonItem(center, 0));
      box.y = LenientInt(JsonItem(center, 1));
    }
    box.fRatio = LenientFloat(JsonMember(e, "Ratio"));
  }
  return true;
}

bool PackCalibrateCenters(const CalibrateCenterInfo* centers, const int32_t* count, Json::Value& target) {
  if (centers == nullptr || count == nullptr) return false;
  uint32_t n = ClampCount(*count, kMaxCalibrateBoxes);
  for (uint32_t i = 0; i < n; ++i) {
    // Indexing a new position yields a null value, which becomes an object on the first member
    // access below.
    Json::Value& box = AsArray(target)[i];
    box["CenterPoint"][0] = centers[i].x;
    box["CenterPoint"][1] = centers[i].y;
    box["Ratio"] = FloatReal(centers[i].fRatio);
  }
  return true;
}

bool ParseSizeFilter(const Json::Value& value, SizeFilterInfo* f) {
  if (f == nullptr) return false;
  const Json::Value& mode = JsonMember(value, "MeasureMode");
  if (Present(mode)) {
    // The flag records presence, not a recognised text. An unknown mode sets it and leaves
    // bMeasureMode alone, so a cleared record then holds 0, Pixel. "Type" works the same way.
    f->bMeasureModeSet = 1;
    int i = IndexOfNoCase(LenientText(mode), kMeasureModes);
    if (i >= 0) f->bMeasureMode = static_cast<uint8_t>(i);
  }
  const Json::Value& type = JsonMember(value, "Type");
  if (Present(type)) {
    f->bFilterTypeSet = 1;
    int i = IndexOfNoCase(LenientText(type), kFilterTypes);
    if (i >= 0) f->bFilterType = static_cast<uint8_t>(i);
  }
  const Json::Value& minSize = JsonMember(value, "MinSize");
  if (Present(minSize)) {
    f->bFilterMinSizeSet = 1;
    // A size with fewer than two elements still counts as present, but the stored size stays as it
    // was.
    if (ElementCount(minSize) > 1) ReadSize(minSize, f->stuFilterMinSize);
  }
  const Json::Value& maxSize = JsonMember(value, "MaxSize");
  if (Present(maxSize)) {
    f->bFilterMaxSizeSet = 1;
    if (ElementCount(maxSize) > 1) ReadSize(maxSize, f->stuFilterMaxSize);
  }
  ReadBoxes(value, "CalibrateBoxs", f->stuCalibrateBoxs, &f->nCalibrateBoxNum);
  ReadBoxes(value, "AreaCalibrateBoxs", f->stuAreaCalibrateBoxs, &f->nAreaCalibrateBoxNum);
  ReadBoxes(value, "RatioCalibrateBoxs", f->stuRatioCalibrateBoxs, &f->nRatioCalibrateBoxs);
  const Json::Value& byArea = JsonMember(value, "ByArea");
  // The area limits are read only when "ByArea" is present, even if its value is false. Without
  // it, "MinArea" and its companions are ignored. The ratio limits depend on "ByRatio" in the same
  // way.
  if (Present(byArea)) {
    f->abByArea = 1;
    f->bByArea = LenientTruth(byArea) ? 1 : 0;
    const Json::Value* v;
    if (Present(*(v = &JsonMember(value, "MinArea")))) f->abMinArea = 1, f->nMinArea = LenientFloat(*v);
    if (Present(*(v = &JsonMember(value, "MaxArea")))) f->abMaxArea = 1, f->nMaxArea = LenientFloat(*v);
    if (Present(*(v = &JsonMember(value, "MinAreaSize")))) f->abMinAreaSize = 1, ReadSize(*v, f->stuMinAreaSize);
    if (Present(*(v = &JsonMember(value, "MaxAreaSize")))) f->abMaxAreaSize = 1, ReadSize(*v, f->stuMaxAreaSize);
  }
  const Json::Value& byRatio = JsonMember(value, "ByRatio");
  if (Present(byRatio)) {
    f->abByRatio = 1;
    f->bByRatio = LenientTruth(byRatio) ? 1 : 0;
    const Json::Value* v;
    if (Present(*(v = &JsonMember(value, "MinRatio")))) f->abMinRatio = 1, f->dMinRatio = LenientDouble(*v);
    if (Present(*(v = &JsonMember(value, "MaxRatio")))) f->abMaxRatio = 1, f->dMaxRatio = LenientDouble(*v);
    if (Present(*(v = &JsonMember(value, "MinRatioSize")))) f->abMinRatioSize = 1, ReadSize(*v, f->stuMinRatioSize);
    if (Present(*(v = &JsonMember(value, "MaxRatioSize")))) f->abMaxRatioSize = 1, ReadSize(*v, f->stuMaxRatioSize);
  }
  const Json::Value& bySize = JsonMember(value, "BySize");
  if (Present(bySize)) {
    f->abBySize = 1;
    f->bBySize = LenientTruth(bySize) ? 1 : 0;
  }
  return true;
}

bool PackSizeFilter(const SizeFilterInfo* f, Json::Value& target, int32_t enable) {
  // Returns before the target is touched, so a disabled filter does not even leave an empty
  // object.
  if (f == nullptr || enable == 0) return false;
  AsObject(target);
  // The range test guards the table lookup; a code of 3 or more leaves the member out.
  if (f->bMeasureModeSet && f->bMeasureMode < 3) target["MeasureMode"] = kMeasureModes[f->bMeasureMode];
  if (f->bFilterTypeSet && f->bFilterType < 3) target["Type"] = kFilterTypes[f->bFilterType];
  if (f->bFilterMinSizeSet) target["MinSize"] = SizeArray(f->stuFilterMinSize);
  if (f->bFilterMaxSizeSet) target["MaxSize"] = SizeArray(f->stuFilterMaxSize);
  // Evaluating the argument creates the member, so a filter with no boxes still gets a null
  // "CalibrateBoxs". The other two box lists behave alike.
  PackCalibrateCenters(f->stuCalibrateBoxs, &f->nCalibrateBoxNum, target["CalibrateBoxs"]);
  PackCalibrateCenters(f->stuAreaCalibrateBoxs, &f->nAreaCalibrateBoxNum, target["AreaCalibrateBoxs"]);
  PackCalibrateCenters(f->stuRatioCalibrateBoxs, &f->nRatioCalibrateBoxs, target["RatioCalibrateBoxs"]);
  if (f->abByArea) target["ByArea"] = f->bByArea != 0;
  // Each limit follows its own flag here and does not depend on abByArea, unlike on the parse
  // side.
  if (f->abMinArea) target["MinArea"] = FloatReal(f->nMinArea);
  if (f->abMaxArea) target["MaxArea"] = FloatReal(f->nMaxArea);
  if (f->abMinAreaSize) target["MinAreaSize"] = SizeArray(f->stuMinAreaSize);
  if (f->abMaxAreaSize) target["MaxAreaSize"] = SizeArray(f->stuMaxAreaSize);
  if (f->abByRatio) target["ByRatio"] = f->bByRatio != 0;
  if (f->abMinRatio) target["MinRatio"] = f->dMinRatio;
  if (f->abMaxRatio) target["MaxRatio"] = f->dMaxRatio;
  if (f->abMinRatioSize) target["MinRatioSize"] = SizeArray(f->stuMinRatioSize);
  if (f->abMaxRatioSize) target["MaxRatioSize"] = SizeArray(f->stuMaxRatioSize);
  if (f->abBySize) target["BySize"] = f->bBySize != 0;
  return true;
}

bool ParseTriggerPositionList(const Json::Value& value, uint32_t n, uint8_t* codes, uint32_t* count) {
  if (codes == nullptr || count == nullptr) return false;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(value, i);
    if (e.isNull()) continue;
    // Counts the element before looking up its text, so an unknown text keeps its place and leaves
    // that code unchanged. From a count of 0, ["LeftCenter", null, "Other", "TopCenter"] gives a
    // count of 3, with codes[0] = 1, codes[1] untouched and codes[2] = 2. The caller must make
    // sure that the starting count plus n fits the array.
    ++*count;
    int code = IndexOfNoCase(LenientText(e), kTriggerPositions);
    if (code >= 0) codes[*count - 1] = static_cast<uint8_t>(code);
  }
  return true;
}

void ReadTriggerPositions(const Json::Value& config, TriggerPositionList& list) {
  const Json::Value& v = JsonMember(config, "TriggerPosition");
  if (!Present(v)) return;
  // Needed because the list parser adds to the count it is given; a leftover count would push
  // writes past the eight codes.
  list.nCount = 0;
  uint32_t n = ElementCount(v);
  ParseTriggerPositionList(v, n > kMaxTriggerPositions ? kMaxTriggerPositions : n, list.codes, &list.nCount);
}

void WriteTriggerPositions(const TriggerPositionList& list, Json::Value& config) {
  uint32_t n = list.nCount > kMaxTriggerPositions ? kMaxTriggerPositions : list.nCount;
  PackTriggerPosition(list.codes, n, AsObject(config)["TriggerPosition"]);
}

void ParseMoveSpeedFilter(MoveSpeedFilterInfo* filter, const Json::Value& value) {
  // All three fields are overwritten whether or not their members exist, so a previous filter does
  // not show through.
  filter->bEnable = LenientTruth(JsonMember(value, "Enable")) ? 1 : 0;
  filter->nSpeedValue = LenientInt(JsonMember(value, "SpeedValue"));
  filter->emSpeedLimitType = EnumIndexFromJson(JsonMember(value, "SpeedLimitType"), kSpeedLimitTypes, true);
}

void ParseObjectFilter(const Json::Value& value, ObjectFilterInfo* filter) {
  if (value.isNull()) return;
  const Json::Value& types = JsonMember(value, "Type");
  uint32_t n = ElementCount(types);
  if (n > kMaxObjectFilterTypes) n = kMaxObjectFilterTypes;
  // Elements keep their positions here: nulls and unknown texts are neither skipped nor closed up,
  // so the count equals the clamped array length.
  filter->nObjectTypeNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i)
    filter->emObjectTypes[i] = EnumIndexFromJson(JsonItem(types, i), kObjectFilterTypes, true);
  const Json::Value& speed = JsonMember(value, "MoveSpeedFilter");
  if (Present(speed)) ParseMoveSpeedFilter(&filter->stuMoveSpeedFilter, speed);
}

void ParseObjectTypeList(const Json::Value& value, ObjectTypeList* list) {
  const Json::Value& types = JsonMember(value, "Type");
  uint32_t n = ElementCount(types);
  if (n > kMaxObjectFilterTypes) n = kMaxObjectFilterTypes;
  // There is no early return for a null value as in ParseObjectFilter, so the count is rewritten
  // on every call.
  list->nCount = n;
  for (uint32_t i = 0; i < n; ++i)
    list->emTypes[i] = static_cast<uint32_t>(EnumIndexFromJson(JsonItem(types, i), kObjectFilterTypes, true));
}

void PackObjectTypeList(const ObjectTypeList& list, Json::Value& filter) {
  uint32_t n = list.nCount > kMaxObjectFilterTypes ? kMaxObjectFilterTypes : list.nCount;
  // Codes above 2 fall back to index 0 to stay inside the table, so 7 is packed as 0 would be.
  // With a count of 0 the loop does not run and the filter is left as it was.
  for (uint32_t i = 0; i < n; ++i)
    AsArray(AsObject(filter)["Type"])[i] =
        EnumTextFromIndex(static_cast<int>(list.emTypes[i] > 2 ? 0 : list.emTypes[i]), kObjectFilterTypes, true);
}

}  // namespace analyse
}  // namespace tamblix
