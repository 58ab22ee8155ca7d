#include "helper/ui/DesktopOpen.h"

#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "threadtaskbase/SFSystem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

std::u16string MissingDesktopOpenerText()
{
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return {};
    return GetLangTextString(u"NoDesktopOpener");
}

namespace {

// An opener that ends later than this after its start ran a program that took the target.
const qint64 kOpenerVerdictMs = 5000;

void ShowCouldNotOpen(const std::u16string& target, const std::u16string& why, void* parent)
{
    const std::u16string text = GetLangTextString(u"Could not open:") + u"\n" + target + (why.empty() ? u"" : u"\n" + why);
    const std::u16string title = GetLangTextString(u"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), parent, 0, 0);
}

} // namespace

bool OpenOnDesktop(const std::u16string& target, void* parent)
{
    const std::string utf8 = SF_SOFT_BASE::WideToUtf8(target);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const std::string url = SF_SOFT_BASE::CSFSystem::ShellOpenTarget(utf8.c_str());
    if (!SF_SOFT_BASE::CSFSystem::HasShellOpener() && !opener.isEmpty() && !url.empty()) {
        // The opener says only by its end whether anything took the target
        // (no browser, no viewer for the kind of file): the box comes then.
        // It may instead run the browser it found to its end, whose own end
        // (the user closing it) says nothing about the opening.
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProgram(opener);
        process->setArguments({QString::fromStdString(url)});
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                         [process, target, started](int code, QProcess::ExitStatus status) {
                             if ((status != QProcess::NormalExit || code != 0) && started->elapsed() < kOpenerVerdictMs) {
                                 SF_TRACE_LOG(2, "Desktop opener ended with %d", code);
                                 ShowCouldNotOpen(target, GetLangTextString(u"DesktopOpenerFoundNothing"), nullptr);
                             }
                             process->deleteLater();
                         });
        process->start();
        if (process->waitForStarted(5000))
            return true;
        delete process;
    } else if (SF_SOFT_BASE::CSFSystem::ShellOpen(utf8.c_str())) {
        return true;
    }
    SF_TRACE_LOG(2, "Desktop could not open %s", utf8.c_str());
    // Without the desktop's opener nothing opens: that is what the user has to mend.
    const std::u16string missing = MissingDesktopOpenerText();
    if (missing.empty()) {
        ShowCouldNotOpen(target, u"", parent);
    } else {
        const std::u16string text = missing + u"\n" + target;
        const std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), parent, 0, 0);
    }
    return false;
}
