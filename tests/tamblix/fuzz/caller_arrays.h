// Fuzzing of the records that carry arrays owned by the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The configuration names these records belong to; the plain byte fuzzing
// leaves them out, as random bytes there would be followed as pointers.
const std::vector<std::string>& CallerArrayNames();
// Byte 0 picks the record and the direction, bytes 1-2 the array capacity.
void FuzzCallerArrays(const uint8_t* data, size_t size);
