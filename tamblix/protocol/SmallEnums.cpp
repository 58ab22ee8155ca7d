#include "protocol/SmallEnums.h"

#include <cstring>
#include <string>

#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace {

const char* const kPlateColors[] = {"Other", "Blue",  "Yellow", "White", "Black", "YellowbottomBlackText",
                                    "BluebottomWhiteText", "BlackBottomWhiteText", "ShadowGreen", "YellowGreen"};
// Row 15 repeats row 0, so its code never results.
const char* const kPlateTypes[] = {"Other",       "Normal",      "Yellow",   "DoubleYellow",
                                   "Police",      "SAR",         "Trainning", "Personal",
                                   "Agri",        "Embassy",     "Moto",     "Tractor",
                                   "OfficialCar", "PersonalCar", "WarCar",   "Other",
                                   "Civilaviation", "Black",     "PureNewEnergyMicroCar", "MixedNewEnergyMicroCar",
                                   "PureNewEnergyLargeCar", "MixedNewEnergyLargeCar", "Hongkong", "Makao"};

struct FeatureVersion {
  const char* code;
  int version;
};
const FeatureVersion kFeatureVersions[] = {
    {"1003001001001", 1},   {"1003001002001", 2},   {"1003001003001", 3},   {"1003001004001", 4},
    {"1003001001002", 31},  {"1003001002002", 32},  {"1003001003002", 33},  {"1003001004002", 34},
    {"1003001001003", 61},  {"1003001002003", 62},  {"1005000000001", 91},  {"1005001000001", 92},
    {"1006001000001", 93},  {"1005001001000", 94},  {"1006001001000", 95},  {"1005001001001", 96},
    {"1006001001001", 97},  {"2005001001003", 98},  {"2006001001003", 99},  {"1007000000001", 121},
    {"1007000000002", 122}, {"1007001000001", 123}, {"1008001000001", 124}, {"1007001000002", 125},
    {"1008001000002", 126}, {"1102001005000", 151}, {"1102001008001", 152}, {"1102002001003", 153},
    {"1102002039006", 154}, {"1102002039007", 155}, {"1102002039008", 156}, {"1102000000239", 157},
    {"1102000000242", 158}, {"1102000000244", 159}, {"1102000000245", 160}, {"1204002004002", 181},
    {"1204002005007", 182}, {"1003001009002", 39},
};
static_assert(sizeof(kFeatureVersions) / sizeof(kFeatureVersions[0]) == 38, "feature versions");

}  // namespace

void ParsePlateColor(const Json::Value& text, int* code) {
  int row = IndexOfNoCase(tamblix::LenientText(text), kPlateColors);
  if (code != nullptr && row >= 0) *code = row;
}

void ParsePlateType(const Json::Value& text, int* code) {
  int row = IndexOfNoCase(tamblix::LenientText(text), kPlateTypes);
  if (code != nullptr && row >= 0) *code = row;
}

void ParseFeatureVersion(const Json::Value& code, int* version) {
  if (version == nullptr) return;
  *version = 0;
  if (code.isNull()) return;
  std::string text = tamblix::LenientText(code);
  for (const FeatureVersion& f : kFeatureVersions) {
    if (text == f.code) {
      *version = f.version;
      return;
    }
  }
}

int ParseCloseAutoManual(const Json::Value& text, uint8_t* code) {
  static const char* const kWords[] = {"Close", "Auto", "Manual"};
  if (code != nullptr) *code = static_cast<uint8_t>(IndexOfNoCase(tamblix::LenientText(text), kWords) + 1);
  return 1;
}

int ParseSafeBelt(const Json::Value& text, uint8_t* code) {
  static const char* const kWords[] = {"WithSafeBelt", "WithoutSafeBelt"};
  if (code != nullptr) *code = static_cast<uint8_t>(IndexOfNoCase(tamblix::LenientText(text), kWords) + 1);
  return 1;
}
