#include "helper/ProgramDir.h"

#include <QCoreApplication>

#include <climits>
#include <unistd.h>

std::string GetProgramDirUtf8()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath().toStdString();
    char buf[PATH_MAX] = {0};
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
