#pragma once
// Record helpers of the door-phone worker (loop 3): texts in fixed fields,
// library records read and written by offset, named configurations.
#include "base/SFFixedText.h"
#include "corvalink/corvalink.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vdp {

inline std::vector<uint8_t> SizedRecord(size_t size)
{
    std::vector<uint8_t> record(size, 0);
    uint32_t s = static_cast<uint32_t>(size);
    std::memcpy(record.data(), &s, sizeof(s));
    return record;
}
inline int32_t GetInt(const std::vector<uint8_t>& r, size_t offset)
{
    int32_t v = 0;
    std::memcpy(&v, r.data() + offset, sizeof(v));
    return v;
}
inline void PutInt(std::vector<uint8_t>& r, size_t offset, int32_t v) { std::memcpy(r.data() + offset, &v, sizeof(v)); }
inline std::string GetText(const std::vector<uint8_t>& r, size_t offset, size_t size)
{
    return BoundedText(reinterpret_cast<const char*>(r.data() + offset), size);
}
inline void PutText(std::vector<uint8_t>& r, size_t offset, size_t size, const std::string& text)
{
    CopyBoundedText(reinterpret_cast<char*>(r.data() + offset), size, text.c_str(), FieldCode::Utf8);
}

// Text buffer of a named configuration read; the last byte stays zero.
constexpr uint32_t kTextBuffer = 32768;
bool GetNamedText(int32_t loginHandle, const char* name, int channel, std::vector<char>& text, int32_t waitMs);
// Packs a record and writes it by name; non-zero on success, with the library
// error (or CORVA_ERR_SERIALIZE for a record that does not convert) in error.
int32_t SetNamedConfig(int32_t loginHandle, const char* name, const void* record, uint32_t size, int32_t waitMs,
                       uint32_t* error = nullptr);
// The door-phone configurations whose texts the tabs show and edit. The
// converters hold texts in the local code page, which lacks most characters
// outside Chinese ("ñ" among them); these texts travel as UTF-8 between the
// device's JSON and the record instead, and the rest of the record as the
// converters make it. A record read this way is written back the same way.
// Parses a reply into record with its texts in UTF-8; false when it does not convert.
bool ParseUtf8Config(const char* name, const char* text, void* record, uint32_t size);
// Reads a configuration by name into record with its texts in UTF-8.
bool ReadUtf8Config(int32_t loginHandle, const char* name, void* record, uint32_t size, int32_t waitMs);
// The same with the wait of every named read of a device (the settings' update wait).
bool QueryUtf8Config(int32_t loginHandle, const char* name, void* record, uint32_t size);
// Packs a record whose texts are UTF-8 into text (terminated, at most kTextBuffer - 1 bytes).
bool PackUtf8Config(const char* name, const void* record, uint32_t size, std::vector<char>& text);
// PackUtf8Config, then the write by name, as SetNamedConfig.
int32_t SetUtf8Config(int32_t loginHandle, const char* name, const void* record, uint32_t size, int32_t waitMs,
                      uint32_t* error = nullptr);

// Sends a JSON request; the reply text is terminated.
bool SendJson(int32_t loginHandle, const std::string& request, std::vector<char>& reply, int32_t waitMs);

} // namespace vdp
