/*
 * Wraps sleeping, the thread id and opening things on the desktop. ShellOpen and ShellOpenTarget
 * both build their URL with ShellUrl, so the reported target is the one that gets opened.
 * ShellOpen hands it to the function set by SetShellOpener, or to Qt's desktop services when none
 * is set.
 */
#include "threadtaskbase/SFSystem.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <chrono>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace SF_SOFT_BASE {

namespace {

QUrl ShellUrl(const char *pathOrAddress)
{
    if (!pathOrAddress || !*pathOrAddress)
        return {};
    QString text = QString::fromUtf8(pathOrAddress).trimmed();
    // Only well-known address schemes are taken as addresses; anything else
    // is a file path, whatever characters it holds.
    static const QRegularExpression address(QStringLiteral("^(https?|ftp)://|^mailto:"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Strict mode turns a malformed address into an invalid URL instead of a repaired one, so
    // ShellOpen returns false and ShellOpenTarget returns an empty string.
    if (address.match(text).hasMatch())
        return QUrl(text, QUrl::StrictMode);
    if (text.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return QUrl(text, QUrl::StrictMode);
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(text));
}

} // namespace

void CSFSystem::Sleep(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {
std::function<bool(const std::string &)> &ShellOpener()
{
    static std::function<bool(const std::string &)> opener;
    return opener;
}
} // namespace

bool CSFSystem::ShellOpen(const char *pathOrAddress)
{
    const QUrl url = ShellUrl(pathOrAddress);
    if (!url.isValid() || url.isEmpty())
        return false;
    if (ShellOpener())
        return ShellOpener()(url.toString(QUrl::FullyEncoded).toStdString());
    return QDesktopServices::openUrl(url);
}

void CSFSystem::SetShellOpener(std::function<bool(const std::string &url)> opener)
{
    ShellOpener() = std::move(opener);
}

bool CSFSystem::HasShellOpener()
{
    return static_cast<bool>(ShellOpener());
}

std::string CSFSystem::ShellOpenTarget(const char *pathOrAddress)
{
    const QUrl url = ShellUrl(pathOrAddress);
    if (!url.isValid())
        return {};
    return url.toString(QUrl::FullyEncoded).toStdString();
}

unsigned int CSFSystem::GetCurrentThreadId()
{
    // Initialised on each thread's first call, so later calls cost no system call. The value is
    // the kernel's thread id, not the pthread handle.
    thread_local const unsigned int id = static_cast<unsigned int>(::syscall(SYS_gettid));
    return id;
}

} // namespace SF_SOFT_BASE
