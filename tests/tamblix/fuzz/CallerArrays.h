// Drives the configurations whose records point to arrays the caller owns:
// the records are built with real arrays of fuzzed capacity (none included),
// each between guard regions that must still be intact after the call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzcaller {

enum class Direction { Parse, Pack };

// True when `name` has a driver for that direction; it has then run the
// converter. `config` shapes the caller's arrays and fills what the caller
// would have put into them; `text` is the reply for a parse.
bool Drive(const std::string& name, Direction direction, const uint8_t* config, size_t configSize,
           const std::string& text, uint32_t outSize);

}  // namespace fuzzcaller
