// Fixed tables behind the keys that the encode readers offer: resolution names
// with their NTSC and PAL sizes, video and audio compression names.
#ifndef QUENDREL_NAMETABLES_H
#define QUENDREL_NAMETABLES_H

#include <map>
#include <memory>
#include <string>

namespace quendrel {

constexpr int kResolutionCount = 44;
constexpr int kVideoCompressionCount = 13;
constexpr int kAudioCompressionCount = 14;

extern const char* const ResolutionNames[kResolutionCount];
extern const char* const ResolutionSizesNtsc[kResolutionCount];
extern const char* const ResolutionSizesPal[kResolutionCount];
extern const char* const VideoCompressionNames[kVideoCompressionCount];
extern const char* const AudioCompressionNames[kAudioCompressionCount];

// Smallest index whose size in the chosen table (ntsc nonzero: NTSC) is
// width x height, or -1.
int ResolutionIndexFromSize(int width, int height, int ntsc);
// Sets width and height from an index of 0 to 43; other indexes leave both as they are.
void ResolutionSizeFromIndex(int index, int& width, int& height, int ntsc);

// Index of a name in a table, or -1.
int VideoCompressionIndex(const std::string& name);
int AudioCompressionIndex(const std::string& name);

// One entry of the resolution file.
struct _tagPNRESLUTION {
  std::string Pvalue;
  std::string Nvalue;
};
using ResolutionMap = std::map<std::string, std::shared_ptr<_tagPNRESLUTION>>;

// Fills the resolution map from "<current folder>/Config/Resulotion.xml".
void LoadResolutionTable();
// A copy of the resolution map.
ResolutionMap ResolutionTable();

} // namespace quendrel

#endif // QUENDREL_NAMETABLES_H
