#include "fakes/RecordingMessageBox.h"
#include "helper/ui/MessageBox.h"

#include <QString>

std::vector<std::string> g_messages;
std::vector<int> g_messageTypes;
int g_messageAnswer = 1;

namespace {
std::string Utf8(const char16_t* text) { return text ? QString::fromStdU16String(text).toStdString() : std::string(); }
} // namespace

int ShowMessageBox(const char16_t* text, const char16_t* title, void*, int type, int)
{
    g_messageTypes.push_back(type);
    g_messages.push_back(Utf8(title) + ": " + Utf8(text));
    return g_messageAnswer;
}
