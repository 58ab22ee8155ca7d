#pragma once
// Texts that the device library writes into a caller's buffer. The library
// promises a terminator within the buffer; one that fills the buffer to its
// last byte breaks it, so these read at most the buffer's size.
#include <cstddef>
#include <cstdint>

// The text's length: up to its terminator, or the whole buffer when it has none.
size_t DeviceTextLength(const char* buffer, size_t size);

// CORVA_ParseData of the text in buffer, read within its size bytes: a text
// that ends at the buffer's end is parsed from a terminated copy, wiped after
// (it may hold a secret). CORVA_ParseData's result.
int ParseDeviceText(const char* name, const char* buffer, size_t size, void* record, uint32_t recordSize,
                    int32_t* returned);
