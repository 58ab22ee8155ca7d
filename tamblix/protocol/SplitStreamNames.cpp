#include "protocol/SplitStreamNames.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct SplitPrefix {
  const char* prefix;
  int base;
};
const SplitPrefix kSplitPrefixes[] = {{"Split", 0}, {"PIP", 1000}, {"Free", 2000}, {"CompositeSplit", 3000}};

struct SpecialSplit {
  const char* name;
  int number;
};
const SpecialSplit kSpecialSplits[] = {{"Split3", 10}, {"Split3B", 11}, {"Split4A", 4001}};

const char* const kStreamTypes[] = {"Auto", "Main", "Extra1", "Extra2", "Extra3", "@", "Preview", "Multiplay"};

}  // namespace

bool SplitModeFromName(const char* name, int* number) {
  if (name == nullptr || number == nullptr) return false;
  for (const SpecialSplit& s : kSpecialSplits) {
    if (std::strcmp(name, s.name) == 0) {
      *number = s.number;
      return true;
    }
  }
  for (const SplitPrefix& p : kSplitPrefixes) {
    size_t len = std::strlen(p.prefix);
    if (strncasecmp(name, p.prefix, len) == 0) {
      // atoi's rules without its overflow: the digits are read as a long and cut.
      *number = p.base + static_cast<int>(std::strtol(name + len, nullptr, 10));
      return true;
    }
  }
  *number = 1;
  return true;
}

bool SplitModeToName(int number, std::string& name) {
  name.clear();
  for (const SpecialSplit& s : kSpecialSplits) {
    if (number == s.number) {
      name = s.name;
      return true;
    }
  }
  char text[32] = {};
  for (int i = 0; i < 3; ++i) {
    const SplitPrefix& p = kSplitPrefixes[i];
    if (number >= p.base && number < kSplitPrefixes[i + 1].base) {
      if (number == p.base)
        std::snprintf(text, sizeof text, "%s", p.prefix);
      else
        std::snprintf(text, sizeof text, "%s%d", p.prefix, number - p.base);
      name = text;
      return true;
    }
  }
  if (number > 3000) {
    std::snprintf(text, sizeof text, "%s%d", kSplitPrefixes[3].prefix, number - 3000);
    name = text;
    return true;
  }
  return false;
}

bool StreamTypeFromName(const char* name, int* number) {
  if (name == nullptr || number == nullptr) return false;
  *number = 0;
  for (int i = 0; i < 8; ++i) {
    if (std::strcmp(name, kStreamTypes[i]) == 0) {
      *number = i - 1;
      break;
    }
  }
  return true;
}

bool StreamTypeToName(int number, std::string& name) {
  name = (number >= -1 && number <= 6) ? kStreamTypes[number + 1] : kStreamTypes[0];
  return true;
}

std::string SplitModeName(int number) {
  std::string name;
  SplitModeToName(number, name);
  return name;
}

std::string StreamTypeName(int number) {
  std::string name;
  StreamTypeToName(number, name);
  return name;
}
