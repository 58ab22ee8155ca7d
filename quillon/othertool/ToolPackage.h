#pragma once
// Tool packages: reading a package's description, installing its files into
// the program's folder and removing an installed tool's files.
//
// A package is untrusted: names from its description become file names only
// when they pass the checks below, every target path is canonicalised and must
// lie inside the program's folder, and archives are unpacked into a fresh
// private temporary folder after their entries were checked (SevenZip.h).
// Installing over an existing tool copies to temporary names first and then
// replaces the files, putting the old ones back when a step fails.
// A package is a 7z or zip archive of what a tool is: its listing is checked
// against ToolPackageLimits before anything is unpacked, and the limits hold
// while it unpacks too (the description alone within its own bound).
// No widgets; safe on a worker thread.
#include "othertool/AppInf.h"
#include "othertool/ToolVersion.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

enum TOOL_PACKAGE_RESULT
{
    TOOL_PACKAGE_OK = 0,
    TOOL_PACKAGE_NO_7Z,           // the 7z program is not installed
    TOOL_PACKAGE_UNSAFE,          // an entry or a name would reach outside its place
    TOOL_PACKAGE_BAD_DESCRIPTION, // no description, another language, no "APPConfig" or a bad version
    TOOL_PACKAGE_NO_FOLDER,       // no temporary folder could be made
    TOOL_PACKAGE_FAILED,          // unpacking or copying failed
    TOOL_PACKAGE_TOO_LARGE,       // more files or bytes than a tool package holds
};

// What a tool package holds at most: a tool's program, settings, texts,
// manual and pictures, with room to spare.
struct ToolPackageLimits
{
    static constexpr uint64_t kMaxEntries = 1000;
    static constexpr uint64_t kMaxEntryBytes = uint64_t(256) << 20;
    static constexpr uint64_t kMaxTotalBytes = uint64_t(512) << 20;
    // The description "Config/AppInfo.xml", unpacked on its own.
    static constexpr uint64_t kMaxDescriptionBytes = uint64_t(1) << 20;
};

class CToolPackage {
public:
    // programDir: the folder the tools are installed into (the program's folder).
    explicit CToolPackage(const QString& programDir);

    // Letters, digits, "_" and "-" (ASCII), 1 to 64 characters.
    static bool IsSafeToolName(const std::u16string& name);
    // A safe name, one ".", and a picture suffix (png, jpg, jpeg, bmp, gif, ico).
    static bool IsSafeImageName(const std::u16string& name);
    // A file name without folder parts: no "/", "\", NUL, "." or ".." alone.
    static bool IsSafeFileName(const std::u16string& name);

    // Reads a package description file. languageId must match its UIConfig/Language value.
    static int ReadAppInfo(const QString& file, int languageId, AppInf* record, CToolVersion* version);
    // Unpacks only "Config/AppInfo.xml" of the package into a temporary folder and reads it.
    int Examine(const QString& package, int languageId, AppInf* record, CToolVersion* version) const;
    // Installs the tool named by record from the package. imagesFailed is set
    // when a tile picture is missing (the tool is then installed all the same).
    int Install(const QString& package, const AppInf& record, const std::u16string& manualName,
                int* imagesFailed) const;
    // Removes the files a tool of that name owns (the tile pictures are shared and stay).
    void RemoveAppFiles(const std::u16string& name, const std::u16string& manualName) const;

    // The files a tool owns, relative to the program's folder.
    static QStringList OwnedFiles(const std::u16string& name, const std::u16string& manualName);
    // The canonical place of a relative path: its folder must lie inside the
    // program's folder and the file itself must not be a link. create makes
    // missing folders first. False when the path is refused.
    bool ResolveTarget(const QString& relative, bool create, QString* absolute) const;

private:
    bool CopyImages(const QString& stage, const AppInf& record) const;

    QString m_programDir;
};
