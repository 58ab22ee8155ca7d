#include "helper/UserFolders.h"

#include "config/ConfigXMLPersistImp.h"
#include "helper/ProgramDir.h"
#include "safefile/SFBoundedRead.h"
#include "safefile/SFSafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

const char* const kProduct = "/Quillon";

// The desktop's folder from the environment's own bytes ($XDG_..., else under
// $HOME), as the desktop names it: a name that is no text in the locale's
// encoding would come back from a QString as another folder. An empty or
// relative XDG variable is none (the base-directory rules call it invalid).
std::string Folder(const char* variable, const char* underHome)
{
    const char* set = std::getenv(variable);
    if (set && *set == '/')
        return std::string(set) + kProduct;
    const char* home = std::getenv("HOME");
    // Without any home the folder is relative, and the start refuses it.
    if (!home || !*home)
        return std::string(underHome + 1) + kProduct;
    return std::string(home) + underHome + kProduct;
}

} // namespace

std::string UserConfigFolder() { return Folder("XDG_CONFIG_HOME", "/.config"); }

std::string UserDataFolder() { return Folder("XDG_DATA_HOME", "/.local/share"); }

std::string UserCacheFolder() { return Folder("XDG_CACHE_HOME", "/.cache"); }

void SettleUserFolderVariables()
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const char* set = std::getenv(variable);
        if (set && *set != '/')
            unsetenv(variable);
    }
    const char* home = std::getenv("HOME");
    // An unset or empty HOME is the password database's home of the user.
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        if (!user || !user->pw_dir || !*user->pw_dir)
            return; // no home at all: refused
        setenv("HOME", user->pw_dir, 1);
        home = std::getenv("HOME");
    }
    if (*home == '/')
        return;
    char* start = getcwd(nullptr, 0);
    if (!start)
        return; // stays relative, and is refused
    const std::string anchored = std::string(start) + "/" + home;
    std::free(start);
    setenv("HOME", anchored.c_str(), 1);
}

std::string UnusableUserFolder()
{
    for (const std::string& folder : {UserConfigFolder(), UserDataFolder(), UserCacheFolder()}) {
        const QByteArray bytes(folder.data(), static_cast<int>(folder.size()));
        if (folder[0] != '/' || QFile::encodeName(QFile::decodeName(bytes)) != bytes)
            return folder;
    }
    return std::string();
}

std::string VisibleFolderName(const std::string& folder)
{
    std::string shown;
    size_t at = 0;
    while (at < folder.size()) {
        // The longest run that is text as it stands; every other byte as \xNN.
        size_t end = folder.size();
        while (end > at) {
            const QByteArray run(folder.data() + at, static_cast<int>(end - at));
            if (QFile::encodeName(QFile::decodeName(run)) == run)
                break;
            --end;
        }
        if (end > at) {
            shown.append(folder, at, end - at);
            at = end;
            continue;
        }
        static const char hex[] = "0123456789ABCDEF";
        const unsigned char byte = static_cast<unsigned char>(folder[at++]);
        shown += "\\x";
        shown += hex[byte >> 4];
        shown += hex[byte & 15];
    }
    return shown;
}

std::string UserSettingsFile() { return UserConfigFolder() + "/Config/Configuration.xml"; }

std::string ShippedSettingsFile() { return GetProgramDirUtf8() + "/Config/Configuration.xml"; }

bool PrepareUserSettings()
{
    const std::string user = UserSettingsFile();
    const QString name = QFile::decodeName(user.c_str());
    if (QFileInfo::exists(name))
        return true;
    const QString folder = QFileInfo(name).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    // The copy is the user's own file whatever the shipped one's mode (a
    // read-only install ships it 0444): writable by its owner alone, as it may
    // hold the search password.
    std::string shipped;
    if (SF_SOFT_BASE::ReadBoundedFile(ShippedSettingsFile(), kMaxSettingsBytes, shipped) ==
        SF_SOFT_BASE::ReadFault::None)
        return SF_SOFT_BASE::ReplaceFileContents(user, shipped, 0600);
    // Without a usable shipped file the store starts from its registered
    // defaults, and the first save makes the file there.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

std::string DeviceCertificatesFile() { return UserConfigFolder() + "/Config/DeviceCertificates.json"; }

std::string AgreementFile() { return UserConfigFolder() + "/Agreement.ini"; }

std::string CrashDumpFolder() { return UserDataFolder() + "/CrashDump"; }

std::string ToolsFolder() { return UserDataFolder() + "/Tools"; }

std::string TraceLogFile() { return UserCacheFolder() + "/sdk_log/DeviceConfigLog.log"; }

std::string DeviceLibraryLogFile() { return UserCacheFolder() + "/sdk_log/corvalink.log"; }

std::string DefaultExportFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QFile::encodeName(folder).toStdString();
}
