#include "convert/alarm/SectionedLinkage.h"

#include <cstring>

#include "Utils/JsonValue.h"

// The linkage's own week rows would be written and then replaced: the
// block's rows are written in their place at once.
bool PackEventHandlerWithSections(const SectionedLinkage* block, Json::Value& value) {
  return PackEventHandlerWithWeek(&block->linkage, &block->sections[0][0], 6, value);
}

bool ParseEventHandlerWithSections(const Json::Value& value, SectionedLinkage* block) {
  std::memset(block, 0, sizeof *block);
  return FillEventHandlerWithSections(value, block);
}

bool FillEventHandlerWithSections(const Json::Value& value, SectionedLinkage* block) {
  const Json::Value& week = tamblix::JsonMember(value, "TimeSection");
  if (!week.isNull())
    for (unsigned d = 0; d < 7; ++d)
      for (unsigned s = 0; s < 6; ++s)
        ParseTimeSection(tamblix::JsonItem(tamblix::JsonItem(week, d), s), &block->sections[d][s]);
  return ParseEventHandler(value, &block->linkage);
}
