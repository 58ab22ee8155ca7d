// Language of a device's interface ("Language") and of its event texts
// ("AppEventLanguage").
#pragma once

#include <cstdint>

struct tagCFG_LANGUAGE_INFO {
  int32_t dwSize;
  int32_t emLanguage;  // index into LanguageNames
};
static_assert(sizeof(tagCFG_LANGUAGE_INFO) == 8, "Language layout");

struct tagCFG_APP_EVENT_LANGUAGE_INFO {
  int32_t emCurrLanguage;
  int32_t nLanguageCount;
  int32_t emLanguages[32];
};
static_assert(sizeof(tagCFG_APP_EVENT_LANGUAGE_INFO) == 136, "AppEventLanguage layout");

constexpr int kLanguageCount = 38;
extern const char* const LanguageNames[kLanguageCount];
