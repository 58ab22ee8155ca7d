// The player library stand-in: port callbacks, and the preview pictures and
// focus reports of the device library's virtual devices.
#include "play/play.h"

#include "corvalink/corvalink.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Port {
    PlayInfoCallback info = nullptr;
    void* infoUser = nullptr;
    PlayAuxCallback aux = nullptr;
    void* auxUser = nullptr;
    std::vector<uint8_t> lastInput;
};

std::mutex g_mutex;
std::map<int32_t, Port> g_ports;
PlayWindowPainter g_painter = nullptr;
void* g_painterUser = nullptr;

// 5x7 glyphs, one byte per row (low five bits, left to right from bit 4).
struct Glyph {
    char c;
    uint8_t rows[7];
};
const Glyph kGlyphs[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {30, 1, 1, 14, 1, 1, 30}},     {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}},
    {'L', {16, 16, 16, 16, 16, 16, 31}}, {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 25, 21, 19, 17, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}}, {'Q', {14, 17, 17, 17, 21, 18, 13}},
    {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},  {'W', {17, 17, 17, 21, 21, 21, 10}},
    {'X', {17, 17, 10, 4, 10, 17, 17}},  {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {':', {0, 12, 12, 0, 12, 12, 0}},    {'-', {0, 0, 0, 31, 0, 0, 0}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {'/', {1, 1, 2, 4, 8, 16, 16}},      {'_', {0, 0, 0, 0, 0, 0, 31}},
};

const uint8_t* GlyphOf(char c)
{
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return g.rows;
    return nullptr;
}

void DrawText(uint32_t* pixels, int width, int height, int x, int y, int scale, const std::string& text,
              uint32_t color)
{
    for (char c : text) {
        const uint8_t* rows = GlyphOf(c);
        if (rows) {
            for (int r = 0; r < 7; ++r)
                for (int col = 0; col < 5; ++col)
                    if (rows[r] & (1 << (4 - col)))
                        for (int dy = 0; dy < scale; ++dy)
                            for (int dx = 0; dx < scale; ++dx) {
                                int px = x + col * scale + dx;
                                int py = y + r * scale + dy;
                                if (px >= 0 && py >= 0 && px < width && py < height)
                                    pixels[py * width + px] = color;
                            }
        }
        x += 6 * scale;
    }
}

void OnPreviewFrame(int32_t previewHandle, uintptr_t window, int32_t channel, const char* channelName,
                    uint32_t frameNumber, void* user)
{
    (void)previewHandle;
    (void)channel;
    (void)user;
    PlayWindowPainter painter;
    void* painterUser;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        painter = g_painter;
        painterUser = g_painterUser;
    }
    if (!painter)
        return;
    const int width = 352, height = 288;
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char time[32];
    std::strftime(time, sizeof(time), "%Y-%m-%d %H:%M:%S", &local);
    PlayRenderTestPicture(pixels.data(), width, height, channelName, frameNumber, time);
    painter(window, pixels.data(), width, height, painterUser);
}

void OnPreviewInfo(int32_t previewHandle, const char* report, void* user)
{
    (void)previewHandle;
    (void)user;
    PlayInfoCallback callback;
    void* callbackUser;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The device library's preview reports through port 0.
        auto it = g_ports.find(0);
        if (it == g_ports.end() || !it->second.info)
            return;
        callback = it->second.info;
        callbackUser = it->second.infoUser;
    }
    callback(report, 0, nullptr, 0, 0, callbackUser);
}

struct Registration {
    Registration() { CorvaSetPreviewSinks(&OnPreviewFrame, nullptr, &OnPreviewInfo, nullptr); }
} g_registration;

} // namespace

extern "C" {

int32_t PlaySetInfoCallback(int32_t port, PlayInfoCallback callback, void* user)
{
    if (port < 0)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_ports[port].info = callback;
    g_ports[port].infoUser = user;
    return 1;
}

int32_t PlaySetAuxCallback(int32_t port, PlayAuxCallback callback, void* user)
{
    if (port < 0)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_ports[port].aux = callback;
    g_ports[port].auxUser = user;
    return 1;
}

int32_t PlayStop(int32_t port) { return port >= 0 ? 1 : 0; }

int32_t PlayCloseStream(int32_t port) { return port >= 0 ? 1 : 0; }

int32_t PlayFreePort(int32_t port)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_ports.erase(port) ? 1 : 0;
}

int32_t PlayInputData(int32_t port, const uint8_t* data, uint32_t size)
{
    if (port < 0 || !data || !size)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    // Only a stream's first bytes are kept: enough to see a header.
    g_ports[port].lastInput.assign(data, data + std::min<uint32_t>(size, 4096));
    return 1;
}

int32_t PlayGetLastInput(int32_t port, uint8_t* buffer, uint32_t capacity)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_ports.find(port);
    if (it == g_ports.end())
        return 0;
    const std::vector<uint8_t>& input = it->second.lastInput;
    if (buffer)
        std::memcpy(buffer, input.data(), std::min<size_t>(capacity, input.size()));
    return static_cast<int32_t>(input.size());
}

int32_t PlayQueryPortValue(int32_t port) { return port >= 0 ? 1 : 0; }

int32_t PlayGetInfoCallback(int32_t port, PlayInfoCallback* callback, void** user)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_ports.find(port);
    const bool set = it != g_ports.end() && it->second.info;
    if (callback)
        *callback = set ? it->second.info : nullptr;
    if (user)
        *user = set ? it->second.infoUser : nullptr;
    return set ? 1 : 0;
}

void PlaySetWindowPainter(PlayWindowPainter painter, void* user)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_painter = painter;
    g_painterUser = user;
}

void PlayRenderTestPicture(uint32_t* pixels, int32_t width, int32_t height, const char* channelName,
                           uint32_t frameNumber, const char* timeText)
{
    if (!pixels || width <= 0 || height <= 0)
        return;
    // Colour bars, and a white bar that moves with the frames.
    static const uint32_t kBars[] = {0xffc0c0c0, 0xffc0c000, 0xff00c0c0, 0xff00c000,
                                     0xffc000c0, 0xffc00000, 0xff0000c0, 0xff202020};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = kBars[(x * 8) / width];
    int bar = static_cast<int>((frameNumber * 8) % static_cast<uint32_t>(width));
    for (int y = height / 2; y < height / 2 + 16 && y < height; ++y)
        for (int x = bar; x < bar + 24 && x < width; ++x)
            pixels[y * width + x] = 0xffffffff;
    DrawText(pixels, width, height, 8, 8, 2, channelName ? channelName : "", 0xffffffff);
    DrawText(pixels, width, height, 8, height - 24, 2, timeText ? timeText : "", 0xffffffff);
}

} // extern "C"
