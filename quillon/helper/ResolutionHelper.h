#pragma once
// Video resolutions: the fixed 47-entry frame-size lists of the PAL and NTSC
// standards, and the resolution names of "/Config/Resulotion.xml".
#include <map>
#include <memory>
#include <string>

struct _tagPNRESLUTION
{
    std::string Pvalue; // the resolution under PAL
    std::string Nvalue; // under NTSC
};

// Reloads the name table from "<program folder>/Config/Resulotion.xml".
void LoadResolutionConfig();
// The same from another file; false when it could not be read.
bool LoadResolutionConfigFrom(const std::string& path);
// A copy of the name table.
std::map<std::string, std::shared_ptr<_tagPNRESLUTION>> GetResolutionTable();

// First index 0..46 of the PAL (ntsc 0) or NTSC list with this size, or -1.
int FindResolutionIndex(int width, int height, int ntsc);
// Writes the size at index 0..46; other indices leave the outputs unchanged.
void GetResolutionByIndex(int index, int& width, int& height, int ntsc);
// "1_3M" becomes "1.3M"; any other name is returned unchanged.
std::string FormatResolutionName(const std::string& name);
