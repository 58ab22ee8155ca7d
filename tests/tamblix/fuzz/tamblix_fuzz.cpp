// Feeds arbitrary texts to CORVA_ParseData and arbitrary record bytes to
// CORVA_PacketData for every registered configuration name, plus the
// code-page converters, text parsers and versioned copies the converters use.
//
// Input: byte 0 selects the operation (and, divided by 12, the block of 256
// names), byte 1 the name, bytes 2-3 the output buffer size; the rest is the
// payload. Records that point to caller arrays run with real arrays
// (caller_arrays.h by their own operation, CallerArrays.h within the parse and
// pack operations).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "CallerArrays.h"
#include "Utils/Base64.h"
#include "Utils/JsonString.h"
#include "Utils/NetHelpers.h"
#include "Utils/SizedCopy.h"
#include "Utils/StrParse.h"
#include "Utils/UserText.h"
#include "caller_arrays.h"
#include "convert/ConverterRegistry.h"
#include "tamblix/tamblix.h"

namespace {

// Records that carry pointers into the caller's memory: random bytes there
// would be followed as pointers, which no caller does.
// Records that carry caller pointers: random bytes there would be followed as pointers.
const std::set<std::string> kRecordsWithPointers = {
    "ShortcutCall",   "FreeCombination", "CommGlobal",      "VideoInExposure", "PtzPreset",
    "PtzAutoMovement", "CANFilter",      "RemoteDevice",    "VideoInputGroup", "ClientCustomData",
    "PicInPic",       "EncodeEncrypt",   "AudioSpirit",     "AudioMatrixSilence", "AnalogMatrix",
    "RecordBackupRestore", "RecordDownloadSpeed", "MonitorCollection", "MonitorWallCollection"};

std::vector<std::string> Names(tamblix::Direction d) {
  std::vector<std::string> names;
  const std::vector<std::string>& withArrays = CallerArrayNames();
  for (const std::string& n : tamblix::RegisteredNames(d))
    if (kRecordsWithPointers.count(n) == 0 && std::find(withArrays.begin(), withArrays.end(), n) == withArrays.end())
      names.push_back(n);
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<std::string> parseNames = Names(tamblix::Direction::Parse);
  static const std::vector<std::string> packNames = Names(tamblix::Direction::Pack);
  if (size < 4) return 0;
  uint8_t op = data[0] % 6;
  uint8_t which = data[1];
  // More names than one byte can tell apart: byte 0 beyond the operation and
  // the size-prefix flag selects the block of 256 names.
  const size_t pick = which + 256u * (data[0] / 12u);
  uint32_t outSize = static_cast<uint32_t>(data[2]) | (static_cast<uint32_t>(data[3]) << 8);
  if (data[3] & 0x80) outSize = (outSize & 0x7FFF) * 64;  // up to about 2 MB for large records
  const uint8_t* payload = data + 4;
  size_t len = size - 4;
  // Size-prefixed records refuse a zeroed buffer: on request the parse buffer
  // starts with its own size as element 0's dwSize, so those parsers run too.
  const bool sizePrefixed = ((data[0] / 6) & 1) != 0;
  auto prepare = [&](std::vector<uint8_t>& out) {
    if (sizePrefixed && outSize >= 4) std::memcpy(out.data(), &outSize, 4);
  };

  switch (op) {
    case 0: {  // JSON text -> records
      if (parseNames.empty()) return 0;
      std::string text(reinterpret_cast<const char*>(payload), len);
      // Records with caller arrays: the arrays are shaped by the text's bytes.
      if (fuzzcaller::Drive(parseNames[pick % parseNames.size()], fuzzcaller::Direction::Parse, payload, len, text,
                            outSize))
        break;
      std::vector<uint8_t> out(outSize ? outSize : 1);
      prepare(out);
      int32_t retLen = 0;
      CORVA_ParseData(parseNames[pick % parseNames.size()].c_str(), text.c_str(), out.data(), outSize,
                      &retLen);
      break;
    }
    case 1: {  // records -> JSON text
      if (packNames.empty()) return 0;
      if (fuzzcaller::Drive(packNames[pick % packNames.size()], fuzzcaller::Direction::Pack, payload, len, "",
                            outSize))
        break;
      std::vector<uint8_t> in(payload, payload + len);
      std::vector<char> out(outSize ? outSize : 1);
      CORVA_PacketData(packNames[pick % packNames.size()].c_str(), in.empty() ? nullptr : in.data(),
                       static_cast<uint32_t>(in.size()), out.data(), outSize);
      break;
    }
    case 2: {  // a wrapped reply: the payload becomes params.table
      if (parseNames.empty()) return 0;
      std::string text = "{\"result\":true,\"params\":{\"table\":" +
                         std::string(reinterpret_cast<const char*>(payload), len) + "}}";
      if (fuzzcaller::Drive(parseNames[pick % parseNames.size()], fuzzcaller::Direction::Parse, payload, len, text,
                            outSize))
        break;
      std::vector<uint8_t> out(outSize ? outSize : 1);
      prepare(out);
      int32_t retLen = 0;
      CORVA_ParseData(parseNames[pick % parseNames.size()].c_str(), text.c_str(), out.data(), outSize,
                      &retLen);
      break;
    }
    case 3: {  // code pages and the text helpers
      int cap = static_cast<int>(outSize % 512);
      std::vector<char> out(cap > 0 ? cap : 1);
      std::string text(reinterpret_cast<const char*>(payload), len);
      Utf8ToAnsiN(text.c_str(), static_cast<int>(text.size()) + 1, out.data(), cap);
      AnsiToUtf8N(text.data(), static_cast<int>(text.size()), out.data(), cap);
      CStrParse words(text, which % 2 ? "&&" : ":");
      for (int i = 0; i < words.Size() + 1; ++i) words.GetInt(-1);
      std::vector<unsigned char> decoded(static_cast<size_t>(Base64DecodeLen(text.c_str())));
      Base64Decode(decoded.data(), text.c_str());
      unsigned char address[16], mask[16];
      ParseIPv6(text.c_str(), address, mask);
      int n = static_cast<int>(text.size());
      int present = 0, count = 0, reusable = 0;
      UserInfoText info{};
      ParseUserInfoText(text.c_str(), n, &info, &present);
      static UserInfoTextList list;
      if (ParseUserInfoList(text.c_str(), n, &list, &present) == 0) {
        std::vector<char> packed(static_cast<size_t>(cap > 0 ? cap : 1));
        int room = cap;
        PackUserInfoList(&list, packed.data(), &room, present);
      }
      static UserItem users[200];
      ParseUserItemList(which % 3, text.c_str(), n, users, &count, &reusable);
      static UserInfo1024 users1024[200];
      ParseUserList1024(text.c_str(), n, users1024, &count, &reusable, which, which / 2, which * 4);
      OptionRecord option{};
      ParseOptionRecord(text.c_str(), n, &option);
      break;
    }
    case 5:  // records that point into arrays the caller owns
      FuzzCallerArrays(data + 1, size - 1);
      break;
    default: {  // versioned copies between records of different versions
      const size_t full = 12296;  // DisplaySource, the largest record with an array here
      std::vector<unsigned char> src(full, 0), dst(full, 0);
      std::memcpy(src.data(), payload, len < full ? len : full);
      if (len > full) std::memcpy(dst.data(), payload + full, len - full < full ? len - full : full);
      // The callers' dwSize never exceeds their buffers.
      uint32_t s, d;
      std::memcpy(&s, src.data(), 4);
      std::memcpy(&d, dst.data(), 4);
      s %= full + 1;
      d = outSize % (full + 1);
      std::memcpy(src.data(), &s, 4);
      std::memcpy(dst.data(), &d, 4);
      switch (which % 6) {
        case 0: SizedCopyDisplaySource(src.data(), dst.data()); break;
        case 1: SizedCopyVideoColor(src.data(), dst.data()); break;
        case 2: SizedCopyMonitorCollectionSplit(src.data(), dst.data()); break;
        case 3: SizedCopyTripleGroup(src.data(), dst.data()); break;
        case 4: SizedCopyVideoOutputComposite(src.data(), dst.data()); break;
        default: SizedCopyIntelliTrackMultiScene(src.data(), dst.data()); break;
      }
      break;
    }
  }
  return 0;
}
