// The speak service ("speak."): audio playback on the device (outputs, a
// file or a play list, stopping, updating its audio files) and talk channels
// (start, send, stop by token).
#pragma once

#include <cstdint>

#include "protocol/RequestBase.h"

// Audio formats of the catalogue: "" 0, "PCM" 1, "G.711A" 2, "AMR" 3,
// "G.711Mu" 4, "G.726" 5, "G.723.53" 6, "G.723.63" 7, "AAC" 8, "OGG" 9,
// "G.729" 10, "MPEG2" 11, "MPEG2-Layer2" 12, "G.722.1" 13, "ADPCM" 21, "MP3" 22.
int32_t AudioFormatFromName(const std::string& text);

struct NET_IN_SPEAK_SELECT_PLAY {
  uint32_t dwSize;
  const char* pszPath;  // the caller's until Serialize
  uint32_t dwTypeMask;  // bit 0 "MicOut", bit 1 "Speaker"
};
struct NET_IN_SPEAK_START_PLAY {
  uint32_t dwSize;  // 264
  char szPath[260];
};
struct NET_SPEAK_PLAY_ITEM {
  uint32_t dwSize;  // 144
  int32_t emType;   // "Phrase" 1 ... "Empty" 7
  char szDetail[128];
  int32_t nTimes;
  int32_t emNice;  // "Front" 1, "Back" 2, "Emergency" 3
};
struct NET_IN_SPEAK_START_PLAY_EX {
  uint32_t dwSize;   // 2316
  int32_t nItemNum;  // at most 16 are sent
  NET_SPEAK_PLAY_ITEM stuItems[16];
  uint32_t nListRepeatTimes;
};
struct NET_SPEAK_FILE_INFO {
  uint32_t dwSize;  // 272
  char szPath[260];
  int32_t emAction;   // 0 "Update", 1 "Add", 2 "Del"
  int32_t nSaveFlag;  // exactly 1 sends true
};
struct NET_IN_SPEAK_UPDATE_FILES {
  uint32_t dwSize;    // 8712
  uint32_t nFileNum;  // at most 32 are sent
  NET_SPEAK_FILE_INFO stuFiles[32];
};
struct NET_IN_START_TALK_CHANNEL {
  uint32_t dwSize;      // 144
  int32_t nChannelNum;  // at most 32
  int32_t anChannels[32];
  uint8_t byReserved[8];
};
struct NET_OUT_START_TALK_CHANNEL {
  uint32_t dwSize;  // 20
  int32_t nToken;
  int32_t nFrequency;
  int32_t nDepth;
  int32_t emCompression;  // AudioFormatFromName
};
static_assert(sizeof(NET_IN_SPEAK_START_PLAY) == 264 && sizeof(NET_SPEAK_PLAY_ITEM) == 144 &&
                  sizeof(NET_IN_SPEAK_START_PLAY_EX) == 2316,
              "speak play records");
static_assert(sizeof(NET_SPEAK_FILE_INFO) == 272 && sizeof(NET_IN_SPEAK_UPDATE_FILES) == 8712 &&
                  sizeof(NET_IN_START_TALK_CHANNEL) == 144 && sizeof(NET_OUT_START_TALK_CHANNEL) == 20,
              "speak records");

void SizedCopySpeakSelectPlayIn(const NET_IN_SPEAK_SELECT_PLAY* s, NET_IN_SPEAK_SELECT_PLAY* d);
void SizedCopySpeakStartPlayIn(const NET_IN_SPEAK_START_PLAY* s, NET_IN_SPEAK_START_PLAY* d);
void SizedCopySpeakPlayItem(const NET_SPEAK_PLAY_ITEM* s, NET_SPEAK_PLAY_ITEM* d);
void SizedCopySpeakStartPlayExIn(const NET_IN_SPEAK_START_PLAY_EX* s, NET_IN_SPEAK_START_PLAY_EX* d);
void SizedCopySpeakFileInfo(const NET_SPEAK_FILE_INFO* s, NET_SPEAK_FILE_INFO* d);
void SizedCopySpeakUpdateFilesIn(const NET_IN_SPEAK_UPDATE_FILES* s, NET_IN_SPEAK_UPDATE_FILES* d);
void SizedCopyStartTalkChannelIn(const NET_IN_START_TALK_CHANNEL* s, NET_IN_START_TALK_CHANNEL* d);
void SizedCopyStartTalkChannelOut(const NET_OUT_START_TALK_CHANNEL* s, NET_OUT_START_TALK_CHANNEL* d);

class CReqSpeakInstance : public InstanceRequest {
 public:
  CReqSpeakInstance() : InstanceRequest("speak.factory.instance") {}
};

class CReqSpeakDestroy : public IREQ {
 public:
  CReqSpeakDestroy() : IREQ("speak.destroy") {}
};

class CReqSpeakSelectPlay : public IREQ {
 public:
  CReqSpeakSelectPlay() : IREQ("speak.selectPlay"), stuIn{} {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SPEAK_SELECT_PLAY* in);
  // No text without a path.
  bool PackParams(Json::Value& root) override;
  NET_IN_SPEAK_SELECT_PLAY stuIn;
};

class CReqSpeakStartPlay : public IREQ {
 public:
  CReqSpeakStartPlay() : IREQ("speak.startPlay"), szPath{}, szStatus{} {}
  // At most 259 characters of the path, always terminated.
  void SetRequestInput(const REQ_HEADER* header, const char* path);
  // The reply's "status" text (the base's GetStatus is the request state).
  const char* GetPlayStatus() const { return szStatus; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  char szPath[260];
  char szStatus[128];
};

class CReqSpeakStartPlayEx : public IREQ {
 public:
  CReqSpeakStartPlayEx() : IREQ("speak.startPlayEx"), stuIn{}, szStatus{} {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SPEAK_START_PLAY_EX* in);
  // The reply's "status" text (the base's GetStatus is the request state).
  const char* GetPlayStatus() const { return szStatus; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_SPEAK_START_PLAY_EX stuIn;
  char szStatus[128];
};

class CReqSpeakStopPlay : public IREQ {
 public:
  // Non-zero: "speak.stopPlayEx"; zero: "speak.stopPlay".
  explicit CReqSpeakStopPlay(int32_t extended) : IREQ(extended != 0 ? "speak.stopPlayEx" : "speak.stopPlay") {}
};

class CReqSpeakUpdateFiles : public IREQ {
 public:
  CReqSpeakUpdateFiles();
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_SPEAK_UPDATE_FILES* in);
  bool PackParams(Json::Value& root) override;
  NET_IN_SPEAK_UPDATE_FILES stuIn;
};

class CReqStartChannel : public IREQ {
 public:
  CReqStartChannel();
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_START_TALK_CHANNEL* in);
  const NET_OUT_START_TALK_CHANNEL* GetChannelInfo() const { return &stuOut; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  NET_IN_START_TALK_CHANNEL stuIn;
  NET_OUT_START_TALK_CHANNEL stuOut;
};

class CReqTalkChannelSendData : public IREQ {
 public:
  CReqTalkChannelSendData() : CReqTalkChannelSendData("speak.sendChannel") {}
  void SetRequestInput(const REQ_HEADER* header, int32_t token);
  bool PackParams(Json::Value& root) override;
  int32_t nToken = 0;

 protected:
  explicit CReqTalkChannelSendData(const char* method) : IREQ(method) {}
};

class CReqStopTalkChannel : public CReqTalkChannelSendData {
 public:
  CReqStopTalkChannel() : CReqTalkChannelSendData("speak.stopChannel") {}
};
