#include "template/TemplateXmlFile.h"

#include <QDir>
#include <QStandardPaths>

std::string TemplateFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty()) return std::string();
    const QString folder = base + QStringLiteral("/Templates");
    if (!QDir().mkpath(folder)) return std::string();
    return folder.toUtf8().toStdString();
}
