#include "NameTables.h"

#include <tinyxml2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace quendrel {

const char* const ResolutionNames[kResolutionCount] = {
    "D1",    "HD1",   "BCIF",  "CIF",   "QCIF",  "NHD",    "VGA",  "QVGA",     "SVCD",      "QQVGA", "SVGA",
    "SVGA1", "WVGA",  "FWVGA", "DVGA",  "XVGA",  "WXGA",   "WXGA2", "WXGA3",   "WXGA4",     "SXGA",  "SXGA+",
    "WSXGA", "UXGA",  "WUXGA", "ND1",   "720P",  "1080P",  "1080N", "QFHD",    "1_3M",      "2_5M",  "5M",
    "3M",    "5_0M",  "1_2M",  "1408x1024", "3296x2472", "5_1M", "960H", "DV720P", "2560x1600", "2336x1752", "HVGAW"};

const char* const ResolutionSizesNtsc[kResolutionCount] = {
    "704x480",   "352x480",   "704x240",   "352x240",   "176x120",   "640x360",   "640x480",   "320x240",
    "480x480",   "160x128",   "800x592",   "800x600",   "800x480",   "854x480",   "960x640",   "1024x768",
    "1280x800",  "1280x768",  "1280x854",  "1366x768",  "1280x1024", "1400x1050", "1600x1024", "1600x1200",
    "1920x1200", "240x192",   "1280x720",  "1920x1080", "960x1080",  "3840x2160", "1280x960",  "1872x1408",
    "3744x1408", "2048x1536", "2432x2048", "1216x1024", "1408x1024", "3296x2472", "2560x1920", "960x480",
    "960x720",   "2560x1600", "2336x1752", "640x360"};

const char* const ResolutionSizesPal[kResolutionCount] = {
    "704x576",   "352x576",   "704x288",   "352x288",   "176x144",   "640x360",   "640x480",   "320x240",
    "480x480",   "160x128",   "800x592",   "800x600",   "800x480",   "854x480",   "960x640",   "1024x768",
    "1280x800",  "1280x768",  "1280x854",  "1366x768",  "1280x1024", "1400x1050", "1600x1024", "1600x1200",
    "1920x1200", "240x192",   "1280x720",  "1920x1080", "960x1080",  "3840x2160", "1280x960",  "1872x1408",
    "3744x1408", "2048x1536", "2432x2048", "1216x1024", "1408x1024", "3296x2472", "2560x1920", "960x576",
    "960x720",   "2560x1600", "2336x1752", "640x360"};

const char* const VideoCompressionNames[kVideoCompressionCount] = {
    "MPEG4", "MS_MPEG4", "MPEG2", "MPEG1", "H.263", "MJPG", "FCC_MPEG4", "H.264", "H.264H", "H.264B", "H.265",
    "SVAC",  "SVAC2"};

const char* const AudioCompressionNames[kAudioCompressionCount] = {
    "PCM", "ADPCM", "G.711A", "G.711Mu", "G.726", "G.729", "MPEG2", "AMR", "AAC", "MPEG2-Layer2", "OGG", "MP3",
    "G.722.1", "G.723"};

namespace {

const char* const* SizeTable(int ntsc) { return ntsc ? ResolutionSizesNtsc : ResolutionSizesPal; }

bool ParseSize(const char* text, int& width, int& height) {
  return std::sscanf(text, "%dx%d", &width, &height) == 2;
}

template <size_t N>
int IndexIn(const char* const (&table)[N], const std::string& name) {
  for (size_t i = 0; i < N; ++i)
    if (name == table[i]) return static_cast<int>(i);
  return -1;
}

std::mutex g_resolutionMutex;
ResolutionMap g_resolutions;

} // namespace

int ResolutionIndexFromSize(int width, int height, int ntsc) {
  const char* const* sizes = SizeTable(ntsc);
  for (int i = 0; i < kResolutionCount; ++i) {
    int w = 0, h = 0;
    if (ParseSize(sizes[i], w, h) && w == width && h == height) return i;
  }
  return -1;
}

void ResolutionSizeFromIndex(int index, int& width, int& height, int ntsc) {
  if (index < 0 || index >= kResolutionCount) return;
  int w = 0, h = 0;
  if (ParseSize(SizeTable(ntsc)[index], w, h)) {
    width = w;
    height = h;
  }
}

int VideoCompressionIndex(const std::string& name) { return IndexIn(VideoCompressionNames, name); }
int AudioCompressionIndex(const std::string& name) { return IndexIn(AudioCompressionNames, name); }

void LoadResolutionTable() {
  char folder[260] = {};
  if (!getcwd(folder, sizeof folder)) folder[0] = '\0';
  std::string path = std::string(folder) + "/Config/Resulotion.xml";
  std::lock_guard<std::mutex> lock(g_resolutionMutex);
  g_resolutions.clear();
  tinyxml2::XMLDocument doc;
  // A pipe or a device there would never end: only a regular file is read.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return;
  const tinyxml2::XMLElement* root = doc.RootElement();
  if (!root) return;
  for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* name = e->Attribute("name");
    const char* pvalue = e->Attribute("Pvalue");
    const char* nvalue = e->Attribute("Nvalue");
    // An element without its three attributes names no resolution.
    if (!name || !pvalue || !nvalue) continue;
    try {
      auto entry = std::make_shared<_tagPNRESLUTION>();
      entry->Pvalue = pvalue;
      entry->Nvalue = nvalue;
      g_resolutions[name] = entry;
    } catch (const std::length_error&) {
      continue;
    }
  }
}

ResolutionMap ResolutionTable() {
  std::lock_guard<std::mutex> lock(g_resolutionMutex);
  return g_resolutions;
}

} // namespace quendrel
