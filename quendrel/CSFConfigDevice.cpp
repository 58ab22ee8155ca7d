// The exported object: dispatch of the value names to the readers and writers.
#include "quendrel/CSFConfigDevice.h"

#include "ConfigDeviceImpl.h"

#include <new>

#include <exception>

namespace {

// Arguments of QueryConfig as the readers take them.
struct QueryArgs {
  int channel, mainFormat, ntsc, extraFormat;
  const std::string& mainCompression;
  const std::string& extraCompression;
};
using Reader = bool (*)(CConfigDeviceImpl&, const QueryArgs&, Json::Value&);

struct ReaderEntry {
  const char* name;
  Reader read;
};

#define MAIN_READER(Name) \
  {#Name, [](CConfigDeviceImpl& d, const QueryArgs& a, Json::Value& o) { return d.Query##Name(a.channel, a.mainFormat, o); }}
#define SUB_READER(Name) \
  {#Name, [](CConfigDeviceImpl& d, const QueryArgs& a, Json::Value& o) { return d.Query##Name(a.channel, a.extraFormat, o); }}

const ReaderEntry kReaders[] = {
    MAIN_READER(EncodeMode),
    {"Resolution",
     [](CConfigDeviceImpl& d, const QueryArgs& a, Json::Value& o) {
       return d.QueryResolution(a.channel, a.mainFormat, a.mainCompression, a.ntsc, o);
     }},
    MAIN_READER(Frame),
    MAIN_READER(BitRate),
    MAIN_READER(BitRateControl),
    MAIN_READER(ImageQuality),
    MAIN_READER(GOP),
    MAIN_READER(SVCTLayer),
    {"Sub1Ability", [](CConfigDeviceImpl& d, const QueryArgs&, Json::Value& o) { return d.QuerySub1Ability(o); }},
    SUB_READER(Sub1VideoEnable),
    SUB_READER(Sub1EncodeMode),
    {"Sub1Resolution",
     [](CConfigDeviceImpl& d, const QueryArgs& a, Json::Value& o) {
       return d.QuerySub1Resolution(a.channel, a.extraCompression, a.extraFormat, a.ntsc, o);
     }},
    SUB_READER(Sub1Frame),
    SUB_READER(Sub1BitRate),
    SUB_READER(Sub1BitRateControl),
    SUB_READER(Sub1ImageQuality),
    SUB_READER(Sub1GOP),
    SUB_READER(Sub1SVCTLayer),
    SUB_READER(Sub1AudioEnable),
    MAIN_READER(AudioEnable),
    SUB_READER(Sub1AudioEncode),
    MAIN_READER(AudioEncode),
};
#undef MAIN_READER
#undef SUB_READER

// Arguments of SetConfig as the writers take them.
struct SetArgs {
  int channel, mainFormat, ntsc, extraFormat, copyToFormats12;
};
using Writer = bool (*)(CConfigDeviceImpl&, const SetArgs&, const Json::Value&);

struct WriterEntry {
  const char* name;
  Writer write;
};

#define MAIN_WRITER(Name) \
  {#Name, [](CConfigDeviceImpl& d, const SetArgs& a, const Json::Value& v) { return d.Set##Name(a.channel, a.mainFormat, v); }}
#define SUB_WRITER(Name) \
  {#Name, [](CConfigDeviceImpl& d, const SetArgs& a, const Json::Value& v) { return d.Set##Name(a.channel, a.extraFormat, v); }}

const WriterEntry kWriters[] = {
    {"EncodeMode",
     [](CConfigDeviceImpl& d, const SetArgs& a, const Json::Value& v) {
       return d.SetEncodeMode(a.channel, a.mainFormat, a.copyToFormats12, v);
     }},
    {"Resolution",
     [](CConfigDeviceImpl& d, const SetArgs& a, const Json::Value& v) {
       return d.SetResolution(a.channel, a.mainFormat, a.ntsc, a.copyToFormats12, v);
     }},
    MAIN_WRITER(Frame),
    MAIN_WRITER(BitRate),
    MAIN_WRITER(BitRateControl),
    MAIN_WRITER(ImageQuality),
    MAIN_WRITER(GOP),
    MAIN_WRITER(SVCTLayer),
    SUB_WRITER(Sub1VideoEnable),
    SUB_WRITER(Sub1EncodeMode),
    {"Sub1Resolution",
     [](CConfigDeviceImpl& d, const SetArgs& a, const Json::Value& v) {
       return d.SetSub1Resolution(a.channel, a.extraFormat, a.ntsc, v);
     }},
    SUB_WRITER(Sub1Frame),
    SUB_WRITER(Sub1BitRate),
    SUB_WRITER(Sub1BitRateControl),
    SUB_WRITER(Sub1ImageQuality),
    SUB_WRITER(Sub1GOP),
    SUB_WRITER(Sub1SVCTLayer),
    {"AudioEnable",
     [](CConfigDeviceImpl& d, const SetArgs& a, const Json::Value& v) { return d.SetAudioEnable(a.channel, v); }},
    SUB_WRITER(Sub1AudioEnable),
    {"AudioEncode",
     [](CConfigDeviceImpl& d, const SetArgs& a, const Json::Value& v) { return d.SetAudioEncode(a.channel, v); }},
    SUB_WRITER(Sub1AudioEncode),
    SUB_WRITER(AudioSF),
};
#undef MAIN_WRITER
#undef SUB_WRITER

} // namespace

CSFConfigDevice::CSFConfigDevice(long loginHandle) : m_impl(new CConfigDeviceImpl(loginHandle)) {}

CSFConfigDevice::~CSFConfigDevice() {
  delete m_impl;
  m_impl = nullptr;
}

CSFConfigDevice& CSFConfigDevice::operator=(const CSFConfigDevice& other) {
  if (this == &other || other.m_impl == nullptr) return *this;
  if (m_impl != nullptr)
    *m_impl = *other.m_impl;
  else
    m_impl = new (std::nothrow) CConfigDeviceImpl(*other.m_impl);
  return *this;
}

bool CSFConfigDevice::QueryConfig(int channel, int mainFormat, std::string mainCompression, int ntscSizes,
                                  int /*reserved1*/, int extraFormat, std::string extraCompression, int /*reserved2*/,
                                  std::string& name, Json::Value& out) {
  if (!m_impl) return false;
  QueryArgs args{channel, mainFormat, ntscSizes, extraFormat, mainCompression, extraCompression};
  for (const ReaderEntry& entry : kReaders) {
    if (name != entry.name) continue;
    try {
      entry.read(*m_impl, args, out);
    } catch (const std::exception&) {
      // A device text of an unexpected shape: nothing could be read.
      out = Json::Value(Json::objectValue);
    }
    break;
  }
  return true;
}

bool CSFConfigDevice::SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats12,
                                std::string& name, Json::Value value) {
  if (!m_impl) return false;
  SetArgs args{channel, mainFormat, ntscSizes, extraFormat, copyToFormats12};
  for (const WriterEntry& entry : kWriters) {
    if (name != entry.name) continue;
    try {
      entry.write(*m_impl, args, value);
    } catch (const std::exception&) {
      // The pending text is only replaced after a complete edit, so it stays as it was.
    }
    break;
  }
  return true;
}

bool CSFConfigDevice::CommitConfig() {
  if (!m_impl) return false;
  try {
    return m_impl->Commit();
  } catch (const std::exception&) {
    return false;
  }
}

bool CSFConfigDevice::CommitConfigByLoginID(long loginHandle) {
  if (!m_impl) return false;
  try {
    return m_impl->CommitByLoginID(loginHandle);
  } catch (const std::exception&) {
    return false;
  }
}
