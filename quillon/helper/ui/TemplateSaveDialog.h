#pragma once
// Where a "Download" of a shipped template workbook goes: the save dialog the
// template buttons share, starting in the user's documents folder.
#include <string>

// defaultName: the proposed file name (without folder). False when nothing was chosen.
bool ChooseTemplateSavePath(const char16_t* defaultName, void* parent, std::u16string* path);
