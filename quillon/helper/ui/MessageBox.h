#pragma once
// The program's modal message dialog in the standard frame. Interface thread
// only. type 0: "OK" alone; 1: "OK" and "Cancel". Returns 1 when confirmed, 2
// when cancelled or closed. The texts come translated from the caller.
int ShowMessageBox(const char16_t* text, const char16_t* title, void* parent, int type, int reserved);
