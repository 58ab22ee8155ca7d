// Face-recognition persons and recognition candidates.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "JsonHelpers.h"
#include "protocol/FaceRecognition.h"

namespace {

template <typename T>
std::unique_ptr<T> Zeroed() {
  std::unique_ptr<T> r(new T);
  std::memset(r.get(), 0, sizeof(T));
  return r;
}

TEST(ParseFacePersonInfo, TablesAndBirthday) {
  auto p = Zeroed<FacePersonInfo>();
  ParseFacePersonInfo(J(R"({"Sex":"FEMALE","Type":"vip","CertificateType":"Passport","Birthday":"1990-7-1"})"),
                      p.get());
  EXPECT_EQ(p->sex, 2);
  EXPECT_EQ(p->kind, 4);
  EXPECT_EQ(p->certificateType, 2);
  EXPECT_EQ(p->birthYear, 1990);
  EXPECT_EQ(p->birthMonth, 7);
  EXPECT_EQ(p->birthDay, 1);
  ParseFacePersonInfo(J(R"({"Sex":"X","Birthday":"born 1990"})"), p.get());
  EXPECT_EQ(p->sex, 2);
  EXPECT_EQ(p->birthYear, 0);
  EXPECT_EQ(p->emotion, 0);

  ParseFacePersonInfo(J(R"({"IsCustomType":1,"Type":"Courier"})"), p.get());
  EXPECT_EQ(p->isCustomType, 1);
  EXPECT_STREQ(p->customKindText, "Courier");
  EXPECT_EQ(p->kind, 4);
  ParseFacePersonInfo(J(R"({"IsCustomType":1,"Type":"Staff"})"), p.get());
  EXPECT_EQ(p->kind, 6);
  EXPECT_STREQ(p->customKindText, "Staff");
}

TEST(ParseFacePersonInfo, ImagesAndCallerBuffersBounded) {
  auto p = Zeroed<FacePersonInfo>();
  Json::Value v(Json::objectValue);
  for (int i = 0; i < 50; ++i) v["Image"][i] = J(R"({"FilePath":"/f.jpg"})");
  v["Comment"] = std::string(300, 'c');
  v["GroupName"] = "group";
  char comment[128];
  std::memset(comment, 0x7F, sizeof comment);
  p->comment = comment;
  p->commentCapacity = 128;
  p->groupNameCapacity = 0;
  char groupName[8] = "keep";
  p->groupName = groupName;
  ParseFacePersonInfo(v, p.get());
  EXPECT_EQ(p->imageCount, 48);
  EXPECT_STREQ(p->images[47].filePath, "/f.jpg");
  EXPECT_EQ(std::strlen(comment), 127u);
  EXPECT_STREQ(groupName, "keep");
  // A second parse replaces the paths without leaking them.
  ParseFacePersonInfo(v, p.get());
  ReleaseFacePersonInfo(p.get());
  EXPECT_EQ(p->images[0].filePath, nullptr);
}

TEST(ParseFacePersonInfoEx, DefaultsListsAndTexts) {
  auto p = Zeroed<FacePersonInfoEx>();
  p->alarmType = 9;
  ParseFacePersonInfoEx(J("{}"), p.get());
  EXPECT_EQ(p->attractive, -1);
  EXPECT_EQ(p->groupKind, 0);
  EXPECT_EQ(p->alarmType, 9);

  Json::Value v = J(R"({"FrequencyInfo":{"AlarmType":3,"Times":2},"GroupAttribute":"Leader","GlassesType":"Glasses",
                        "CustomPersonInfo":["a",5,null],"Eye":0})");
  for (int i = 0; i < 50; ++i) v["Image"][i] = J(R"({"Length":1})");
  v["Comment"] = std::string(150, 'c');
  v["GroupName"] = std::string(150, 'g');
  std::strcpy(p->customInfo[2].text, "stay");
  std::strcpy(p->customInfo[1].text, "gone");
  ParseFacePersonInfoEx(v, p.get());
  EXPECT_EQ(p->alarmType, -1);
  EXPECT_EQ(p->alarmTimes, 2);
  EXPECT_EQ(p->groupKind, 6);
  EXPECT_EQ(p->glassesKind, 2);
  EXPECT_EQ(p->imageCount, 48);
  EXPECT_EQ(p->personImageCount, 6);
  EXPECT_EQ(p->customInfoCount, 3);
  EXPECT_STREQ(p->customInfo[0].text, "a");
  EXPECT_STREQ(p->customInfo[1].text, "");
  EXPECT_STREQ(p->customInfo[2].text, "stay");
  EXPECT_EQ(std::strlen(p->comment), 99u);
  EXPECT_EQ(std::strlen(p->groupName), 127u);
  EXPECT_EQ(p->eye, 1);
  ParseFacePersonInfoEx(J(R"({"GroupAttribute":"leader"})"), p.get());
  EXPECT_EQ(p->groupKind, 0);
  ReleaseFacePersonInfoEx(p.get());
}

TEST(Candidates, BothLayouts) {
  auto c = Zeroed<CandidateInfo>();
  c->person.glasses = 3;
  Json::Value v = J(R"({"Similarity":300,"IsHit":0,"Channel":2,"Time":"2024-01-02 03:04:05"})");
  v["SceneImage"]["FilePath"] = std::string(100, 's');
  ParseCandidateCompact(v, c.get());
  EXPECT_EQ(c->similarity, 44);
  EXPECT_EQ(c->isHit, 0);
  EXPECT_EQ(c->channel, 2);
  EXPECT_EQ(c->time.second, 5);
  EXPECT_EQ(c->person.glasses, 3);  // no "Person": untouched
  EXPECT_EQ(std::strlen(c->sceneImage.image.filePath), 63u);

  auto x = Zeroed<CandidateInfoEx>();
  v["IsHit"] = true;
  v["Person"] = J("{}");
  v["Human"] = J(R"({"CoatColor":"Red"})");
  ParseCandidate(v, x.get());
  EXPECT_EQ(x->isHit, 1);
  EXPECT_EQ(x->person.attractive, -1);
  EXPECT_EQ(x->human.body.coatColor, 5);
  EXPECT_EQ(std::strlen(x->sceneImage.image.filePath), 63u);
  EXPECT_EQ(std::strlen(x->sceneFilePath), 100u);
  ReleaseCandidateInfoEx(x.get());
  ReleaseCandidateInfo(c.get());
}

}  // namespace
