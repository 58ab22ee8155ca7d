#pragma once
// Translation of program texts through "/Language.xml" in the program folder.
#include <string>
#include <thread>

// The key's translation, or the key unchanged when the table lacks it. The
// result lies in one of five rotating buffers of 1024 UTF-16 units (at most
// 1023 and a terminator), so it stays valid during the four calls that follow;
// callers copy it to keep it longer. Safe to call from any thread.
const char16_t* GetLangText(const char16_t* key);
// The translation as a string of its own: the form for worker threads, whose
// result no other thread can overwrite. Not cut to 1023 units.
std::u16string GetLangTextString(const char16_t* key);

// Loads the table on a thread of its own from construction, so that the first
// text asked for finds it ready; the thread is joined when the object goes.
// Make it after the application object, whose folder holds the table.
class CLangTextPreload
{
public:
    CLangTextPreload();
    ~CLangTextPreload();
    CLangTextPreload(const CLangTextPreload&) = delete;
    CLangTextPreload& operator=(const CLangTextPreload&) = delete;

private:
    std::thread m_thread;
};
