#include "main/UserDocument.h"

#include "base/SFTraceLog.h"
#include "helper/ui/DesktopOpen.h"
#include "widgets/SFQTStyleHelper.h"

#include <QDir>
#include <QFileInfo>

QString ResolveUserDocumentPath(const QString& programDir, const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QChar('\\')))
        return {};
    const QDir userDir(programDir + QStringLiteral("/User"));
    const QString base = QDir::cleanPath(userDir.absolutePath());
    const QString path = QDir::cleanPath(userDir.absoluteFilePath(name));
    if (!path.startsWith(base + QChar('/')))
        return {};
    // A link inside the folder must not lead out of it either.
    const QString realBase = QFileInfo(base).canonicalFilePath();
    const QString realPath = QFileInfo(path).canonicalFilePath();
    if (!realPath.isEmpty() && !realBase.isEmpty() && !realPath.startsWith(realBase + QChar('/')))
        return {};
    return path;
}

bool OpenUserDocument(const char16_t* name)
{
    const QString dir = QString::fromStdU16String(GetAppDirPath());
    const QString path = ResolveUserDocumentPath(dir, name ? QString::fromUtf16(name) : QString());
    if (path.isEmpty()) {
        SF_TRACE_LOG(2, "Refused document name outside the User folder");
        return false;
    }
    return OpenOnDesktop(path.toStdU16String(), nullptr);
}
