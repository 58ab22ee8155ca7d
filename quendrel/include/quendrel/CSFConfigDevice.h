// A device's video and audio encoding settings as named values with their
// selectable options. One object per login handle; every call blocks for the
// device's replies and must come from one thread at a time.
#ifndef QUENDREL_CSFCONFIGDEVICE_H
#define QUENDREL_CSFCONFIGDEVICE_H

#include <json/value.h>

#include <string>

#define QUENDREL_API __attribute__((visibility("default")))

class CConfigDeviceImpl;

class QUENDREL_API CSFConfigDevice {
public:
  // Keeps the handle; sends nothing.
  explicit CSFConfigDevice(long loginHandle);
  // Unsaved edits are dropped; nothing is committed.
  ~CSFConfigDevice();
  CSFConfigDevice(const CSFConfigDevice&) = delete;
  // Takes a copy of the other's handle and pending configurations into this
  // object's own implementation, so neither frees what the other uses.
  CSFConfigDevice& operator=(const CSFConfigDevice& other);

  // Reads the named value of a channel into out (emptied first; an empty out
  // means nothing could be read). mainFormat / extraFormat choose the element
  // of the main and extra stream formats; mainCompression / extraCompression
  // are the compressions the caller shows (they pick the resolution list);
  // ntscSizes nonzero takes the NTSC picture sizes. False only without an
  // implementation.
  bool QueryConfig(int channel, int mainFormat, std::string mainCompression, int ntscSizes, int reserved1,
                   int extraFormat, std::string extraCompression, int reserved2, std::string& name,
                   Json::Value& out);
  // Writes a named value, shaped as QueryConfig returns it, into the channel's
  // pending configuration (loaded by an earlier query of the channel); nothing
  // is sent. copyToFormats12 = 1 with mainFormat 0 also writes "EncodeMode" and
  // "Resolution" into main formats 1 and 2. False only without an implementation.
  bool SetConfig(int channel, int mainFormat, int ntscSizes, int extraFormat, int copyToFormats12, std::string& name,
                 Json::Value value);
  // Sends every pending channel configuration; true when the device took every one.
  bool CommitConfig();
  // The same, to the device of another login.
  bool CommitConfigByLoginID(long loginHandle);

private:
  CConfigDeviceImpl* m_impl;
};

#endif // QUENDREL_CSFCONFIGDEVICE_H
