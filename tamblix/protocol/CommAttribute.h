// Serial line settings: [baud rate, data bits, parity, stop bits] in JSON,
// four one-byte list indexes in records.
#pragma once

#include <json/json.h>

#include <cstdint>

struct tagCFG_COMM_ATTRIBUTE {
  uint8_t byDataBit;   // 0..3: 5..8 data bits
  uint8_t byStopBit;   // StopBitNames
  uint8_t byParity;    // ParityNames
  uint8_t byBaudRate;  // 0..9: 300..115200
};
static_assert(sizeof(tagCFG_COMM_ATTRIBUTE) == 4, "tagCFG_COMM_ATTRIBUTE layout");

// Ten baud rates, then the four data bit counts.
extern const int kCommRatesAndBits[14];

// Writes the elements whose index lies in its list; returns 1.
int PackCommAttribute(const tagCFG_COMM_ATTRIBUTE* attribute, Json::Value& value);
// Clears the record; false for a value that is not an array of at least 4.
// A value outside its list leaves that index 0.
bool ParseCommAttribute(const Json::Value& value, tagCFG_COMM_ATTRIBUTE* attribute);
