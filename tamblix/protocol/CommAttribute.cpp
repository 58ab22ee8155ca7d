#include "protocol/CommAttribute.h"

#include <string>

#include "convert/keys/EnumTextArrays.h"
#include "protocol/LenientJson.h"

const int kCommRatesAndBits[14] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 5, 6, 7, 8};

namespace {
const int* const kBaudRates = kCommRatesAndBits;
const int* const kDataBits = kCommRatesAndBits + 10;

template <typename T>
uint8_t IndexIn(const T& value, const T* list, int n) {
  for (int i = 0; i < n; ++i)
    if (list[i] == value) return static_cast<uint8_t>(i);
  return 0;
}
}  // namespace

int PackCommAttribute(const tagCFG_COMM_ATTRIBUTE* a, Json::Value& value) {
  if (a == nullptr) return 0;
  if (a->byBaudRate < 10 || a->byDataBit < 4 || a->byParity < 5 || a->byStopBit < 3) tamblix::AsArray(value);
  if (a->byBaudRate < 10) value[0] = kBaudRates[a->byBaudRate];
  if (a->byDataBit < 4) value[1] = kDataBits[a->byDataBit];
  if (a->byParity < 5) value[2] = tamblix::ParityNames[a->byParity];
  if (a->byStopBit < 3) value[3] = tamblix::StopBitNames[a->byStopBit];
  return 1;
}

bool ParseCommAttribute(const Json::Value& value, tagCFG_COMM_ATTRIBUTE* a) {
  if (a == nullptr) return false;
  *a = tagCFG_COMM_ATTRIBUTE{};
  if (!value.isArray() || value.size() < 4) return false;
  a->byBaudRate = IndexIn(tamblix::LenientInt(value[0]), kBaudRates, 10);
  a->byDataBit = IndexIn(tamblix::LenientInt(value[1]), kDataBits, 4);
  // Elements 2 and 3 read as texts only when they are texts.
  std::string parity = value[2].isString() ? tamblix::LenientText(value[2]) : std::string();
  std::string stop = value[3].isString() ? tamblix::LenientText(value[3]) : std::string();
  a->byParity = IndexIn(parity, tamblix::ParityNames, 5);
  a->byStopBit = IndexIn(stop, tamblix::StopBitNames, 3);
  return true;
}
