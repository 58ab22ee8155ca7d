#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/media/MediaRecords.h"

using namespace tamblixtest;

TEST(RecordMode, CallerVersions) {
  tagCFG_RECORDMODE_INFO r[2] = {{16, 0, 0, 0}, {16, 0, 0, 0}};
  int retLen = 0;
  ASSERT_EQ(Parse("RecordMode", Reply(R"({"Mode":1,"ModeExtra1":2,"ModeExtra2":3})"), r, 16, &retLen), 1);
  EXPECT_EQ(retLen, 16);
  EXPECT_EQ(r[0].nModeExtra2, 3);
  r[0] = {12, 0, 0, 9};
  ASSERT_EQ(Parse("RecordMode", Reply(R"({"Mode":1,"ModeExtra1":2,"ModeExtra2":3})"), r, 16, &retLen), 1);
  EXPECT_EQ(retLen, 12);
  EXPECT_EQ(r[0].nModeExtra1, 2);
  EXPECT_EQ(r[0].nModeExtra2, 9);
  r[0] = {16, 1, 2, 3};
  r[1] = {16, 4, 5, 6};
  EXPECT_EQ(Pack("RecordMode", r, 32),
            R"([{"Mode":1,"ModeExtra1":2,"ModeExtra2":3},{"Mode":4,"ModeExtra1":5,"ModeExtra2":6}])" "\n");
  EXPECT_EQ(Pack("RecordMode", r, 16), R"({"Mode":1,"ModeExtra1":2,"ModeExtra2":3})" "\n");
}

TEST(RecordSource, ObjectsOnly) {
  tagCFG_RECORDSOURCE_INFO r[2] = {};
  r[0].dwSize = r[1].dwSize = 88;
  r[0].nVideoChannel = 42;
  int retLen = 0;
  const std::string obj =
      R"({"Enable":true,"Device":"abc","VideoChannel":2,"VideoStream":"Extra1","AudioChannel":0,"AudioStream":"Main"})";
  ASSERT_EQ(Parse("RecordSource", Reply("[5," + obj + "]"), r, sizeof r, &retLen), 1);
  EXPECT_EQ(retLen, 176);
  EXPECT_EQ(r[0].nVideoChannel, 42);
  EXPECT_EQ(r[1].bEnable, 1);
  EXPECT_STREQ(r[1].szDeviceID, "abc");
  EXPECT_EQ(r[1].nVideoStream, 1);
  EXPECT_TRUE(SameJson(ToJson(Pack("RecordSource", &r[1], 88)), ToJson(obj)));
  EXPECT_TRUE(SameJson(ToJson(Pack("RecordSource", &r[1], 176)), ToJson(obj)));
  EXPECT_EQ(Pack("RecordSource", &r[1], 87), "null\n");
  r[1].nVideoStream = 9;
  EXPECT_EQ(ToJson(Pack("RecordSource", &r[1], 88))["VideoStream"], "Auto");
}

TEST(VideoIn, TablesAndShapes) {
  auto r = std::make_unique<tagCFG_VIDEOIN_INFO[]>(2);
  std::memset(r.get(), 0, 2 * sizeof(tagCFG_VIDEOIN_INFO));
  std::strcpy(r[0].szUpperDevice, "kept");
  const std::string obj = R"({"Type":"IPC","ID":"3401","Name":"Door","Manufacturer":"M","Model":"X","Address":"A",
    "CivilCode":"34","Owner":"O","Parental":true,"Enable":1,"Secrecy":0,"RegisterWay":"DigitalDoubleCertificate",
    "RemoteName":"R","SignalType":"HDMI","LineType":"hdmi"})";
  int retLen = -1;
  ASSERT_EQ(Parse("VideoIn", Reply(obj), r.get(), sizeof(tagCFG_VIDEOIN_INFO), &retLen), 1);
  EXPECT_EQ(retLen, 1436);
  EXPECT_EQ(r[0].emSignalType, 5);
  EXPECT_EQ(r[0].emLineType, 0);
  EXPECT_EQ(r[0].emRegisterWay, 2);
  EXPECT_EQ(r[0].bParental, 1);
  EXPECT_STREQ(r[0].szUpperDevice, "kept");
  ASSERT_EQ(Parse("VideoIn", Reply(R"({"UpperDevice":{}})"), r.get(), sizeof(tagCFG_VIDEOIN_INFO)), 1);
  EXPECT_STREQ(r[0].szUpperDevice, "");
  // A member that is there is read, also when it is null.
  std::strcpy(r[0].szUpperDevice, "old");
  r[0].nUpperDeviceOutChannel = 6;
  ASSERT_EQ(Parse("VideoIn", Reply(R"({"UpperDevice":null})"), r.get(), sizeof(tagCFG_VIDEOIN_INFO)), 1);
  EXPECT_STREQ(r[0].szUpperDevice, "");
  EXPECT_EQ(r[0].nUpperDeviceOutChannel, 0);

  r[0].emSignalType = 0;
  r[0].emLineType = 7;
  r[0].emRegisterWay = 5;
  Json::Value packed = ToJson(Pack("VideoIn", r.get(), 1436));
  EXPECT_FALSE(packed.isMember("SignalType"));
  EXPECT_FALSE(packed.isMember("LineType"));
  EXPECT_EQ(packed["RegisterWay"], "");
  EXPECT_TRUE(ToJson(Pack("VideoIn", r.get(), 2000)).isObject());
  EXPECT_EQ(ToJson(Pack("VideoIn", r.get(), 2872)).size(), 2u);
  EXPECT_EQ(Pack("VideoIn", r.get(), 1435), "null\n");
}

// Signal type 8 has two spellings on devices: both read as 8, and a pack
// writes the table's own. Case and a near miss stay unknown.
TEST(VideoIn, SignalTypeEightInBothSpellings) {
  const struct {
    const char* text;
    int32_t type;
  } cases[] = {{"KORVEX", 8}, {"DAVAZ", 8}, {"davaz", 0}, {"DAVA", 0}, {"SFP", 7}, {"DUALLINK", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    tagCFG_VIDEOIN_INFO r;
    std::memset(&r, 0, sizeof r);
    ASSERT_EQ(ParseOne("VideoIn", Reply(std::string(R"({"SignalType":")") + c.text + R"("})"), &r), 1);
    EXPECT_EQ(r.emSignalType, c.type);
  }
  tagCFG_VIDEOIN_INFO r;
  std::memset(&r, 0, sizeof r);
  r.emSignalType = 8;
  EXPECT_EQ(ToJson(PackOne("VideoIn", r))["SignalType"], "KORVEX");
}

TEST(VideoInBoundary, RecordsFitTheBuffer) {
  int32_t buf[10];
  std::memset(buf, 0x55, sizeof buf);
  int retLen = 0;
  ASSERT_EQ(Parse("VideoInBoundary", Reply(R"([{"Left":1,"Up":2,"Right":3,"Bottom":4},{},{}])"), buf, 40, &retLen), 1);
  EXPECT_EQ(retLen, 32);
  EXPECT_EQ(buf[3], 4);
  EXPECT_EQ(buf[8], 0);
  EXPECT_EQ(Pack("VideoInBoundary", buf, 0), "null\n");
  EXPECT_EQ(Pack("VideoInBoundary", buf, 20), R"([{"Bottom":4,"Left":1,"Right":3,"Up":2}])" "\n");
}

TEST(Snap, WeekScheduleBothWays) {
  tagCFG_SNAP_INFO s;
  std::memset(&s, 0x55, sizeof s);
  int retLen = 0;
  ASSERT_EQ(ParseOne("Snap", Reply("{}"), &s, &retLen), 1);
  EXPECT_EQ(retLen, 1348);
  EXPECT_EQ(s.sections[0][0].endHour, 0);
  std::string week = "[";
  for (int d = 0; d < 7; ++d) week += std::string(d ? "," : "") + R"(["1 08:00:00-18:00:00"])";
  week += "]";
  ASSERT_EQ(ParseOne("Snap", Reply(R"({"TimeSection":)" + week + "}"), &s), 1);
  EXPECT_EQ(s.sections[6][0].endHour, 18);
  Json::Value packed = ToJson(PackOne("Snap", s));
  EXPECT_EQ(packed["TimeSection"].size(), 7u);
  EXPECT_EQ(packed["TimeSection"][0][0], "1 08:00:00-18:00:00");
}

TEST(AudioSpirit, CallerPropertiesAndOuts) {
  tagCFG_AUDIOSPIRIT_PROPERTY props[2] = {};
  tagCFG_AUDIOSPIRIT_INFO r{};
  r.pstuProperty = props;
  r.nPropertyNum = 2;
  std::string outs = "[";
  for (int i = 0; i < 40; ++i) outs += std::string(i ? "," : "") + std::to_string(i);
  outs += "]";
  ASSERT_EQ(ParseOne("AudioSpirit",
                     Reply(R"({"Enable":true,"Property":[{"Channel":1},{"Channel":2},{},{},{}],"Linkage":{"LowerMatrix":{"Out":)" +
                           outs + "}}}"),
                     &r),
            1);
  EXPECT_EQ(r.nPropertyNum, 2);
  EXPECT_EQ(props[1].nChannel, 2);
  EXPECT_EQ(r.nOutNum, 32);
  r.nOutNum = 0;
  EXPECT_NE(PackOne("AudioSpirit", r).find(R"("Linkage":{"LowerMatrix":{"Out":null}})"), std::string::npos);
  r.pstuProperty = nullptr;
  ASSERT_EQ(ParseOne("AudioSpirit", Reply(R"({"Property":[{}]})"), &r), 1);
  EXPECT_EQ(r.nPropertyNum, 0);
}

TEST(AudioMatrix, ConfigAndSilence) {
  auto m = std::make_unique<tagCFG_AUDIOMATRIXCONFIG_INFO>();
  std::memset(m.get(), 0x11, sizeof *m);
  const std::string table = R"([null,[null,{"InputChannel":[3,4]}]])";
  int retLen = 0;
  // The whole record is filled, so a smaller buffer is refused.
  EXPECT_EQ(Parse("AudioMatrixConfig", Reply(table), m.get(), 12), 0);
  ASSERT_EQ(ParseOne("AudioMatrixConfig", Reply(table), m.get(), &retLen), 1);
  EXPECT_EQ(retLen, 12);
  EXPECT_EQ(m->nMatrixNum, 2);
  EXPECT_EQ(m->stuMatrix[0].bValid, 0);
  EXPECT_EQ(m->stuMatrix[1].nOutputNum, 2);
  EXPECT_EQ(m->stuMatrix[1].stuOutputs[0].bValid, 0);
  EXPECT_EQ(m->stuMatrix[1].stuOutputs[1].nInputChannel[1], 4);
  EXPECT_EQ(PackOne("AudioMatrixConfig", *m), table + "\n");
  m->nMatrixNum = 99;  // never past the array
  EXPECT_EQ(ToJson(PackOne("AudioMatrixConfig", *m)).size(), 4u);

  tagCFG_AUDIOMATRIXSILENCE_ENTRY entries[8] = {};
  tagCFG_AUDIOMATRIXSILENCE_INFO s{8, 5, entries};
  ASSERT_EQ(ParseOne("AudioMatrixSilence", Reply(table), &s, &retLen), 1);
  EXPECT_EQ(s.nEntryNum, 1);
  EXPECT_EQ(entries[0].nMatrix, 1);
  EXPECT_EQ(entries[0].nOutput, 1);
  EXPECT_EQ(entries[0].nInputNum, 2);
  s.nMaxEntries = 1;
  EXPECT_EQ(PackOne("AudioMatrixSilence", s), table + "\n");
  entries[0].nOutput = 8;
  EXPECT_EQ(PackOne("AudioMatrixSilence", s), "<fail>");
}

TEST(AudioVolumes, BytesCountsAndSource) {
  tagCFG_AUDIOINPUTVOLUME_INFO in{};
  std::string forty = "[200";
  for (int i = 1; i < 40; ++i) forty += "," + std::to_string(i);
  forty += "]";
  ASSERT_EQ(ParseOne("AudioInputVolume", Reply(forty), &in), 1);
  EXPECT_EQ(in.nCount, 32);
  EXPECT_EQ(static_cast<uint8_t>(in.nVolume[0]), 200);
  EXPECT_EQ(ToJson(PackOne("AudioInputVolume", in))[0], -56);
  tagCFG_AUDIOOUTPUTVOLUME_INFO o{};
  ASSERT_EQ(ParseOne("AudioOutputVolume", Reply(forty), &o), 1);
  EXPECT_EQ(o.nCount, 16);
  EXPECT_EQ(ParseOne("AudioMixVolume", Reply("null"), &o), 0);
  o.nCount = 0;
  EXPECT_EQ(PackOne("AudioMixVolume", o), "null\n");
  o.nCount = 100;
  EXPECT_EQ(ToJson(PackOne("AudioMixVolume", o)).size(), 16u);

  tagCFG_AUDIOINPUT_INFO a{};
  ASSERT_EQ(ParseOne("AudioInput", Reply("{\"AudioSource\":\"" + std::string(300, 'm') + "\"}"), &a), 1);
  EXPECT_EQ(std::strlen(a.szAudioSource), 255u);
  std::strcpy(a.szAudioSource, "Mic");
  EXPECT_EQ(PackOne("AudioInput", a), "{\"AudioSource\":\"Mic\"}\n");
}

TEST(SpeakCaps, FormatsAndPaths) {
  auto r = std::make_unique<tagCFG_SPEAKGETCAPS_INFO>();
  std::memset(r.get(), 0x33, sizeof *r);
  int retLen = 0;
  ASSERT_EQ(ParseOne("speak.getCaps", R"({"result":true,"params":{}})", r.get(), &retLen), 1);
  EXPECT_EQ(retLen, 8432);
  EXPECT_EQ(r->nAudioFormatNum, 0x33333333);  // untouched
  EXPECT_EQ(ParseOne("speak.getCaps", R"({"params":{"caps":{}}})", r.get()), 0);
  ASSERT_EQ(ParseOne("speak.getCaps",
                     R"({"result":true,"params":{"caps":{"SupportedAudioFormat":[{"Format":"G.711Mu","Property":
                        [{"BitRate":64,"SampleBit":16,"SampleRate":8000}]},{"Format":"OPUS"}],
                        "AudioPlayPath":[{"Path":"/a",
                        "SupportUpload":false,"MaxFileUploadNum":5}],"VoicePlayPlan":{"Support":true,"VoiceTaskNum":4}}}})",
                     r.get()),
            1);
  EXPECT_EQ(r->nAudioFormatNum, 2);
  EXPECT_EQ(r->stuAudioFormat[0].emFormat, 3);
  EXPECT_EQ(r->stuAudioFormat[0].nPropertyNum, 1);
  EXPECT_EQ(r->stuAudioFormat[0].stuProperty[0].nBitRate, 64);
  EXPECT_EQ(r->stuAudioFormat[0].stuProperty[0].nSampleBit, 16);
  EXPECT_EQ(r->stuAudioFormat[0].stuProperty[0].nSampleRate, 8000);
  EXPECT_EQ(r->stuAudioFormat[1].stuProperty[0].nSampleBit, 0);
  EXPECT_EQ(r->stuAudioFormat[1].emFormat, 0);
  EXPECT_EQ(r->stuAudioPlayPath[0].nMaxFileUploadNum, 0);
  EXPECT_EQ(r->nVoiceTaskNum, 4);
}

// Every audio format by its own number, in an order of its own; a name not in
// the table reads 0, which is also "PCM".
TEST(SpeakCaps, AudioFormatNamesAtEveryIndex) {
  const struct {
    const char* name;
    int32_t format;
  } formats[] = {{"AAC", 8},    {"ADPCM", 1}, {"AMR", 7},   {"G.711A", 2}, {"MPEG2", 6},  {"G.711Mu", 3},
                 {"G.729", 5},  {"PCM", 0},   {"G.726", 4}, {"OPUS", 0},   {"g.711a", 0}};
  std::string list = "[";
  for (const auto& f : formats) list += std::string(list.size() > 1 ? "," : "") + R"({"Format":")" + f.name + "\"}";
  list += "]";
  auto r = std::make_unique<tagCFG_SPEAKGETCAPS_INFO>();
  std::memset(r.get(), 0x33, sizeof *r);
  ASSERT_EQ(ParseOne("speak.getCaps", R"({"result":true,"params":{"caps":{"SupportedAudioFormat":)" + list + "}}}",
                     r.get()),
            1);
  ASSERT_EQ(r->nAudioFormatNum, 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(r->stuAudioFormat[i].emFormat, formats[i].format) << formats[i].name;
}

TEST(Lights, MovedDetectFloodlightLightGlobal) {
  auto m = std::make_unique<tagCFG_MOVEDDETECT_INFO>();
  std::memset(m.get(), 0x22, sizeof *m);
  EXPECT_EQ(Parse("MovedDetect", Reply("{}"), m.get(), sizeof *m - 1), 0);
  EXPECT_EQ(m->bEnable, 0x22222222);
  EXPECT_EQ(ParseOne("MovedDetect", Reply(R"({"Enable":true})", "false"), m.get()), 0);
  EXPECT_EQ(m->bEnable, 0);
  ASSERT_EQ(ParseOne("MovedDetect", Reply(R"({"Enable":true,"Sensitivity":3})"), m.get()), 1);
  EXPECT_EQ(m->nSensitivity, 3);
  Json::Value packed = ToJson(PackOne("MovedDetect", *m));
  EXPECT_EQ(packed["Enable"], true);
  EXPECT_TRUE(packed.isMember("EventHandler"));

  tagCFG_FLOODLIGHT_INFO f{7};
  const struct {
    const char* table;
    int mode;
  } modes[] = {{R"({"Mode":"Open"})", 2}, {R"({"Mode":"open"})", 0}, {"{}", 0}, {R"({"Mode":"Linkage"})", 3}};
  for (const auto& c : modes) {
    ASSERT_EQ(ParseOne("Floodlight", Reply(c.table), &f), 1);
    EXPECT_EQ(f.emMode, c.mode) << c.table;
  }
  EXPECT_EQ(PackOne("Floodlight", f), "{\"Mode\":\"Linkage\"}\n");
  f.emMode = 4;
  EXPECT_EQ(PackOne("AirFan", f), "null\n");
  f.emMode = 9;
  EXPECT_EQ(ParseOne("AirFan", "", &f), 0);
  EXPECT_EQ(f.emMode, 0);

  tagCFG_LIGHTGLOBAL_INFO l{};
  std::string twenty = "[";
  for (int i = 0; i < 20; ++i) twenty += std::string(i ? "," : "") + R"({"Enable":true})";
  twenty += "]";
  ASSERT_EQ(ParseOne("LightGlobal", Reply(twenty), &l), 1);
  EXPECT_EQ(l.nCount, 16);
  EXPECT_EQ(ParseOne("LightGlobal", Reply("null"), &l), 0);
  l.nCount = 20;
  EXPECT_EQ(ToJson(PackOne("LightGlobal", l)).size(), 16u);
  l.nCount = -3;
  EXPECT_EQ(PackOne("LightGlobal", l), "null\n");
}
