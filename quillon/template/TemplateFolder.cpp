#include "template/TemplateXmlFile.h"

#include "safefile/SFSafeFile.h"
#include "helper/UserFolders.h"

#include <QDir>
#include <QFile>

std::string TemplateFolder()
{
    const std::string folder = UserDataFolder() + "/Templates";
    if (UserDataFolder().empty() || !QDir().mkpath(QFile::decodeName(folder.c_str())))
        return std::string();
    // What a save killed in an earlier run left there goes before the folder is used.
    SF_SOFT_BASE::RemoveStaleTemporaries(folder);
    return folder;
}
