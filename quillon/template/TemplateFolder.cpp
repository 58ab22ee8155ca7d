#include "template/TemplateXmlFile.h"

#include "helper/UserFolders.h"

#include <QDir>
#include <QFile>

std::string TemplateFolder()
{
    const std::string folder = UserDataFolder() + "/Templates";
    if (UserDataFolder().empty() || !QDir().mkpath(QFile::decodeName(folder.c_str())))
        return std::string();
    return folder;
}
