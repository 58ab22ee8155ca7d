#include "protocol/events/AttireEvents.h"

#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

const char* const kAttireThirtyColors[30] = {
    "",           "White",       "Orange",      "Pink",     "Black",       "Red",      "Yellow",
    "Gray",       "Blue",        "Green",       "Purple",   "Brown",       "Silver",   "Darkviolet",
    "Maroon",     "Dimgray",     "Whitesmoke",  "Darkorange", "Mistyrose", "Tomato",   "Olive",
    "Gold",       "Darkolivegreen", "Chartreuse", "Greenyellow", "Forestgreen", "Seagreen", "Deepskyblue",
    "Cyan",       "Other"};

namespace {

const char* const kAttireColors[] = {"",     "White", "Orange", "Pink",   "Black", "Red",       "Yellow",
                                     "Gray", "Blue",  "Green",  "Purple", "Brown", "Darkorange"};
const char* const kAttireTypes[] = {"",        "Helmet",     "Clothes",   "WorkPants", "ProtectiveSuit",
                                    "ShoesCover", "SafetyRope", "NormalHat", "Mask",      "Apron",
                                    "Glove",   "Boot",       "NoHat"};

// The integer when it lies in lo..hi, else 0; legality 0..1, else 2.
int32_t Presence(const Json::Value& v, int32_t lo, int32_t hi) { return ReadIntInRange(v, lo, hi, 0); }
int32_t Legality(const Json::Value& v) { return ReadIntInRange(v, 0, 1, 2); }

// A block of the newer attire items: both members whenever the block is there.
void AttireBlock(const Json::Value& data, const char* block, const char* has, const char* legal, int32_t* hasValue,
                 int32_t* legalValue) {
  const Json::Value& b = JsonMember(data, block);
  if (!Present(b)) return;
  *hasValue = Presence(JsonMember(b, has), 1, 2);
  *legalValue = Legality(JsonMember(b, legal));
}

void ChefCommon(const Json::Value& data, DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO* r) {
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  Text(data, "ClassAlias", r->szClassAlias);
  ParseImageSegment(JsonMember(data, "HumanImage"), &r->stuHumanImage.stuImage);
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  ParseImageSegment(JsonMember(data, "FaceImage"), &r->stuFaceImage.stuImage);
  r->nObjectID = UInt(JsonMember(data, "ObjectID"));
  r->nHasMask = Presence(JsonMember(data, "HasMask"), 0, 2);
  r->nHasChefHat = Presence(JsonMember(data, "HasChefHat"), 0, 2);
  r->nHasChefClothes = Presence(JsonMember(data, "HasChefClothes"), 0, 2);
  r->emChefClothesColor = TextIndex(JsonMember(data, "ChefClothesColor"), kAttireThirtyColors);
}

}  // namespace

bool ParseHelmetDetectionInfo(const Json::Value& data, DEV_EVENT_HELMET_DETECTION_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                              const EventAction* action) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  aek::HeadB(r, header, aek::ActionOf(action));
  aek::ClassIfText(data, &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectID = Int(JsonMember(data, "ObjectID"));
  // Devices send the key with a trailing blank; the bare key is read too.
  r->bNoHelmetEvent = Int(aek::MemberWithBlank(data, "HelmetEventType ")) == 0 ? 1 : 0;
  const Json::Value& human = JsonMember(data, "HumanImage");
  if (Present(human)) ParseImageSegment(human, &r->stuHumanImage.stuImage);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  return true;
}

void ParseWorkClothesDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                   DEV_EVENT_WORK_CLOTHES_DETECTION_INFO* r) {
  if (r == nullptr) return;
  aek::HeadB(r, header, action, false);
  Text(data, "Name", r->szName);
  aek::ClassIfText(data, &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectID = UInt(JsonMember(data, "ObjectID"));
  r->nGroupID = UInt(JsonMember(data, "GroupID"));
  r->nCountInGroup = UInt(JsonMember(data, "CountInGroup"));
  r->nIndexInGroup = UInt(JsonMember(data, "IndexInGroup"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  const Json::Value& human = JsonMember(data, "HumanImage");
  if (Present(human)) ParseImageSegment(human, &r->stuHumanImage.stuImage);

  const Json::Value& helmet = JsonMember(data, "Helmet");
  if (Has(helmet, "HasHelmet")) r->nHasHelmet = Presence(JsonMember(helmet, "HasHelmet"), 0, 3);
  if (Has(helmet, "HelmetColor")) r->emHelmetColor = TextIndex(JsonMember(helmet, "HelmetColor"), kAttireColors);
  const Json::Value& clothes = JsonMember(data, "Clothes");
  if (Has(clothes, "HasClothes")) r->nHasClothes = Presence(JsonMember(clothes, "HasClothes"), 0, 2);
  if (Has(clothes, "ClothesColor")) r->emClothesColor = TextIndex(JsonMember(clothes, "ClothesColor"), kAttireColors);
  if (Has(clothes, "HasLegalClothes")) r->nHasLegalClothes = Presence(JsonMember(clothes, "HasLegalClothes"), 0, 2);
  const Json::Value& pants = JsonMember(data, "WorkPants");
  if (Has(pants, "HasPants")) r->nHasPants = Presence(JsonMember(pants, "HasPants"), 0, 2);
  if (Has(pants, "PantsColor")) r->emPantsColor = TextIndex(JsonMember(pants, "PantsColor"), kAttireColors);

  r->nAlarmType = Int(JsonMember(data, "AlarmType"));
  Text(data, "SourceID", r->szSourceID);
  r->emType = TextIndex(JsonMember(data, "Type"), kAttireTypes);
  AttireBlock(data, "NormalHat", "HasHat", "HasLegalHat", &r->nHasHat, &r->nHasLegalHat);
  AttireBlock(data, "Mask", "HasMask", "HasLegalMask", &r->nHasMask, &r->nHasLegalMask);
  AttireBlock(data, "Apron", "HasApron", "HasLegalApron", &r->nHasApron, &r->nHasLegalApron);
  AttireBlock(data, "Glove", "HasGlove", "HasLegalGlove", &r->nHasGlove, &r->nHasLegalGlove);
  AttireBlock(data, "Boot", "HasBoot", "HasLegalBoot", &r->nHasBoot, &r->nHasLegalBoot);
  AttireBlock(data, "ShoesCover", "HasCover", "HasLegalCover", &r->nHasShoesCover, &r->nHasLegalShoesCover);
  AttireBlock(data, "NoHat", "HasHat", "HasLegalHat", &r->nHasNoHatHat, &r->nHasLegalNoHatHat);
}

void ParseWorkStatDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                DEV_EVENT_WORK_STAT_DETECTION_INFO* r) {
  if (r == nullptr) return;
  aek::HeadB(r, header, action, false);
  Text(data, "Name", r->szName);
  aek::ClassIfText(data, &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectID = UInt(JsonMember(data, "ObjectID"));
  const Json::Value& actions = JsonMember(data, "Action");
  if (actions.isArray()) {
    static const char* const kActions[] = {"", "NoWorker", "SingleWorker", "NoRedVest"};
    uint32_t n = tamblix::ClampCount(actions.size(), 32);
    r->nActionNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) r->emActions[i] = TextIndex(ElementAt(actions, i), kActions);
  }
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  const Json::Value& type = JsonMember(data, "Type");
  if (Present(type)) {
    static const char* const kTypes[] = {"",         "NoWorker", "SingleWorker", "NoWorkLeader",
                                         "HandDisinfection", "FootDip", "ShoesChange"};
    r->emType = TextIndex(type, kTypes);
  }
}

void ParseChefClothesInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                          DEV_EVENT_CHEF_CLOTHES_INFO* r) {
  if (r == nullptr) return;
  aek::HeadB(r, header, action);
  ChefCommon(data, r);
  const Json::Value& images = JsonMember(data, "Image");
  ParseImageList(images, r->stuImageInfo, kEventReplyImages, &r->nImageInfoNum);
}

bool ParseSmartKitchenClothesDetectionInfo(const Json::Value& data, DEV_EVENT_SMART_KITCHEN_CLOTHES_DETECTION_INFO* r,
                                           EventGroupInfo* /*group*/, const EventCommonHeader* header,
                                           const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  ChefCommon(data, r);
  return true;
}
