#include "protocol/FaceRecognition.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/EnumText.h"
#include "protocol/EventReadRules.h"

using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientText;
using tamblix::LenientUInt;
using tamblix::Present;

namespace {

const char* const kPersonSex[] = {"Male", "Female"};
const char* const kPersonKinds[] = {"Normal", "Suspicion", "Thief", "VIP", "FateCheck", "Staff"};
const char* const kCertificates[] = {"IC", "Passport"};
const char* const kEmotion15[] = {"",        "WearGlasses", "Smile", "Anger",     "Sadness",
                                  "Disgust", "Fear",        "Surprise", "Neutral", "Laugh",
                                  "NoGlasses", "Happy",     "Confused", "Scream",  "SunGlasses"};
const char* const kGlassesKinds[] = {"", "SunGlasses", "Glasses"};
const char* const kGroupKinds[] = {"", "Normal", "BlackList", "WhiteList", "VIP", "Staff", "Leader"};

// 1-based position of the text without regard to case; the field keeps its
// value when none matches.
template <size_t N>
void NoCaseCode(const Json::Value& v, const char* const (&table)[N], uint8_t& field) {
  if (!Present(v)) return;
  int i = IndexOfNoCase(LenientText(v), table);
  if (i >= 0) field = static_cast<uint8_t>(i + 1);
}

template <size_t N>
void AnsiIfPresent(const Json::Value& o, const char* name, char (&field)[N]) {
  GetJsonStringAnsi(JsonMember(o, name), field, static_cast<int>(N));
}

// A text into at most `capacity` bytes: min(capacity, length + 1) are cleared
// and written.
void BoundedText(const Json::Value& v, char* buffer, size_t capacity) {
  if (!v.isString() || buffer == nullptr || capacity == 0) return;
  size_t n = LenientText(v).size() + 1;
  if (n > capacity) n = capacity;
  std::memset(buffer, 0, n);
  GetJsonString(v, buffer, static_cast<int>(n), true);
}

// The members both person layouts share (everything but the long texts).
template <typename T>
void CommonPerson(const Json::Value& o, T* r) {
  AnsiIfPresent(o, "Name", r->name);
  AnsiIfPresent(o, "Province", r->province);
  AnsiIfPresent(o, "City", r->city);
  AnsiIfPresent(o, "ID", r->id);
  const Json::Value& important = JsonMember(o, "Important");
  if (Present(important)) r->important = static_cast<uint8_t>(LenientInt(important));
  NoCaseCode(JsonMember(o, "Sex"), kPersonSex, r->sex);
  NoCaseCode(JsonMember(o, "CertificateType"), kCertificates, r->certificateType);
  NoCaseCode(JsonMember(o, "Type"), kPersonKinds, r->kind);
  const Json::Value& birthday = JsonMember(o, "Birthday");
  if (Present(birthday)) {
    int year = 0, month = 0, day = 0;
    std::sscanf(LenientText(birthday).c_str(), "%04d-%02d-%02d", &year, &month, &day);
    r->birthYear = static_cast<uint16_t>(year);
    r->birthMonth = static_cast<uint8_t>(month);
    r->birthDay = static_cast<uint8_t>(day);
  }
  const Json::Value& images = JsonMember(o, "Image");
  if (Present(images)) {
    r->imageCount = static_cast<uint16_t>(tamblix::ClampCount(tamblix::ElementCount(images), kPersonMaxImages));
    for (unsigned i = 0; i < r->imageCount; ++i) ParseObjectImage(JsonItem(images, i), &r->images[i]);
  }
  const Json::Value& uid = JsonMember(o, "UID");
  if (uid.isString()) GetJsonString(uid, r->uid, sizeof r->uid, true);
  AnsiIfPresent(o, "Country", r->country);
  const Json::Value& custom = JsonMember(o, "IsCustomType");
  if (Present(custom)) {
    r->isCustomType = static_cast<uint8_t>(LenientInt(custom));
    if (r->isCustomType == 1) AnsiIfPresent(o, "Type", r->customKindText);
  }
}

template <typename T>
void PersonTail(const Json::Value& o, T* r) {
  r->glasses = static_cast<uint8_t>(LenientUInt(JsonMember(o, "Glasses")));
  r->age = static_cast<uint8_t>(LenientUInt(JsonMember(o, "Age")));
  r->emotion = tamblix::TextIndex(JsonMember(o, "Emotion"), kEmotion15);
}

// The candidate members both layouts share, up to "Person".
template <typename T>
void CandidateHead(const Json::Value& o, T* r) {
  const Json::Value& similarity = JsonMember(o, "Similarity");
  if (Present(similarity)) r->similarity = static_cast<uint8_t>(LenientInt(similarity));
  const Json::Value& channel = JsonMember(o, "Channel");
  if (Present(channel)) r->channel = LenientInt(channel);
  const Json::Value& range = JsonMember(o, "Range");
  if (Present(range)) r->range = static_cast<uint8_t>(LenientInt(range));
  const Json::Value& time = JsonMember(o, "Time");
  if (Present(time)) ParsePlainDateTime(time, &r->time);
  AnsiIfPresent(o, "Address", r->address);
}

template <typename T>
void CandidateHit(const Json::Value& o, T* r) {
  const Json::Value& hit = JsonMember(o, "IsHit");
  if (Present(hit)) r->isHit = tamblix::LenientTruth(hit) ? 1 : 0;
}

void ReleaseImages(ObjectImage* images) {
  for (int i = 0; i < kPersonMaxImages; ++i) ReleaseObjectImage(&images[i]);
}

}  // namespace

void ParseFacePersonInfo(const Json::Value& o, FacePersonInfo* r) {
  if (r == nullptr) return;
  CommonPerson(o, r);
  BoundedText(JsonMember(o, "Comment"), r->comment, r->commentCapacity);
  BoundedText(JsonMember(o, "GroupID"), r->groupId, r->groupIdCapacity);
  BoundedText(JsonMember(o, "GroupName"), r->groupName, r->groupNameCapacity);
  BoundedText(JsonMember(o, "FeatureValue"), r->featureValue, r->featureValueCapacity);
  PersonTail(o, r);
}

void ParseFacePersonInfoEx(const Json::Value& o, FacePersonInfoEx* r) {
  if (r == nullptr) return;
  CommonPerson(o, r);
  const Json::Value& images = JsonMember(o, "Image");
  if (Present(images)) {
    r->personImageCount =
        static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(images), kPersonMaxPersonImages));
    for (int i = 0; i < r->personImageCount; ++i)
      ParsePersonImage(JsonItem(images, static_cast<unsigned>(i)), &r->personImages[i]);
  }
  BoundedText(JsonMember(o, "Comment"), r->comment, sizeof r->comment);
  BoundedText(JsonMember(o, "GroupID"), r->groupId, sizeof r->groupId);
  BoundedText(JsonMember(o, "GroupName"), r->groupName, sizeof r->groupName);
  const Json::Value& home = JsonMember(o, "HomeAddress");
  if (home.isString()) GetJsonString(home, r->homeAddress, sizeof r->homeAddress, true);
  PersonTail(o, r);
  const Json::Value& glassesType = JsonMember(o, "GlassesType");
  if (Present(glassesType)) r->glassesKind = tamblix::TextIndex(glassesType, kGlassesKinds);
  const std::pair<const char*, int32_t*> plusOne[] = {
      {"Eye", &r->eye}, {"Mouth", &r->mouth}, {"Mask", &r->mask}, {"Beard", &r->beard}};
  for (const auto& p : plusOne)
    if (Present(JsonMember(o, p.first))) *p.second = tamblix::PlusOneIfPresent(JsonMember(o, p.first));
  r->attractive = -1;
  const Json::Value& attractive = JsonMember(o, "Attractive");
  if (Present(attractive)) r->attractive = LenientInt(attractive);
  const Json::Value& state = JsonMember(o, "FeatureState");
  if (Present(state)) r->featureState = LenientInt(state);
  const Json::Value& custom = JsonMember(o, "CustomPersonInfo");
  if (Present(custom)) {
    r->customInfoCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(custom), kPersonMaxCustomInfo));
    for (int i = 0; i < r->customInfoCount; ++i)
      GetJsonStringAnsi(JsonItem(custom, static_cast<unsigned>(i)), r->customInfo[i].text,
                        sizeof r->customInfo[i].text);
  }
  r->groupKind = 0;
  const Json::Value& group = JsonMember(o, "GroupAttribute");
  if (Present(group)) r->groupKind = tamblix::TextIndex(group, kGroupKinds);
  const Json::Value& effective = JsonMember(o, "EffectiveTime");
  if (Present(effective)) ParsePlainDateTime(effective, &r->effectiveTime);
  const Json::Value& error = JsonMember(o, "FeatureErrCode");
  if (Present(error)) r->featureErrorCode = LenientInt(error);
  const Json::Value& frozen = JsonMember(o, "FrozenStatus");
  if (Present(frozen)) r->frozen = tamblix::LenientTruth(frozen) ? 1 : 0;
  const Json::Value& frequency = JsonMember(o, "FrequencyInfo");
  if (Present(frequency)) {
    r->alarmType = tamblix::IntInRange(JsonMember(frequency, "AlarmType"), 0, 1, -1);
    r->alarmTimes = LenientInt(JsonMember(frequency, "Times"));
  }
}

void ParseCandidateCompact(const Json::Value& o, CandidateInfo* r) {
  if (r == nullptr) return;
  CandidateHead(o, r);
  const Json::Value& person = JsonMember(o, "Person");
  if (Present(person)) ParseFacePersonInfo(person, &r->person);
  CandidateHit(o, r);
  const Json::Value& scene = JsonMember(o, "SceneImage");
  if (Present(scene)) ParseFaceImageInfo(scene, &r->sceneImage.image);
}

void ParseCandidate(const Json::Value& o, CandidateInfoEx* r) {
  if (r == nullptr) return;
  CandidateHead(o, r);
  const Json::Value& person = JsonMember(o, "Person");
  if (Present(person)) ParseFacePersonInfoEx(person, &r->person);
  CandidateHit(o, r);
  const Json::Value& human = JsonMember(o, "Human");
  if (Present(human)) ParseCandidateHuman(human, &r->human);
  const Json::Value& scene = JsonMember(o, "SceneImage");
  if (Present(scene)) {
    ParseFaceImageInfo(scene, &r->sceneImage.image);
    AnsiIfPresent(scene, "FilePath", r->sceneFilePath);
  }
}

void ReleaseFacePersonInfo(FacePersonInfo* r) {
  if (r != nullptr) ReleaseImages(r->images);
}

void ReleaseFacePersonInfoEx(FacePersonInfoEx* r) {
  if (r == nullptr) return;
  ReleaseImages(r->images);
  for (int i = 0; i < kPersonMaxPersonImages; ++i) ReleasePersonImage(&r->personImages[i]);
}

void ReleaseCandidateInfo(CandidateInfo* r) {
  if (r != nullptr) ReleaseFacePersonInfo(&r->person);
}

void ReleaseCandidateInfoEx(CandidateInfoEx* r) {
  if (r != nullptr) ReleaseFacePersonInfoEx(&r->person);
}
