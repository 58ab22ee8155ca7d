#include "helper/ui/DesktopOpen.h"

#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "threadtaskbase/SFSystem.h"

#include <QStandardPaths>

std::u16string MissingDesktopOpenerText()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return {};
    return GetLangTextString(u"NoDesktopOpener");
}

bool OpenOnDesktop(const std::u16string& target, void* parent)
{
    const std::string utf8 = SF_SOFT_BASE::WideToUtf8(target);
    if (SF_SOFT_BASE::CSFSystem::ShellOpen(utf8.c_str()))
        return true;
    SF_TRACE_LOG(2, "Desktop could not open %s", utf8.c_str());
    // Without the desktop's opener nothing opens: that is what the user has to mend.
    const std::u16string missing = MissingDesktopOpenerText();
    const std::u16string text = (missing.empty() ? GetLangTextString(u"Could not open:") : missing) + u"\n" + target;
    const std::u16string title = GetLangTextString(u"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), parent, 0, 0);
    return false;
}
