// The state behind CSFConfigDevice: the login handle and the pending "Encode"
// configuration text of every channel queried so far, with the device
// requests, the readers and the writers that work on them.
#ifndef QUENDREL_CONFIGDEVICEIMPL_H
#define QUENDREL_CONFIGDEVICEIMPL_H

#include <json/value.h>

#include <map>
#include <string>

class CConfigDeviceImpl {
public:
  static constexpr unsigned kConfigReplySize = 10240;
  static constexpr unsigned kCapsReplySize = 32768;
  static constexpr int kConfigWaitMs = 3000;
  static constexpr int kCapsWaitMs = 5000;
  static constexpr int kSupportWaitMs = 10000;
  static constexpr int kCommitWaitMs = 7000;

  explicit CConfigDeviceImpl(long loginHandle) : m_loginHandle(loginHandle) {}
  // Copies hold their own pending texts.
  CConfigDeviceImpl(const CConfigDeviceImpl&) = default;
  CConfigDeviceImpl& operator=(const CConfigDeviceImpl&) = default;

  // Device requests. The buffers hold kConfigReplySize / kCapsReplySize bytes.
  bool FetchEncodeConfig(int channel, char* reply);
  bool FetchEncodeCaps(int channel, char* reply, const char* configText);
  bool Commit() { return CommitByLoginID(m_loginHandle); }
  bool CommitByLoginID(long loginHandle);
  bool FetchDefaultConfig(int channel, const std::string& name, Json::Value& result);

  // Readers.
  bool QueryEncodeMode(int channel, int format, Json::Value& out);
  bool QueryResolution(int channel, int format, const std::string& compression, int ntsc, Json::Value& out);
  bool QueryFrame(int channel, int format, Json::Value& out);
  bool QueryBitRate(int channel, int format, Json::Value& out);
  bool QueryBitRateControl(int channel, int format, Json::Value& out);
  bool QueryImageQuality(int channel, int format, Json::Value& out);
  bool QueryGOP(int channel, int format, Json::Value& out);
  bool QuerySVCTLayer(int channel, int format, Json::Value& out);
  bool QuerySub1Ability(Json::Value& out);
  bool QuerySub1VideoEnable(int channel, int format, Json::Value& out);
  bool QuerySub1EncodeMode(int channel, int format, Json::Value& out);
  bool QuerySub1Resolution(int channel, const std::string& compression, int format, int ntsc, Json::Value& out);
  bool QuerySub1Frame(int channel, int format, Json::Value& out);
  bool QuerySub1BitRate(int channel, int format, Json::Value& out);
  bool QuerySub1BitRateControl(int channel, int format, Json::Value& out);
  bool QuerySub1ImageQuality(int channel, int format, Json::Value& out);
  bool QuerySub1GOP(int channel, int format, Json::Value& out);
  bool QuerySub1SVCTLayer(int channel, int format, Json::Value& out);
  bool QuerySub1AudioEnable(int channel, int format, Json::Value& out);
  bool QueryAudioEnable(int channel, int format, Json::Value& out);
  bool QuerySub1AudioEncode(int channel, int format, Json::Value& out);
  bool QueryAudioEncode(int channel, int format, Json::Value& out);

  // Writers.
  bool SetEncodeMode(int channel, int format, int copyToFormats12, const Json::Value& value);
  bool SetResolution(int channel, int format, int ntsc, int copyToFormats12, const Json::Value& value);
  bool SetFrame(int channel, int format, const Json::Value& value);
  bool SetBitRate(int channel, int format, const Json::Value& value);
  bool SetBitRateControl(int channel, int format, const Json::Value& value);
  bool SetImageQuality(int channel, int format, const Json::Value& value);
  bool SetGOP(int channel, int format, const Json::Value& value);
  bool SetSVCTLayer(int channel, int format, const Json::Value& value);
  bool SetSub1VideoEnable(int channel, int format, const Json::Value& value);
  bool SetSub1EncodeMode(int channel, int format, const Json::Value& value);
  bool SetSub1Resolution(int channel, int format, int ntsc, const Json::Value& value);
  bool SetSub1Frame(int channel, int format, const Json::Value& value);
  bool SetSub1BitRate(int channel, int format, const Json::Value& value);
  bool SetSub1BitRateControl(int channel, int format, const Json::Value& value);
  bool SetSub1ImageQuality(int channel, int format, const Json::Value& value);
  bool SetSub1GOP(int channel, int format, const Json::Value& value);
  bool SetSub1SVCTLayer(int channel, int format, const Json::Value& value);
  bool SetAudioEnable(int channel, const Json::Value& value);
  bool SetSub1AudioEnable(int channel, int format, const Json::Value& value);
  bool SetAudioEncode(int channel, const Json::Value& value);
  bool SetSub1AudioEncode(int channel, int format, const Json::Value& value);
  bool SetAudioSF(int channel, int format, const Json::Value& value);

  // The pending text of a channel, or null.
  const std::string* PendingText(int channel) const;

private:
  // Stream whose formats a reader or writer works on.
  enum class Stream { Main, Extra };
  // Loads the channel's text (reloading, or only when none is pending);
  // null when there is none.
  const std::string* ObtainText(int channel, bool reload);
  // Common steps of the readers: empties out, obtains and parses the text and
  // finds the format element; false when any step fails (out stays empty).
  bool ReadFormat(int channel, bool reload, Stream stream, int format, Json::Value& root, const Json::Value*& element,
                  std::string& text, Json::Value& out);
  // Reads the capabilities of the channel; false when not supported or failed.
  bool ReadCaps(int channel, const std::string& configText, Json::Value& caps, bool& parsed);

  bool QueryCompression(int channel, int format, Stream stream, bool reload, const char* outName, Json::Value& out);
  bool QueryResolutionOf(int channel, int format, Stream stream, const std::string& compression, int ntsc,
                         const char* outName, Json::Value& out);
  bool QueryFrameOf(int channel, int format, Stream stream, const char* outName, Json::Value& out);
  bool QueryBitRateOf(int channel, int format, Stream stream, const char* outName, Json::Value& out);
  bool QueryAudioEncodeOf(int channel, int format, Stream stream, const char* outName, const char* frequencyName,
                          Json::Value& out);
  // A reader of one plain member of the format element.
  template <class Write>
  bool QueryPlain(int channel, int format, Stream stream, Write&& write, Json::Value& out);

  // Common steps of the writers: parse the pending text, apply edit to it,
  // store the compact rewriting. False when nothing was stored.
  template <class Edit>
  bool Rewrite(int channel, Edit&& edit);
  bool SetCompression(int channel, int format, Stream stream, int copyToFormats12, const Json::Value& select);
  bool SetResolutionOf(int channel, int format, Stream stream, int ntsc, int copyToFormats12,
                       const Json::Value& select);
  bool SetFormatMember(int channel, int format, Stream stream, const char* group, const char* member,
                       const Json::Value& newValue);

  long m_loginHandle;
  // Channel -> pending configuration text, in ascending channel order. The
  // texts grow as edits need; std::string keeps each one terminated.
  std::map<int, std::string> m_pending;
};

#endif // QUENDREL_CONFIGDEVICEIMPL_H
