// The record size and flags of every table-driven configuration name. The
// families that supply element converters take their TableConfig from here
// (MakeTableConfig), so sizes and flags are stated once; a test checks that
// every registered table entry agrees with its shape.
#pragma once

#include <cstdint>

#include "convert/frame/ConfigTable.h"

namespace tamblix {

struct TableShape {
  const char* name;
  uint32_t recordSize;
  bool several;
  int elementDepth;
  bool clear;
  bool arrayWhenSingle;
  bool packs;  // false: parse list only
};

// The shape of a name (exact spelling), or null.
const TableShape* FindTableShape(const char* name);
// All shapes, in the order of the parse list.
const TableShape* TableShapes(unsigned* count);

// A TableConfig with the shape of `name` and the given element converters;
// the packer is dropped for names without a pack entry. An unknown name gives
// a config of record size 0, which the engine refuses.
TableConfig MakeTableConfig(const char* name, ElementParser parser, ElementPacker packer);

}  // namespace tamblix
