// Heap texts of replies whose length is known only once the reply is parsed
// (the names of a video diagnosis result and the like).
//
// The record that holds a descriptor owns its buffer and frees it with
// FreeTextBuffer. The descriptor holds a pointer, so it has this platform's
// natural layout; its size word is its sizeof (24 here).
#pragma once

#include <cstdint>

struct TEXT_BUFFER_INFO {
  uint32_t dwSize;    // sizeof(TEXT_BUFFER_INFO) once a buffer was given
  char* pszText;      // nTextSize zero-filled bytes, or null
  int32_t nTextSize;  // writers copy at most this many bytes into pszText
};
// The request catalogue's name for the same descriptor.
using NET_TEXT_BUFFER = TEXT_BUFFER_INFO;

// Gives the descriptor a zero-filled buffer of `size` bytes (through the heap
// block allocator). On success dwSize and nTextSize are set; on failure, or
// for a negative size, pszText is null and dwSize and nTextSize keep what they
// held. A buffer the descriptor already held is not freed (descriptors start
// cleared).
void AllocTextBuffer(TEXT_BUFFER_INFO* text, int32_t size);
// Frees the buffer and clears the pointer; dwSize and nTextSize stay.
void FreeTextBuffer(TEXT_BUFFER_INFO* text);
