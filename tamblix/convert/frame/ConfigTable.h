// Table-driven converter engine: one parse and one pack routine shared by the
// configurations whose records convert element by element.
//
// A family adds a table-driven name with a TableConfig (its record size and
// flags come from TableShapes.h) and an entry:
//
//   static const tamblix::TableConfig kLight = tamblix::MakeTableConfig(
//       "Light", TAMBLIX_PARSE_ADAPTER(CFG_LIGHT_INFO, ParseLightElement),
//       TAMBLIX_PACK_ADAPTER(CFG_LIGHT_INFO, PackLightElement));
//   static const tamblix::ConverterEntry kEntries[] = {{"Light", nullptr, nullptr, &kLight}};
//   static const tamblix::ConverterRegistrar kRegistrar(kEntries);
//
// Element converters take the typed record: bool ParseLightElement(const
// Json::Value&, CFG_LIGHT_INFO*) and bool PackLightElement(const
// CFG_LIGHT_INFO*, Json::Value&). A null element packer (or parser) leaves
// the name out of that list.
#pragma once

#include <json/json.h>

#include <cstdint>

namespace tamblix {

// Element converters: one JSON element <-> one record. Their results are not
// looked at by the engine.
using ElementParser = bool (*)(const Json::Value& element, void* record);
using ElementPacker = bool (*)(const void* record, Json::Value& element);

struct TableConfig {
  uint32_t recordSize;
  bool several;          // the table may be a list, one element per record
  int elementDepth;      // 1 when one element is itself a JSON array
  bool clear;            // clear the whole output buffer before parsing
  bool arrayWhenSingle;  // pack an array also for one record
  ElementParser parseElement;
  ElementPacker packElement;
};

template <typename R, bool (*F)(const Json::Value&, R*)>
bool ElementParseAdapter(const Json::Value& element, void* record) {
  return F(element, static_cast<R*>(record));
}
template <typename R, bool (*F)(const R*, Json::Value&)>
bool ElementPackAdapter(const void* record, Json::Value& element) {
  return F(static_cast<const R*>(record), element);
}

int ParseConfigTable(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen,
                     const TableConfig& config);
int PackConfigTable(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                    uint32_t dwOutBufferSize, const TableConfig& config);

}  // namespace tamblix

#define TAMBLIX_PARSE_ADAPTER(Record, fn) (&::tamblix::ElementParseAdapter<Record, fn>)
#define TAMBLIX_PACK_ADAPTER(Record, fn) (&::tamblix::ElementPackAdapter<Record, fn>)

// The routines in the argument order the converters of other families call.
int ParseConfigTable(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen,
                     tamblix::ElementParser parser, uint32_t recordSize, int elementDepth, bool several,
                     bool clear);
int PackConfigTable(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                    uint32_t dwOutBufferSize, tamblix::ElementPacker packer, uint32_t recordSize,
                    bool several, bool arrayWhenSingle);
