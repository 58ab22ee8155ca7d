#include "helper/ui/DesktopOpen.h"

#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "threadtaskbase/SFSystem.h"

bool OpenOnDesktop(const std::u16string& target, void* parent)
{
    const std::string utf8 = SF_SOFT_BASE::WideToUtf8(target);
    if (SF_SOFT_BASE::CSFSystem::ShellOpen(utf8.c_str()))
        return true;
    SF_TRACE_LOG(2, "Desktop could not open %s", utf8.c_str());
    const std::u16string text = GetLangTextString(u"Could not open:") + u"\n" + target;
    const std::u16string title = GetLangTextString(u"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), parent, 0, 0);
    return false;
}
