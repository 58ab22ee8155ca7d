// The two lists that route a configuration name to its converters.
//
// How a configuration family adds its converters: in its own .cpp file, define
// a table of entries and hand it to a registration object at namespace scope:
//
//   static const tamblix::ConverterEntry kEntries[] = {
//       {"Encode", Encode_Encode_Parse, Encode_Encode_Packet},
//       {"encode.getCaps", Encode_GetCaps_Parse, nullptr},     // parse only
//   };
//   static const tamblix::ConverterRegistrar kRegistrar(kEntries);
//
// Table-driven names register a TableConfig instead (see ConfigTable.h, macro
// TAMBLIX_TABLE_ENTRY). Registration runs while the library loads, before any
// export can be called; afterwards the lists are only read. Names compare
// without regard to ASCII case and must be unique per direction: a repeated
// name keeps its first converter and is reported by DuplicateConverterNames().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tamblix {

// Parse converter: JSON text -> records. 1 converted, 0 not.
using ParseConverter = int (*)(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                               int* pRetLen);
// Pack converter: records -> JSON text. 1 written, 0 not.
using PackConverter = int (*)(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                              uint32_t dwOutBufferSize);

struct TableConfig;

struct ConverterEntry {
  const char* name;
  ParseConverter parse;  // null: not in the parse list
  PackConverter pack;    // null: not in the pack list
  // Set for table-driven names instead of the two converters: the engine runs
  // with this entry's record size, flags and element converters. A pack
  // converter set beside it runs in place of the engine's pack (a name that
  // refuses a record before the engine sees it).
  const TableConfig* table = nullptr;
};

class ConverterRegistrar {
 public:
  ConverterRegistrar(const ConverterEntry* entries, size_t count);
  template <size_t N>
  explicit ConverterRegistrar(const ConverterEntry (&entries)[N]) : ConverterRegistrar(entries, N) {}
};

enum class Direction { Parse, Pack };

// The entry of a name in the list of one direction, or null.
const ConverterEntry* FindConverter(const char* name, Direction direction);
// Runs the converter of an entry (plain or table-driven).
int RunParse(const ConverterEntry& entry, const char* in, void* out, uint32_t outSize, int* retLen);
int RunPack(const ConverterEntry& entry, const void* in, uint32_t inSize, char* out, uint32_t outSize);

// Names of each list, in registration order (for tests and tools).
std::vector<std::string> RegisteredNames(Direction direction);
// Names registered twice in one direction (should stay empty).
std::vector<std::string> DuplicateConverterNames();

}  // namespace tamblix
