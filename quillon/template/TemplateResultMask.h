#pragma once
// The apply result mask of a template: 128 bytes seen as 32 words; flag i is
// bit i % 4 of word i / 4.

void ClearMask(void* mask);
void SetMaskBit(void* mask, const unsigned int& index);
void ClearMaskBit(void* mask, const unsigned int& index);
bool TestMaskBit(const void* mask, const unsigned int& index);
