#include "convert/alarm/SectionedLinkage.h"

#include <cstring>

#include "Utils/JsonValue.h"

bool PackEventHandlerWithSections(const SectionedLinkage* block, Json::Value& value) {
  const bool ok = PackEventHandler(&block->linkage, value);
  Json::Value& week = value["TimeSection"];
  for (unsigned d = 0; d < 7; ++d)
    for (unsigned s = 0; s < 6; ++s) PackTimeSection(week[d][s], &block->sections[d][s]);
  return ok;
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
