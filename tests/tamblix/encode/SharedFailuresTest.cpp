// The failures every encode, media and output converter shares: text that is
// not JSON, an empty text and a text buffer of 0 bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convert/ConverterRegistry.h"
#include "tamblix/tamblix.h"

namespace {

const char* const kNames[] = {
    "Encode", "SmartEncode", "EncodeAdapt", "CompressPlay", "EncodePlan", "encode.getCaps", "encode.getNAACaps",
    "OSDManager.getCaps", "OSDManager.getCustomCaps", "WaterMark", "SnapInfo", "DspEncodeCap", "VideoEncodeROI",
    "PicInPic", "EncodeEncrypt", "NvrEncrypt", "StroboscopicLamp", "DeviceStatus", "NetCollection", "AlarmSlotBond",
    "userManager.getActiveUserInfoAll", "videoStatServer.getSummary", "ZDOInfo", "ChannelTitle", "VideoWidget",
    "VideoColor", "RecordMode", "RecordSource", "VideoIn", "VideoInBoundary", "Snap", "AudioSpirit",
    "AudioMatrixConfig", "AudioMatrixSilence", "AudioInputVolume", "AudioOutputVolume", "AudioMixVolume", "AudioInput",
    "speak.getCaps", "MovedDetect", "Floodlight", "AirFan", "LightGlobal", "RecordBackupRestore",
    "RecordDownloadSpeed", "VideoOut", "DisplaySource", "VideoOutputComposite", "VideoOutputTitle", "MonitorWall",
    "MonitorWallCollectionTour", "MonitorTour", "MonitorCollection", "AnalogMatrix", "AnalogMatrixProtocol",
    "LowerMatrix", "ComposeChannel", "ComposeLinkage", "MonitorWallCollection", "MonitorWallCollectionMap"};

}  // namespace

TEST(EncodeFamilies, EveryNameIsRegisteredAndRefusesBadInput) {
  // Large enough for the largest record; a leading size field that fits it.
  std::vector<unsigned char> buffer(8u << 20);
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    EXPECT_NE(tamblix::FindConverter(name, tamblix::Direction::Parse), nullptr);
    for (const char* text : {"not json", "", "{\"result\":true,"}) {
      std::memset(buffer.data(), 0, buffer.size());
      const uint32_t size = static_cast<uint32_t>(buffer.size());
      std::memcpy(buffer.data(), &size, sizeof size);
      int32_t retLen = -1;
      EXPECT_EQ(CORVA_ParseData(name, text, buffer.data(), size, &retLen), 0) << text;
    }
    if (tamblix::FindConverter(name, tamblix::Direction::Pack) == nullptr) continue;
    std::memset(buffer.data(), 0, buffer.size());
    char out[1] = {'x'};
    EXPECT_EQ(CORVA_PacketData(name, buffer.data(), 4096, out, 0), 0);
  }
}
