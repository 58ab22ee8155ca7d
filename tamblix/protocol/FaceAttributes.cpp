#include "protocol/FaceAttributes.h"

#include "protocol/EventReadRules.h"
#include "protocol/PointArrays.h"

using tamblix::IntIfPresent;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::PlusOneIfPresent;
using tamblix::Present;
using tamblix::TextIndex;

const char* const kSexManWoman[3] = {"", "Man", "Woman"};
const char* const kEmotionNames[14] = {"",      "Normal", "Smile", "Anger",    "Sadness", "Disgust", "Fear",
                                       "Surprise", "Neutral", "Laugh", "Happy", "Confused", "Scream", "Calmness"};

namespace {
const char* const kSexMaleFemale[3] = {"", "Male", "Female"};
}

void ParseFaceAttributes(const Json::Value& o, FaceAttributeInfo* r) {
  if (r == nullptr || o.isNull()) return;
  r->sex = TextIndex(JsonMember(o, "Sex"), kSexManWoman);
  r->age = tamblix::LenientUInt(JsonMember(o, "Age"));
  r->glasses = IntIfPresent(JsonMember(o, "Glasses"));
  r->beard = PlusOneIfPresent(JsonMember(o, "Beard"));
  r->mask = PlusOneIfPresent(JsonMember(o, "Mask"));
  r->emotion = static_cast<int32_t>(static_cast<uint32_t>(LenientInt(JsonMember(o, "Emotion"))) + 1u);
  r->liveness = IntIfPresent(JsonMember(o, "Liveness"));
  ParseDateTimeMs(JsonMember(o, "SnapTime"), &r->snapTime);
}

void ParseFaceFeatures(const Json::Value& o, FaceFeatureInfo* r) {
  if (r == nullptr || o.isNull()) return;
  r->sex = TextIndex(JsonMember(o, "Sex"), kSexMaleFemale);
  r->age = LenientInt(JsonMember(o, "Age"));
  r->eye = PlusOneIfPresent(JsonMember(o, "Eye"));
  r->mouth = PlusOneIfPresent(JsonMember(o, "Mouth"));
  r->mask = PlusOneIfPresent(JsonMember(o, "Mask"));
  r->beard = PlusOneIfPresent(JsonMember(o, "Beard"));
  r->attractive = LenientInt(JsonMember(o, "Attractive"));
  r->glasses = IntIfPresent(JsonMember(o, "Glass"));
  r->strabismus = IntIfPresent(JsonMember(o, "Strabismus"));
  r->emotion = TextIndex(JsonMember(o, "Emotion"), kEmotionNames);
  ParseIntArray4(JsonMember(o, "BoundingBox"), r->boundingBox.v);
  const Json::Value& angle = JsonMember(o, "Angle");
  for (unsigned i = 0; i < 3; ++i) {
    const Json::Value& a = tamblix::JsonItem(angle, i);
    r->angle[i] = (angle.isArray() && Present(a)) ? LenientInt(a) : 180;
  }
  const Json::Value& center = JsonMember(o, "Center");
  if (Present(center)) {
    r->centerX = static_cast<uint16_t>(tamblix::LenientUInt(tamblix::JsonItem(center, 0)));
    r->centerY = static_cast<uint16_t>(tamblix::LenientUInt(tamblix::JsonItem(center, 1)));
  }
}
