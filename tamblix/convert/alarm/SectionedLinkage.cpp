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
  tamblix::ForEachItem(week, 7, [&](unsigned d, const Json::Value& day) {
    return tamblix::ForEachItem(day, 6, [&](unsigned s, const Json::Value& text) {
      ParseTimeSection(text, &block->sections[d][s]);
      return true;
    });
  });
  return ParseEventHandler(value, &block->linkage);
}
