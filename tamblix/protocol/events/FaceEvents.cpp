/*
 * Turns the JSON data of face detection and face recognition events into fixed-layout records.
 * Both record parsers expect a zeroed record, so a key that is skipped leaves 0 unless the code
 * stores another default such as -1 or 999. They share the small readers in the unnamed namespace
 * for sex, age, features, feature vector and status. The recognition parser also allocates heap
 * texts for its candidates, and its release function walks the same counts to free them. The
 * registrations at the end tie codes 26 and 279 to the matching release.
 */
#include "protocol/events/FaceEvents.h"

#include <algorithm>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

// The position in the table is the number stored in the record, so entries cannot be reordered or
// inserted in the middle: "WearGlasses" is 1, "NoGlasses" 10 and "SunGlasses" 14.
const char* const kFaceFeatureNames[kFaceFeatureCount] = {
    "",      "WearGlasses", "Smile", "Anger",     "Sadness", "Disgust",  "Fear",      "Surprise",
    "Neutral", "Laugh",     "NoGlasses", "Happy", "Confused", "Scream", "SunGlasses"};
const char* const kFaceSexNames[3] = {"", "Man", "Woman"};

namespace {

// Value + 1 for an integer of 0..2, else 0.
int32_t ThreeState(const Json::Value& v) {
  int64_t i = 0;
  // The shift keeps a reported 0 apart from a missing value: 0 is stored as 1 and 2 as 3, while 3
  // gives 0.
  return tamblix::IntegerIn(v, 0, 2, &i) ? static_cast<int32_t>(i) + 1 : 0;
}

int32_t SexOf(const Json::Value& v) { return v.isString() ? TextIndex(v, kFaceSexNames) : 0; }
int32_t AgeOf(const Json::Value& v) { return IsIntegral(v) ? Int(v) : -1; }

// Stores at most 32 entries, the size of emFeatures in the records. The count covers list entries,
// not recognised names, so a name that is not in the table still takes a slot.
int32_t FeatureList(const Json::Value& list, int32_t* features) {
  int32_t n = static_cast<int32_t>(tamblix::ClampCount(list.isArray() ? list.size() : 0, 32));
  for (int32_t i = 0; i < n; ++i) features[i] = TextIndex(tamblix::JsonItem(list, static_cast<unsigned>(i)), kFaceFeatureNames);
  return n;
}

int32_t TemperatureUnit(const Json::Value& data) {
  const Json::Value& unit = JsonMember(data, "TempUnit");
  // Absent and wrong differ here: no "TempUnit" gives 0, while a unit of 5 gives -1.
  return Present(unit) ? ReadIntInRange(unit, 0, 2, -1) : 0;
}

int32_t DetectStatus(const Json::Value& data) {
  const Json::Value& status = JsonMember(data, "DetectStatus");
  if (!Present(status)) return 0;
  uint32_t s = UInt(status);
  // Status 0 to 2 becomes 1 to 3, which leaves 0 for a missing or larger value; a 3 therefore ends
  // as 0.
  return s <= 2 ? static_cast<int32_t>(s) + 1 : 0;
}

// A template because the two event records are unrelated structs that merely share these field
// names.
template <typename R>
void FeatureVector(const Json::Value& data, R* r) {
  const Json::Value& vector = JsonMember(data, "FeatureVector");
  r->nFeatureVectorOffset = UInt(JsonMember(vector, "Offset"));
  r->nFeatureVectorLength = UInt(JsonMember(vector, "Length"));
  r->bFeatureEncrypted = Bool01(JsonMember(vector, "FeatureEnc"));
}

void FaceBoxOf(const Json::Value& e, FaceBox* box) {
  box->nObjectID = Int(JsonMember(e, "ObjectID"));
  Text(e, "ObjectType", box->szObjectType);
  box->nRelativeID = Int(JsonMember(e, "nRelativeID"));
  const Json::Value& rect = JsonMember(e, "BoundingBox");
  // A box needs four numbers and a centre two; a shorter array leaves the field as it was rather
  // than half filled.
  if (rect.isArray() && rect.size() >= 4)
    for (unsigned i = 0; i < 4; ++i) box->stuBoundingBox.v[i] = Int(tamblix::JsonItem(rect, i));
  const Json::Value& center = JsonMember(e, "Center");
  if (center.isArray() && center.size() >= 2) {
    // The step through uint16_t keeps the low 16 bits, so 65535 is stored as -1.
    box->stuCenter.x = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(center, 0))));
    box->stuCenter.y = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(center, 1))));
  }
}

// A zeroed heap text of `size` bytes for a candidate buffer that is still
// null; a failed one keeps the null pointer and gets size 0, so the
// candidate's reader skips that text.
void CandidateText(char*& text, uint8_t& capacity, uint8_t size, const char* what) {
  // A buffer that is already there is kept together with its capacity, so a second call neither
  // leaks it nor allocates again. Sizes travel in a uint8_t, which limits a text to 255 bytes.
  if (text != nullptr) return;
  text = static_cast<char*>(tamblix::AllocZeroed(size));
  capacity = text != nullptr ? size : 0;
  if (text == nullptr) {
    LogSetSource("ReqRealPicture", __LINE__, 0);
    LogPrintf("Failed to new %s, size:%d", what, size);
  }
}

}  // namespace

void ParseFaceProperties(const Json::Value& face, FaceProperties* p) {
  if (p == nullptr) return;
  p->emSex = SexOf(JsonMember(face, "Sex"));
  p->nAge = AgeOf(JsonMember(face, "Age"));
  p->nFeatureNum = FeatureList(JsonMember(face, "Feature"), p->emFeatures);
  p->nEye = ThreeState(JsonMember(face, "Eye"));
  p->nMouth = ThreeState(JsonMember(face, "Mouth"));
  p->nMask = ThreeState(JsonMember(face, "Mask"));
  p->nBeard = ThreeState(JsonMember(face, "Beard"));
  p->nAttractive = ReadIntInRange(JsonMember(face, "Attractive"), 0, 100, -1);
  const Json::Value& angle = JsonMember(face, "Angle");
  // Without an array the angles keep what the record held; no 999 is set here as in the detection
  // parser.
  if (angle.isArray())
    for (unsigned i = 0; i < 3; ++i) p->nAngle[i] = Int(tamblix::JsonItem(angle, i));
  UIntIfPresent(face, "FaceQuality", p->nFaceQuality);
  const Json::Value& align = JsonMember(face, "FaceAlignScore");
  p->nFaceAlignScore = Present(align) ? Int(align) : -1;
  const Json::Value& clarity = JsonMember(face, "FaceClarity");
  p->nFaceClarity = Present(clarity) ? Int(clarity) : -1;
  const Json::Value& temp = JsonMember(face, "Temp");
  // The flag tells a measured 0 degrees from no measurement at all.
  if (Present(temp)) {
    p->bHasTemperature = 1;
    p->dTemperature = Real(temp);
  }
  p->emTemperatureUnit = TemperatureUnit(face);
  p->bIsOverTemp = Bool01(JsonMember(face, "IsOverTemp"));
  p->bIsUnderTemp = Bool01(JsonMember(face, "IsUnderTemp"));
  const Json::Value& original = JsonMember(face, "OriginalSize");
  p->nOriginalWidth = Int(JsonMember(original, "Width"));
  p->nOriginalHeight = Int(JsonMember(original, "Height"));
}

void ParseFaceDetectionInfo(const Json::Value& data, EventGroupInfo* group, const EventCommonHeader* header,
                            DEV_EVENT_FACE_DETECTION_INFO* r, const EventImageSize* resolution) {
  if (r == nullptr) return;
  if (group != nullptr) {
    ReadGroupKeys(data, group, true);
    // The group ID read unsigned: a negative one is 0, not its bits.
    const Json::Value& id = JsonMember(data, "GroupID");
    if (Present(id)) group->nGroupID = tamblix::LenientUInt(id);
    // Copied after the group ID is read again, so the record and the caller's group carry the same
    // ID. With a null group the record's copy stays zero.
    r->stuGroupInfo = *group;
  }
  if (header != nullptr) r->stuHead = *header;
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  ParseShortPointList(JsonMember(data, "DetectRegion"), 20, r->stuDetectRegion, &r->nDetectRegionNum);
  Text(data, "Address", r->szAddress);
  r->emSex = SexOf(JsonMember(data, "Sex"));
  r->nAge = AgeOf(JsonMember(data, "Age"));
  r->nFeatureNum = FeatureList(JsonMember(data, "Feature"), r->emFeatures);
  const Json::Value& faces = JsonMember(data, "Faces");
  if (faces.isArray()) {
    // Clamped to the ten boxes of stuFaces, and the loop runs on the stored count: 14 faces give
    // nFaceNum 10 and the last four are dropped.
    r->nFaceNum = static_cast<int32_t>(tamblix::ClampCount(faces.size(), 10));
    for (int32_t i = 0; i < r->nFaceNum; ++i) FaceBoxOf(tamblix::JsonItem(faces, static_cast<unsigned>(i)), &r->stuFaces[i]);
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  r->nEye = ThreeState(JsonMember(data, "Eye"));
  r->nMouth = ThreeState(JsonMember(data, "Mouth"));
  r->nMask = ThreeState(JsonMember(data, "Mask"));
  r->nBeard = ThreeState(JsonMember(data, "Beard"));
  r->nAttractive = ReadIntInRange(JsonMember(data, "Attractive"), 0, 100, -1);
  Text(data, "UID", r->szUID);
  FeatureVector(data, r);
  Text(data, "FeatureVersion", r->szFeatureVersion);
  r->emDetectStatus = DetectStatus(data);
  // Written before the array is looked at, so 999 marks angles that were not given and a real 0
  // can be told apart.
  r->nAngle[0] = r->nAngle[1] = r->nAngle[2] = 999;
  const Json::Value& angle = JsonMember(data, "Angle");
  if (angle.isArray())
    for (unsigned i = 0; i < 3; ++i) r->nAngle[i] = Int(tamblix::JsonItem(angle, i));
  r->nFaceQuality = UInt(JsonMember(data, "FaceQuality"));
  r->dSpeed = Real(JsonMember(object, "Speed"));
  const Json::Value& align = JsonMember(data, "FaceAlignScore");
  r->nFaceAlignScore = Present(align) ? Int(align) : -1;
  const Json::Value& clarity = JsonMember(data, "FaceClarity");
  r->nFaceClarity = Present(clarity) ? Int(clarity) : -1;
  const Json::Value& temp = JsonMember(data, "Temp");
  if (Present(temp)) {
    r->bHasTemperature = 1;
    r->dTemperature = Real(temp);
  }
  r->emTemperatureUnit = TemperatureUnit(data);
  r->bIsOverTemp = Bool01(JsonMember(data, "IsOverTemp"));
  r->bIsUnderTemp = Bool01(JsonMember(data, "IsUnderTemp"));
  // Speed and original size come from "Object" in this event; ParseFaceProperties reads the size
  // from the face itself.
  const Json::Value& original = JsonMember(object, "OriginalSize");
  r->nOriginalWidth = UInt(JsonMember(original, "Width"));
  r->nOriginalHeight = UInt(JsonMember(original, "Height"));
  if (resolution != nullptr) r->stuResolution = *resolution;
}

void ParseFaceRecognitionInfo(const Json::Value& data, const EventCommonHeader* header,
                              DEV_EVENT_FACE_RECOGNITION_INFO* r, const EventImageSize* resolution) {
  if (r == nullptr) return;
  // This record has no common header member, so the header's fields are copied one by one. The
  // memcpy takes all 128 bytes of szName, so the header's name field must be at least that long.
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->nEventID = header->nEventID;
    r->UTC = header->UTC;
  }
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) {
    ParseEventObject(object, &r->stuObject);
    Text(object, "SerialUUID", r->szSerialUUID);
    Text(JsonMember(object, "ObjectUUID"), "uuid", r->szObjectUUID);
  }
  const Json::Value& candidates = JsonMember(data, "Candidates");
  if (Present(candidates)) {
    // Limits the input entries looked at, before absent ones are skipped: of 60 entries the first
    // 50 are read, and if 3 of those are absent, 47 are stored.
    uint32_t n = tamblix::ClampCount(ElementCount(candidates), kFaceCandidates);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(candidates, i);
      if (!Present(e)) continue;  // candidates are packed
      // One packed index serves both candidate arrays, so the same position in each describes the
      // same person. It relies on nCandidateNum being 0 on entry.
      int32_t j = r->nCandidateNum;
      FacePersonInfo& person = r->stuCandidates[j].person;
      // The four texts must exist before ParseCandidateCompact runs below, since a text whose
      // buffer is null is skipped.
      CandidateText(person.comment, person.commentCapacity, kCandidateCommentSize,
                    "group comment");
      CandidateText(person.groupId, person.groupIdCapacity, kCandidateGroupIdSize, "group ID");
      CandidateText(person.groupName, person.groupNameCapacity, kCandidateGroupNameSize,
                    "group name");
      CandidateText(person.featureValue, person.featureValueCapacity, kCandidateFeatureValueSize,
                    "feature calue");
      // Both counts rise with each stored entry because the release walks them; a slot left
      // uncounted would keep its buffers.
      ++r->nCandidateNum;
      ++r->nCandidateExNum;
      ParseCandidate(e, &r->stuCandidatesEx[j]);
      ParseCandidateCompact(e, &r->stuCandidates[j]);
    }
  }
  r->bIsGlobalScene = Bool01(JsonMember(data, "IsGlobalScene"));
  const Json::Value& image = JsonMember(data, "ImageInfo");
  if (Present(image)) ParseObjectImage(image, &r->stuImageInfo);
  Text(data, "Address", r->szAddress);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  // Called even when "Face" is missing, so that age, alignment score and clarity get their -1
  // instead of the record's zero.
  ParseFaceProperties(JsonMember(data, "Face"), &r->stuFaceProperties);
  Text(data, "UID", r->szUID);
  FeatureVector(data, r);
  Text(data, "FeatureVersion", r->szFeatureVersion);
  r->emDetectStatus = DetectStatus(data);
  Text(data, "SourceID", r->szSourceID);
  const Json::Value& passerby = JsonMember(data, "Passerby");
  Text(passerby, "UID", r->szPasserbyUID);
  Text(passerby, "GroupID", r->szPasserbyGroupID);
  Text(passerby, "GroupName", r->szPasserbyGroupName);
  r->nStayTime = UInt(JsonMember(data, "StayTime"));
  const Json::Value& custom = JsonMember(data, "Custom");
  ParseGpsInfo(JsonMember(custom, "GPS"), &r->stuGPS.stuGPS);
  if (Present(custom)) {
    ParseGpsInfo(JsonMember(custom, "GPS"), &r->stuCustomGPS.stuGPS);
    const Json::Value& ptz = JsonMember(custom, "PTZInfo");
    Text(ptz, "PresetName", r->szPresetName);
    r->nPresetNumber = UInt(JsonMember(ptz, "PresetNumber"));
    Text(custom, "PlateNumber", r->szPlateNumber);
    r->bIsAlarm = Bool01(JsonMember(custom, "IsAlarm"));
  }
  if (resolution != nullptr) r->stuResolution = *resolution;
  const Json::Value& perFlag = JsonMember(data, "PerFlag");
  r->nPerFlag = Present(perFlag) ? Int(perFlag) : -1;
  const Json::Value& stay = JsonMember(data, "StayEvent");
  // The added 1 lets 0 mean that the key was absent: a sent 0 is stored as 1. The wander event
  // below follows the same rule.
  if (Present(stay)) r->nStayEvent = UInt(stay) + 1u;
  const Json::Value& wander = JsonMember(data, "WanderEvent");
  if (Present(wander)) r->nWanderEvent = UInt(wander) + 1u;
  r->bIsDuplicateRemove = Bool01(JsonMember(data, "IsDuplicateRemove"));
  r->nMode = UInt(JsonMember(data, "Mode"));
  ParseImageSegmentOpt(JsonMember(data, "ThumImage"), &r->stuThumbImage.stuImage);
  ParseImageSegmentOpt(JsonMember(data, "HumanImage"), &r->stuHumanImage.stuImage);
}

void ReleaseFaceRecognitionInfo(DEV_EVENT_FACE_RECOGNITION_INFO* r) {
  // Checked here as well as in the release by code, because the header also declares this function
  // for direct calls.
  if (r == nullptr) return;
  ReleaseEventObject(&r->stuObject);
  // The count is forced into 0 to 50 before it serves as a bound, so -1 frees nothing and 70 stops
  // at the last slot.
  for (int32_t k = 0, n = std::min(std::max(r->nCandidateNum, 0), kFaceCandidates); k < n; ++k) {
    ReleaseCandidateInfo(&r->stuCandidates[k]);
    FacePersonInfo& person = r->stuCandidates[k].person;
    tamblix::FreeAndClear(person.comment);
    tamblix::FreeAndClear(person.groupId);
    tamblix::FreeAndClear(person.groupName);
    tamblix::FreeAndClear(person.featureValue);
    // Capacity follows pointer: null with size 0 is the state of a text that is not there, and
    // CandidateText can fill such a slot again.
    person.commentCapacity = person.groupIdCapacity = person.groupNameCapacity = person.featureValueCapacity = 0;
  }
  for (int32_t k = 0, n = std::min(std::max(r->nCandidateExNum, 0), kFaceCandidates); k < n; ++k)
    ReleaseCandidateInfoEx(&r->stuCandidatesEx[k]);
  ReleaseObjectImage(&r->stuImageInfo);
}

namespace {
// Needs no null check, since ReleaseEventBuffersOfCode returns before calling it with a null
// record.
void ReleaseFaceDetection(DEV_EVENT_FACE_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }
}  // namespace

// The constant's initialiser performs the registration. The tag becomes part of the constant's
// name and must be unique within the file; the code must be unused, as the first release
// registered for it stays.
TAMBLIX_EVENT_RELEASE(FaceDetection, 26, DEV_EVENT_FACE_DETECTION_INFO, ReleaseFaceDetection);
TAMBLIX_EVENT_RELEASE(FaceRecognition, 279, DEV_EVENT_FACE_RECOGNITION_INFO, ReleaseFaceRecognitionInfo);
