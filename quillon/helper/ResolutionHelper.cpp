#include "helper/ResolutionHelper.h"
#include "safefile/SFBoundedRead.h"

#include "helper/ProgramDir.h"

#include <tinyxml2.h>

#include <mutex>

namespace {

struct Size
{
    int width;
    int height;
};

const Size kPal[47] = {
    {160, 90},    {160, 128},   {176, 144},   {240, 192},   {320, 180},   {320, 240},   {352, 288},
    {352, 576},   {704, 288},   {480, 480},   {640, 360},   {640, 480},   {704, 576},   {800, 592},
    {960, 576},   {960, 720},   {1024, 768},  {1280, 720},  {1280, 800},  {1216, 1024}, {1280, 960},
    {1280, 1024}, {1408, 1024}, {1600, 1024}, {1600, 1200}, {1920, 1080}, {1920, 1200}, {1872, 1408},
    {1920, 1440}, {2048, 1536}, {2336, 1752}, {2560, 1600}, {2432, 2050}, {2560, 1920}, {2448, 2048},
    {3744, 1408}, {2592, 2048}, {2752, 2208}, {3072, 2048}, {3296, 2472}, {3840, 2160}, {4096, 2160},
    {3648, 2736}, {4000, 3000}, {2304, 1296}, {2688, 1520}, {2560, 1440},
};

// NTSC differs only at the 480-line sizes.
Size NtscAt(int i)
{
    switch (i) {
    case 2: return {176, 120};
    case 6: return {352, 240};
    case 7: return {352, 480};
    case 8: return {704, 240};
    case 12: return {704, 480};
    case 14: return {960, 480};
    default: return kPal[i];
    }
}

Size At(int i, int ntsc) { return ntsc ? NtscAt(i) : kPal[i]; }

struct ResolutionState
{
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<_tagPNRESLUTION>> table;
};

ResolutionState& State()
{
    static ResolutionState state;
    return state;
}

} // namespace

bool LoadResolutionConfigFrom(const std::string& path)
{
    ResolutionState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.table.clear();
    tinyxml2::XMLDocument doc;
    if (SF_SOFT_BASE::RegularFileFault(path) != SF_SOFT_BASE::ReadFault::None ||
        doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return false;
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = e->Attribute("name");
        const char* pal = e->Attribute("Pvalue");
        const char* ntsc = e->Attribute("Nvalue");
        if (!name || !pal || !ntsc)
            continue;
        auto record = std::make_shared<_tagPNRESLUTION>();
        record->Pvalue = pal;
        record->Nvalue = ntsc;
        s.table[name] = record;
    }
    return true;
}

void LoadResolutionConfig()
{
    LoadResolutionConfigFrom(GetProgramDirUtf8() + "/Config/Resulotion.xml");
}

std::map<std::string, std::shared_ptr<_tagPNRESLUTION>> GetResolutionTable()
{
    ResolutionState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.table;
}

int FindResolutionIndex(int width, int height, int ntsc)
{
    for (int i = 0; i < 47; ++i) {
        Size sz = At(i, ntsc);
        if (sz.width == width && sz.height == height)
            return i;
    }
    return -1;
}

void GetResolutionByIndex(int index, int& width, int& height, int ntsc)
{
    if (index < 0 || index > 46)
        return;
    Size sz = At(index, ntsc);
    width = sz.width;
    height = sz.height;
}

std::string FormatResolutionName(const std::string& name)
{
    return name == "1_3M" ? std::string("1.3M") : name;
}
