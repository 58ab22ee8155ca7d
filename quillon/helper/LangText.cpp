#include "helper/LangText.h"

#include "base/SFTraceLog.h"
#include "helper/LangTextTable.h"
#include "helper/ProgramDir.h"

#include <cstring>
#include <mutex>
#include <system_error>

namespace {

const int kBufferCount = 5;
const size_t kBufferUnits = 1024;
const int kRecentCount = 8;

// A key asked for lately and what the table holds for it (none: the key itself).
struct RecentText
{
    bool used = false;
    std::u16string key;
    const std::u16string* text = nullptr;
};

struct LangTextState
{
    std::mutex mutex;
    CLangTextTable table;
    bool loaded = false;
    char16_t buffers[kBufferCount][kBufferUnits] = {};
    int next = 0;
    // Kept once the table is read (it no longer changes then): pages ask for
    // the same few texts for every row they add.
    RecentText recent[kRecentCount];
    int nextRecent = 0;
};

LangTextState& State()
{
    static LangTextState state;
    return state;
}

} // namespace


static std::string TablePath()
{
    return GetProgramDirUtf8() + "/Language.xml";
}

// Loads the table on first use (retrying until a load succeeds) and looks the
// key up: its translation, or the key itself when the table has none.
// Called with the state's lock held.
static std::u16string_view TranslateView(LangTextState& s, const char16_t* key)
{
    if (!s.loaded) {
        std::string error;
        if (s.table.Load(TablePath(), &error))
            s.loaded = true;
        else
            SF_TRACE_LOG(2, "%s", error.c_str());
    }
    const std::u16string_view k = key ? std::u16string_view(key) : std::u16string_view();
    if (!s.loaded) {
        const std::u16string* found = s.table.Find(k);
        return found ? std::u16string_view(*found) : k;
    }
    for (const RecentText& r : s.recent)
        if (r.used && r.key.size() == k.size() && std::u16string_view(r.key) == k)
            return r.text ? std::u16string_view(*r.text) : k;
    const std::u16string* found = s.table.Find(k);
    RecentText& r = s.recent[s.nextRecent];
    s.nextRecent = (s.nextRecent + 1) % kRecentCount;
    r.used = true;
    r.key.assign(k);
    r.text = found;
    return found ? std::u16string_view(*found) : k;
}

static std::u16string Translate(LangTextState& s, const char16_t* key)
{
    return std::u16string(TranslateView(s, key));
}

const char16_t* GetLangText(const char16_t* key)
{
    // (Pages ask for the same few texts for every row they add: no copy of
    // the key or the text is made on the way.)
    LangTextState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::u16string_view text = TranslateView(s, key);
    char16_t* buffer = s.buffers[s.next];
    const size_t n = text.size() < kBufferUnits - 1 ? text.size() : kBufferUnits - 1;
    // (no key gives an empty view with no data; a key may be an earlier result)
    if (n != 0 && text.data() != buffer)
        std::memmove(buffer, text.data(), n * sizeof(char16_t));
    buffer[n] = 0;
    s.next = (s.next + 1) % kBufferCount;
    return buffer;
}

std::u16string GetLangTextString(const char16_t* key)
{
    LangTextState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return Translate(s, key);
}

CLangTextPreload::CLangTextPreload()
{
    // The path is taken here: the program folder is read on the thread that made the application.
    std::string path = TablePath();
    try {
        m_thread = std::thread([path = std::move(path)]() {
            LangTextState& s = State();
            std::lock_guard<std::mutex> lock(s.mutex);
            // A failed load stays quiet: the first text asked for tries again and reports it.
            if (!s.loaded)
                s.loaded = s.table.Load(path, nullptr);
        });
    } catch (const std::system_error&) {
        // No thread: the first text asked for loads the table, as without a preload.
    }
}

CLangTextPreload::~CLangTextPreload()
{
    if (m_thread.joinable())
        m_thread.join();
}
