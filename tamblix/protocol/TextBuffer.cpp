#include "protocol/TextBuffer.h"

#include "Utils/HeapBlock.h"

void AllocTextBuffer(TEXT_BUFFER_INFO* text, int32_t size) {
  if (text == nullptr) return;
  text->pszText = size < 0 ? nullptr : static_cast<char*>(tamblix::AllocZeroed(static_cast<size_t>(size)));
  if (text->pszText == nullptr) return;
  text->dwSize = sizeof(TEXT_BUFFER_INFO);
  text->nTextSize = size;
}

void FreeTextBuffer(TEXT_BUFFER_INFO* text) {
  if (text != nullptr) tamblix::FreeAndClear(text->pszText);
}
