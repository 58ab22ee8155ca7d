// Writers: a value chosen by the caller, shaped as its reader returns it, goes
// back into the channel's pending configuration text. Nothing is sent here.
#include "ConfigDeviceImpl.h"
#include "JsonAccess.h"
#include "NameTables.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

using namespace quendrel;

namespace {

// The format array of a stream in a parsed reply; null when the reply has none.
Json::Value* Formats(Json::Value& root, bool extra) {
  if (!Member(Member(root, "params"), "table").isObject()) return nullptr;
  Json::Value& table = root["params"]["table"];
  const char* name = extra ? "ExtraFormat" : "MainFormat";
  return table.isMember(name) && table[name].isArray() ? &table[name] : nullptr;
}

// A format element that the device reported, or null: writers never add one.
Json::Value* FormatElement(Json::Value& root, bool extra, int format) {
  Json::Value* formats = Formats(root, extra);
  Json::Value* element = formats ? MutableElement(*formats, format) : nullptr;
  return element && element->isObject() ? element : nullptr;
}

// A member group ("Video", "Audio") of an element, created when missing; null
// when the element holds something else under that name.
Json::Value* Group(Json::Value& element, const char* group) {
  if (element.isMember(group) && !element[group].isObject() && !element[group].isNull()) return nullptr;
  return &element[group];
}

void SetIn(Json::Value* element, const char* group, const char* member, const Json::Value& value) {
  if (!element) return;
  if (!group) {
    (*element)[member] = value;
    return;
  }
  if (Json::Value* g = Group(*element, group)) (*g)[member] = value;
}

int ToInt(const char* text) {
  errno = 0;
  long v = std::strtol(text, nullptr, 10);
  if (errno == ERANGE || v > INT_MAX || v < INT_MIN) return v < 0 ? INT_MIN : INT_MAX;
  return static_cast<int>(v);
}

const Json::Value& SelectOf(const Json::Value& value, const char* name) {
  return Member(Member(value, name), "Select");
}

} // namespace

template <class Edit>
bool CConfigDeviceImpl::Rewrite(int channel, Edit&& edit) {
  auto it = m_pending.find(channel);
  if (it == m_pending.end()) return false;
  Json::Value root;
  if (!ParseJson(it->second, root)) return false;
  if (!edit(root)) return false;
  // The text takes whatever room the edit needs, so it is never cut.
  it->second = CompactText(root);
  return true;
}

bool CConfigDeviceImpl::SetFormatMember(int channel, int format, Stream stream, const char* group,
                                        const char* member, const Json::Value& newValue) {
  return Rewrite(channel, [&](Json::Value& root) {
    Json::Value* element = FormatElement(root, stream == Stream::Extra, format);
    if (!element) return false;
    SetIn(element, group, member, newValue);
    return true;
  });
}

bool CConfigDeviceImpl::SetCompression(int channel, int format, Stream stream, int copyToFormats12,
                                       const Json::Value& select) {
  int key = IntOf(Member(select, "key"));
  return Rewrite(channel, [&](Json::Value& root) {
    Json::Value* element = FormatElement(root, stream == Stream::Extra, format);
    if (!element) return false;
    // A key that no reader offers changes nothing.
    if (key < 0 || key >= kVideoCompressionCount) return true;
    std::string name = VideoCompressionNames[key];
    std::string compression = name, profile;
    if (name == "H.264") profile = "Main";
    else if (name == "H.264B") compression = "H.264", profile = "Baseline";
    else if (name == "H.264H") compression = "H.264", profile = "High";
    auto apply = [&](Json::Value* e) {
      SetIn(e, "Video", "Compression", compression);
      if (!profile.empty()) SetIn(e, "Video", "Profile", profile);
    };
    apply(element);
    if (stream == Stream::Main && copyToFormats12 == 1 && format == 0) {
      apply(FormatElement(root, false, 1));
      apply(FormatElement(root, false, 2));
    }
    return true;
  });
}

bool CConfigDeviceImpl::SetResolutionOf(int channel, int format, Stream stream, int ntsc, int copyToFormats12,
                                        const Json::Value& select) {
  int key = IntOf(Member(select, "key"));
  const Json::Value& text = Member(select, "value");
  std::string name = TextOf(text);
  return Rewrite(channel, [&](Json::Value& root) {
    Json::Value* element = FormatElement(root, stream == Stream::Extra, format);
    if (!element) return false;
    int width = 0, height = 0;
    if (key >= 0) {
      // A key beyond the table names no size: nothing changes.
      if (key >= kResolutionCount) return true;
      ResolutionSizeFromIndex(key, width, height, ntsc);
    } else {
      size_t x = name.find('x');
      if (x == std::string::npos) return false;
      width = ToInt(name.c_str());
      height = ToInt(name.c_str() + x + 1);
    }
    auto apply = [&](Json::Value* e) {
      SetIn(e, "Video", "Height", height);
      SetIn(e, "Video", "Width", width);
    };
    apply(element);
    if (stream == Stream::Main && copyToFormats12 == 1 && format == 0) {
      apply(FormatElement(root, false, 1));
      apply(FormatElement(root, false, 2));
    }
    if (stream == Stream::Extra) SetIn(element, "Video", "CustomResolutionName", name);
    return true;
  });
}

bool CConfigDeviceImpl::SetEncodeMode(int channel, int format, int copyToFormats12, const Json::Value& value) {
  return SetCompression(channel, format, Stream::Main, copyToFormats12, SelectOf(value, "EncodeMode"));
}
bool CConfigDeviceImpl::SetSub1EncodeMode(int channel, int format, const Json::Value& value) {
  return SetCompression(channel, format, Stream::Extra, 0, SelectOf(value, "Sub1EncodeMode"));
}
bool CConfigDeviceImpl::SetResolution(int channel, int format, int ntsc, int copyToFormats12,
                                      const Json::Value& value) {
  return SetResolutionOf(channel, format, Stream::Main, ntsc, copyToFormats12, SelectOf(value, "Resolution"));
}
bool CConfigDeviceImpl::SetSub1Resolution(int channel, int format, int ntsc, const Json::Value& value) {
  return SetResolutionOf(channel, format, Stream::Extra, ntsc, 0, SelectOf(value, "Sub1Resolution"));
}

namespace {
// Frame rate: the I-frame interval follows it (two seconds of frames).
void SetRate(Json::Value* element, int rate) {
  SetIn(element, "Video", "FPS", rate);
  SetIn(element, "Video", "GOP", Json::Int64(rate) * 2);
  SetIn(element, "Video", "AiGOP", Json::Int64(rate) * 2);
}
} // namespace

bool CConfigDeviceImpl::SetFrame(int channel, int format, const Json::Value& value) {
  int rate = IntOf(Member(Member(value, "Frame"), "nFrameRate"));
  return Rewrite(channel, [&](Json::Value& root) {
    Json::Value* element = FormatElement(root, false, format);
    SetRate(element, rate);
    return element != nullptr;
  });
}
bool CConfigDeviceImpl::SetSub1Frame(int channel, int format, const Json::Value& value) {
  int rate = IntOf(Member(Member(value, "Sub1Frame"), "nFrameRate"));
  return Rewrite(channel, [&](Json::Value& root) {
    Json::Value* element = FormatElement(root, true, format);
    SetRate(element, rate);
    return element != nullptr;
  });
}

bool CConfigDeviceImpl::SetBitRate(int channel, int format, const Json::Value& value) {
  return SetFormatMember(channel, format, Stream::Main, "Video", "BitRate",
                         IntOf(Member(Member(value, "BitRate"), "nBitRate")));
}
bool CConfigDeviceImpl::SetSub1BitRate(int channel, int format, const Json::Value& value) {
  return SetFormatMember(channel, format, Stream::Extra, "Video", "BitRate",
                         IntOf(Member(Member(value, "Sub1BitRate"), "nBitRate")));
}

bool CConfigDeviceImpl::SetBitRateControl(int channel, int format, const Json::Value& value) {
  bool vbr = IntOf(Member(Member(value, "BitRateControl"), "emBitRateControl")) != 0;
  return SetFormatMember(channel, format, Stream::Main, "Video", "BitRateControl", vbr ? "VBR" : "CBR");
}
bool CConfigDeviceImpl::SetSub1BitRateControl(int channel, int format, const Json::Value& value) {
  bool vbr = IntOf(Member(Member(value, "Sub1BitRateControl"), "emBitRateControl")) != 0;
  return SetFormatMember(channel, format, Stream::Extra, "Video", "BitRateControl", vbr ? "VBR" : "CBR");
}

// Members that only take a number of 0 or more.
#define QUENDREL_NON_NEGATIVE_WRITER(Writer, Stream_, Outer, Inner, Member_)                                    \
  bool CConfigDeviceImpl::Writer(int channel, int format, const Json::Value& value) {                           \
    int number = IntOf(Member(Member(value, Outer), Inner));                                                    \
    return Rewrite(channel, [&](Json::Value& root) {                                                            \
      Json::Value* element = FormatElement(root, Stream_ == Stream::Extra, format);                             \
      if (!element) return false;                                                                               \
      if (number >= 0) SetIn(element, "Video", Member_, number);                                                \
      return true;                                                                                              \
    });                                                                                                         \
  }

QUENDREL_NON_NEGATIVE_WRITER(SetImageQuality, Stream::Main, "ImageQuality", "emImageQuality", "Quality")
QUENDREL_NON_NEGATIVE_WRITER(SetSub1ImageQuality, Stream::Extra, "Sub1ImageQuality", "emImageQuality", "Quality")
QUENDREL_NON_NEGATIVE_WRITER(SetGOP, Stream::Main, "IFrameInterval", "nIFrameInterval", "GOP")
QUENDREL_NON_NEGATIVE_WRITER(SetSub1GOP, Stream::Extra, "Sub1IFrameInterval", "nSub1IFrameInterval", "GOP")
QUENDREL_NON_NEGATIVE_WRITER(SetSVCTLayer, Stream::Main, "SVCTLayer", "nSVCTLayer", "SVCTLayer")
QUENDREL_NON_NEGATIVE_WRITER(SetSub1SVCTLayer, Stream::Extra, "Sub1SVCTLayer", "nSub1SVCTLayer", "SVCTLayer")
#undef QUENDREL_NON_NEGATIVE_WRITER

bool CConfigDeviceImpl::SetSub1VideoEnable(int channel, int format, const Json::Value& value) {
  return SetFormatMember(channel, format, Stream::Extra, nullptr, "VideoEnable",
                         BoolOf(Member(Member(value, "Sub1Stream"), "bVideoEnable")));
}
bool CConfigDeviceImpl::SetSub1AudioEnable(int channel, int format, const Json::Value& value) {
  return SetFormatMember(channel, format, Stream::Extra, nullptr, "AudioEnable",
                         BoolOf(Member(Member(value, "Sub1Stream"), "Sub1AudioEnable")));
}

namespace {
// Applies to every main format element: audio is one setting of the main stream.
template <class Apply>
bool EveryMainFormat(Json::Value& root, Apply&& apply) {
  Json::Value* formats = Formats(root, false);
  if (!formats) return false;
  for (Json::Value& element : *formats)
    if (element.isObject()) apply(&element);
  return true;
}
} // namespace

bool CConfigDeviceImpl::SetAudioEnable(int channel, const Json::Value& value) {
  bool enable = BoolOf(Member(Member(value, "MainStream"), "AudioEnable"));
  return Rewrite(channel, [&](Json::Value& root) {
    return EveryMainFormat(root, [&](Json::Value* e) { SetIn(e, nullptr, "AudioEnable", enable); });
  });
}

bool CConfigDeviceImpl::SetAudioEncode(int channel, const Json::Value& value) {
  int key = IntOf(Member(SelectOf(value, "AudioEncode"), "key"));
  return Rewrite(channel, [&](Json::Value& root) {
    if (key < 0 || key >= kAudioCompressionCount) return Formats(root, false) != nullptr;
    return EveryMainFormat(root, [&](Json::Value* e) {
      SetIn(e, "Audio", "Compression", AudioCompressionNames[key]);
    });
  });
}

bool CConfigDeviceImpl::SetSub1AudioEncode(int channel, int format, const Json::Value& value) {
  int key = IntOf(Member(SelectOf(value, "Sub1AudioEncode"), "key"));
  return Rewrite(channel, [&](Json::Value& root) {
    Json::Value* element = FormatElement(root, true, format);
    if (!element) return false;
    if (key >= 0 && key < kAudioCompressionCount) SetIn(element, "Audio", "Compression", AudioCompressionNames[key]);
    return true;
  });
}

bool CConfigDeviceImpl::SetAudioSF(int channel, int format, const Json::Value& value) {
  int mainFrequency = IntOf(Member(SelectOf(value, "AudioFrequency"), "value"));
  int subFrequency = IntOf(Member(SelectOf(value, "Sub1AudioFrequency"), "value"));
  return Rewrite(channel, [&](Json::Value& root) {
    bool changed = EveryMainFormat(root, [&](Json::Value* e) { SetIn(e, "Audio", "Frequency", mainFrequency); });
    if (Json::Value* element = FormatElement(root, true, format)) {
      SetIn(element, "Audio", "Frequency", subFrequency);
      changed = true;
    }
    return changed;
  });
}
