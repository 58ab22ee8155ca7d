#include "template/TemplateXmlFile.h"

#include "base/SFSafeFile.h"

#include <QDir>
#include <QStandardPaths>

std::string TemplateFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty()) return std::string();
    const QString folder = base + QStringLiteral("/Templates");
    if (!QDir().mkpath(folder)) return std::string();
    // What a save killed in an earlier run left there goes before the folder is used.
    SF_SOFT_BASE::RemoveStaleTemporaries(folder.toUtf8().toStdString());
    return folder.toUtf8().toStdString();
}
