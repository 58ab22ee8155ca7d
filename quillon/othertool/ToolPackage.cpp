/*
 * Reads the description out of a tool's package and installs or removes the tool's files below one
 * program folder. Examine unpacks only the description into a temporary folder, and ReadAppInfo
 * checks it and fills the record. Install takes such a record, unpacks the whole package into a
 * temporary folder of its own, checks the files there, and only then touches the program folder,
 * replacing the tool's files together or not at all; pictures follow as a step that may fail.
 * Installing and removing share OwnedFiles for the list of files and ResolveTarget, which keeps
 * each path inside the program folder.
 */
#include "othertool/ToolPackage.h"

#include "base/SFTraceLog.h"
#include "othertool/SevenZip.h"
#include "othertool/ToolCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <tinyxml2.h>

#include <vector>

namespace {

QString Q(const std::u16string& text)
{
    return QString::fromStdU16String(text);
}

// ASCII letters and digits, "_" and "-" only: without dots, slashes or blanks a name cannot form a
// path or a second suffix.
bool IsSafeChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-';
}

bool IsRegularFile(const QString& path)
{
    // exists and isFile follow a link to what it points at, so a link to a regular file passes
    // both; isSymLink is what refuses it.
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isSymLink();
}

// Any link below the folder refuses the unpacked package.
bool HoldsLinks(const QString& folder)
{
    // Hidden and System entries are listed as well, since dot files and links to nothing would
    // otherwise be skipped. Linked folders are not followed.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            return true;
    }
    return false;
}

int FromSevenZip(int result)
{
    switch (result) {
    case SEVENZIP_OK:
        return TOOL_PACKAGE_OK;
    case SEVENZIP_MISSING:
        return TOOL_PACKAGE_NO_7Z;
    case SEVENZIP_UNSAFE:
        return TOOL_PACKAGE_UNSAFE;
    case SEVENZIP_TOO_MANY:
    case SEVENZIP_TOO_LARGE:
        return TOOL_PACKAGE_TOO_LARGE;
    // A stopped run, a wrong type, an encrypted archive and one that cannot be listed all end up
    // here as a plain failure.
    default:
        return TOOL_PACKAGE_FAILED;
    }
}

// A package as the page's file dialog offers it, within what a tool takes.
SevenZipLimits PackageLimits()
{
    SevenZipLimits limits;
    limits.maxEntries = ToolPackageLimits::kMaxEntries;
    limits.maxEntryBytes = ToolPackageLimits::kMaxEntryBytes;
    limits.maxTotalBytes = ToolPackageLimits::kMaxTotalBytes;
    // The two the dialog offers, which list what they hold; a gzip stream
    // named ".7z" would list only what its trailer claims.
    limits.type = "7z zip";
    return limits;
}

// Install fills in source and target, ReplaceFiles the rest. The two flags tell RollBack how far a
// file got: existed means that the old file was there and is moved to backup, replaced that the
// new one stands at target.
struct Replacement {
    QString source;
    QString target;
    QString fresh;  // the new content under a temporary name
    QString backup; // the old file while it is being replaced
    bool existed = false;
    bool replaced = false;
};

// Puts every replaced file back as it was and drops the temporary copies.
void RollBack(std::vector<Replacement>& files)
{
    // Works from any point of ReplaceFiles. If the third file cannot be put in place, the first
    // two new ones are removed and their backups renamed back, the third gets its backup back, and
    // later files only lose their ".new" copy.
    for (Replacement& file : files) {
        if (file.replaced)
            QFile::remove(file.target);
        // QFile::exists-style checks follow links and miss one that points nowhere, hence the
        // second test. The backup goes back only to a free name.
        if (file.existed && !QFileInfo::exists(file.target) && !QFileInfo(file.target).isSymLink())
            QFile::rename(file.backup, file.target);
        QFile::remove(file.fresh);
    }
}

// Copies every file under a temporary name, then replaces the targets. On
// failure the program's folder is as it was before.
bool ReplaceFiles(std::vector<Replacement>& files)
{
    for (Replacement& file : files) {
        file.fresh = file.target + QStringLiteral(".new");
        file.backup = file.target + QStringLiteral(".old");
        // QFile::copy does not overwrite, so a ".new" left by an interrupted run would make the
        // copy fail.
        QFile::remove(file.fresh);
        // All copies are made before the first target is touched, so a full disk or an unreadable
        // source shows while the old files are still in place.
        if (!QFile::copy(file.source, file.fresh)) {
            SF_TRACE_LOG(2, "Tool file not copied: %s", file.target.toUtf8().constData());
            RollBack(files);
            return false;
        }
    }
    for (Replacement& file : files) {
        file.existed = QFileInfo::exists(file.target);
        if (file.existed) {
            // QFile::rename does not overwrite either; an old ".old" file has to go first.
            QFile::remove(file.backup);
            if (!QFile::rename(file.target, file.backup)) {
                // The old file was not moved, so there is no backup of it to put back.
                file.existed = false;
                RollBack(files);
                return false;
            }
        }
        if (!QFile::rename(file.fresh, file.target)) {
            SF_TRACE_LOG(2, "Tool file not replaced: %s", file.target.toUtf8().constData());
            RollBack(files);
            return false;
        }
        file.replaced = true;
    }
    // Backups are dropped only once every target is in place; until then RollBack needs them.
    for (Replacement& file : files) {
        if (file.existed)
            QFile::remove(file.backup);
    }
    return true;
}

// The folders an installation is about to make: a failed one takes back those
// it made (when they stayed empty), so that a refused package leaves nothing.
class MadeFolders {
public:
    explicit MadeFolders(const QString& root)
    {
        // Only folders that are missing now are noted, the subfolders before the root, because the
        // root can be removed only after they are gone.
        for (const QString& sub : {QStringLiteral("/Config"), QStringLiteral("/User"), QStringLiteral("/Resource")})
            if (!QFileInfo::exists(root + sub))
                m_folders << root + sub;
        if (!QFileInfo::exists(root))
            m_folders << root;
    }
    void Keep() { m_folders.clear(); }
    ~MadeFolders()
    {
        // rmdir removes only empty folders, so one that received files in the meantime stays.
        // After Keep the list is empty and nothing is removed.
        for (const QString& folder : m_folders)
            QDir().rmdir(folder);
    }

private:
    QStringList m_folders;
};

} // namespace

CToolPackage::CToolPackage(const QString& programDir) : m_programDir(programDir) {}

bool CToolPackage::IsSafeToolName(const std::u16string& name)
{
    // The name becomes part of several file names, so its length is bounded too.
    if (name.empty() || name.size() > 64)
        return false;
    for (char16_t c : name) {
        if (!IsSafeChar(c))
            return false;
    }
    return true;
}

bool CToolPackage::IsSafeImageName(const std::u16string& name)
{
    // Exactly one dot is allowed: "tool.png" passes, "tool.exe.png" and "tool" do not. ".png"
    // fails below because the part before the dot is empty.
    const size_t dot = name.find(u'.');
    if (dot == std::u16string::npos || name.find(u'.', dot + 1) != std::u16string::npos)
        return false;
    if (!IsSafeToolName(name.substr(0, dot)))
        return false;
    // Lower case for the comparison only, so "Logo.PNG" is accepted.
    const QString suffix = Q(name.substr(dot + 1)).toLower();
    static const QStringList pictures = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("ico")};
    return pictures.contains(suffix);
}

bool CToolPackage::IsSafeFileName(const std::u16string& name)
{
    // Looser than a tool name: blanks, dots and letters of any language are allowed. What is
    // refused is what would change the path: separators, the two dot names and a zero character,
    // which would end the name early in a system call.
    if (name.empty() || name == u"." || name == u"..")
        return false;
    for (char16_t c : name) {
        if (c == u'/' || c == u'\\' || c == 0)
            return false;
    }
    return true;
}

int CToolPackage::ReadAppInfo(const QString& file, int languageId, AppInf* record, CToolVersion* version)
{
    if (!IsRegularFile(file))
        return TOOL_PACKAGE_BAD_DESCRIPTION;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(QFile::encodeName(file).constData()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return TOOL_PACKAGE_BAD_DESCRIPTION;
    const tinyxml2::XMLElement* root = doc.RootElement();
    const tinyxml2::XMLElement* ui = root->FirstChildElement("UIConfig");
    const tinyxml2::XMLElement* language = ui ? ui->FirstChildElement("Language") : nullptr;
    int value = 0;
    // Only the first "Language" element counts; a missing or non-numeric value is refused like a
    // different language.
    if (!language || language->QueryIntAttribute("value", &value) != tinyxml2::XML_SUCCESS || value != languageId)
        return TOOL_PACKAGE_BAD_DESCRIPTION;
    const tinyxml2::XMLElement* app = root->FirstChildElement("APPConfig");
    if (!app)
        return TOOL_PACKAGE_BAD_DESCRIPTION;
    // In a package the "APPConfig" element carries the tool's attributes itself, unlike the
    // program's own list, where each child element does.
    AppInf read = CToolCatalogue::ReadTool(app);
    CToolVersion parsed;
    if (!CToolVersion::Parse(read.version, &parsed))
        return TOOL_PACKAGE_BAD_DESCRIPTION;
    // Names become file names; an empty picture name only means "default picture".
    if (!IsSafeToolName(read.name))
        return TOOL_PACKAGE_UNSAFE;
    for (const std::u16string* image : {&read.normalImage, &read.hoverImage, &read.pressedImage, &read.disabledImage}) {
        if (!image->empty() && !IsSafeImageName(*image))
            return TOOL_PACKAGE_UNSAFE;
    }
    // Both results are written only after every check has passed, and either pointer may be null.
    if (record)
        *record = read;
    if (version)
        *version = parsed;
    return TOOL_PACKAGE_OK;
}

int CToolPackage::Examine(const QString& package, int languageId, AppInf* record, CToolVersion* version) const
{
    QTemporaryDir stage;
    if (!stage.isValid())
        return TOOL_PACKAGE_NO_FOLDER;
    SevenZipLimits limits = PackageLimits();
    // Bounds what is written, here just the description. The listing is still checked against the
    // limits for the whole package.
    limits.maxUnpackedBytes = ToolPackageLimits::kMaxDescriptionBytes;
    const int extracted =
        FromSevenZip(CSevenZip::Extract(package, stage.path(), QStringLiteral("Config/AppInfo.xml"), limits));
    if (extracted != TOOL_PACKAGE_OK)
        return extracted;
    // Unpacking with a filter drops the folders, so the file lies directly in the temporary folder
    // and not under "Config".
    return ReadAppInfo(stage.path() + QStringLiteral("/AppInfo.xml"), languageId, record, version);
}

QStringList CToolPackage::OwnedFiles(const std::u16string& name, const std::u16string& manualName)
{
    // For the name "Foo" and the manual "Guide.pdf" this gives Config/Foo_Configuration.xml,
    // Foo_Language.xml, Foo.exe and User/Foo_Guide.pdf. The paths hold both in the unpacked
    // package and in the program folder. Callers check both names first.
    const QString n = Q(name);
    return {QStringLiteral("Config/") + n + QStringLiteral("_Configuration.xml"), n + QStringLiteral("_Language.xml"),
            n + QStringLiteral(".exe"), QStringLiteral("User/") + n + QStringLiteral("_") + Q(manualName)};
}

bool CToolPackage::ResolveTarget(const QString& relative, bool create, QString* absolute) const
{
    // The tools' folder is made with the first tool installed into it.
    if (create && !QFileInfo::exists(m_programDir))
        QDir().mkpath(m_programDir);
    // The canonical path is empty when the folder does not exist, so without create a missing
    // program folder ends in a refusal.
    const QString root = QFileInfo(m_programDir).canonicalFilePath();
    if (root.isEmpty() || relative.isEmpty() || !CSevenZip::IsSafeEntryPath(relative))
        return false;
    const QFileInfo lexical(m_programDir + QLatin1Char('/') + relative);
    const QString folder = lexical.absolutePath();
    if (create && !QFileInfo::exists(folder) && !QDir().mkpath(folder))
        return false;
    // Links in the folder's path are resolved before comparing, so a "User" that links elsewhere
    // is refused. The added slash matters: with the root /opt/tools, /opt/tools2 would otherwise
    // pass as a match.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || (canonicalFolder != root && !canonicalFolder.startsWith(root + QLatin1Char('/'))))
        return false;
    const QString target = canonicalFolder + QLatin1Char('/') + lexical.fileName();
    // A target that does not exist yet is fine; a link, even one pointing nowhere, or a folder of
    // that name is not.
    if (QFileInfo(target).isSymLink() || (QFileInfo::exists(target) && !QFileInfo(target).isFile()))
        return false;
    if (absolute)
        *absolute = target;
    return true;
}

int CToolPackage::Install(const QString& package, const AppInf& record, const std::u16string& manualName,
                          int* imagesFailed) const
{
    if (imagesFailed)
        *imagesFailed = 0;
    // Checked before the names are used to build any path.
    if (!IsSafeToolName(record.name) || !IsSafeFileName(manualName))
        return TOOL_PACKAGE_UNSAFE;
    QTemporaryDir stage;
    if (!stage.isValid())
        return TOOL_PACKAGE_NO_FOLDER;
    const int extracted = FromSevenZip(CSevenZip::Extract(package, stage.path(), QString(), PackageLimits()));
    if (extracted != TOOL_PACKAGE_OK)
        return extracted;
    if (HoldsLinks(stage.path()))
        return TOOL_PACKAGE_UNSAFE;
    if (!IsRegularFile(stage.path() + QLatin1Char('/') + Q(record.name) + QStringLiteral(".exe")))
        return TOOL_PACKAGE_FAILED;
    const QStringList owned = OwnedFiles(record.name, manualName);
    // Every owned file must be in the package before the program folder is touched, so an
    // incomplete package changes nothing there.
    for (const QString& relative : owned) {
        if (!IsRegularFile(stage.path() + QLatin1Char('/') + relative)) {
            SF_TRACE_LOG(2, "Tool package lacks %s", relative.toUtf8().constData());
            return TOOL_PACKAGE_FAILED;
        }
    }

    // Must come before ResolveTarget, which creates folders; each return before Keep then removes
    // the empty ones again.
    MadeFolders made(m_programDir);
    std::vector<Replacement> files;
    for (const QString& relative : owned) {
        Replacement file;
        file.source = stage.path() + QLatin1Char('/') + relative;
        if (!ResolveTarget(relative, true, &file.target)) {
            SF_TRACE_LOG(2, "Tool file refused, outside the program folder: %s", relative.toUtf8().constData());
            return TOOL_PACKAGE_UNSAFE;
        }
        files.push_back(file);
    }
    if (!ReplaceFiles(files))
        return TOOL_PACKAGE_FAILED;
    made.Keep();
    // The tool is installed by now, so a picture that fails is only reported through imagesFailed
    // and undoes nothing.
    if (!CopyImages(stage.path(), record) && imagesFailed)
        *imagesFailed = 1;
    return TOOL_PACKAGE_OK;
}

bool CToolPackage::CopyImages(const QString& stage, const AppInf& record) const
{
    for (const std::u16string* image : {&record.hoverImage, &record.normalImage, &record.pressedImage,
                                        &record.disabledImage}) {
        // An empty name counts as a failure here, although ReadAppInfo accepts it. The first
        // failure ends the loop; pictures copied before it stay.
        if (image->empty() || !IsSafeImageName(*image))
            return false;
        const QString relative = QStringLiteral("Resource/") + Q(*image);
        QString target;
        if (!ResolveTarget(relative, true, &target))
            return false;
        // Pictures are shared between tools: one that is already there stays.
        if (QFileInfo::exists(target))
            continue;
        const QString source = stage + QLatin1Char('/') + relative;
        if (!IsRegularFile(source))
            return false;
        // Copied under another name first: a picture already there is never replaced, so a
        // half-written one under its final name would stay for good.
        const QString fresh = target + QStringLiteral(".new");
        QFile::remove(fresh);
        if (!QFile::copy(source, fresh) || !QFile::rename(fresh, target)) {
            QFile::remove(fresh);
            return false;
        }
    }
    return true;
}

void CToolPackage::RemoveAppFiles(const std::u16string& name, const std::u16string& manualName) const
{
    if (!IsSafeToolName(name) || !IsSafeFileName(manualName))
        return;
    // Nothing is created here: a file whose folder is missing is skipped. Pictures are not in the
    // list and stay, as other tools may use them.
    for (const QString& relative : OwnedFiles(name, manualName)) {
        QString target;
        if (ResolveTarget(relative, false, &target))
            QFile::remove(target);
    }
}
