/*
 * Checks an export path and a CGI address before they are used. The checks run in a fixed order
 * and stop at the first rule broken, which a modal box names before false is returned; an empty
 * export path is refused without a box. The space and write checks on the export folder run only
 * when the caller asks for them.
 */
#include "helper/ui/PathCheck.h"

#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cstring>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {

int Tell(const char16_t* text, const char16_t* title, void* window, int type = 0)
{
    // Both translations are held in local strings, so their pointers stay valid for as long as the
    // modal box runs.
    std::u16string t = GetLangTextString(text);
    std::u16string h = GetLangTextString(title);
    return ShowMessageBox(t.c_str(), h.c_str(), window, type, 0);
}

bool HasRefusedSymbol(const QString& name)
{
    static const QString refused = QStringLiteral("/\\:*?\"><|");
    for (QChar c : name)
        if (refused.contains(c))
            return true;
    return false;
}

} // namespace

bool CheckExportPath(const QString& path, void* window, bool checkSpaceAndRights)
{
    if (path.isEmpty())
        return false;
    QFileInfo info(path);
    const bool isFolder = info.isDir();
    // An existing folder is checked itself; for anything else the parent is taken, so for
    // "D:/out/a.csv" only "D:/out" has to exist.
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    const QString fileName = info.fileName();

    if (!QDir(folder).exists()) {
        Tell(u"File Name contains illegal symbols.", u"Attention", window);
        return false;
    }
    CSFStreamConvert local(reinterpret_cast<const char16_t*>(path.utf16()), 0);
    // The length counts bytes after conversion to the local code page, so a character that takes
    // two bytes counts twice; 209 bytes pass and 210 do not.
    if (std::strlen(local.GetMultiByte()) > 209) {
        Tell(u"Path Length too Long.", u"Attention", window);
        return false;
    }
    // The name rules apply to files only. A last dot at position 0 means a name such as ".csv",
    // with nothing before its extension; a name without a dot gives -1 and passes.
    if (!isFolder && (HasRefusedSymbol(fileName) || fileName.startsWith(QLatin1Char(' ')) ||
                      (fileName.lastIndexOf(QLatin1Char('.')) == 0))) {
        Tell(u"File Name contains illegal symbols.", u"Attention", window);
        return false;
    }
    if (!checkSpaceAndRights)
        return true;
    QStorageInfo storage(folder);
    // A volume whose state or free space cannot be read is not taken as full. Exactly 10240 free
    // bytes are still refused.
    if (storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 &&
        storage.bytesAvailable() <= 10240) {
        Tell(u"The disk space is less than 10KB,please clean the disk!", u"Prompt", window);
        return false;
    }
    if (!IsDirWritable(folder, true)) {
        Tell(u"Export failed, Dir no write permission", u"Attention", window);
        return false;
    }
    return true;
}

namespace {
bool ContainsNoCase(const std::u16string& text, const char* word)
{
    return QString::fromStdU16String(text).contains(QLatin1String(word), Qt::CaseInsensitive);
}
} // namespace

bool CheckCGIUrl(std::u16string command, void* window, bool* isHttps, std::string* text)
{
    if (command.empty()) {
        // The empty field's own hint shows the whole-URL form it takes.
        Tell(u"Please fill in the specific content of CGI command.", u"Attention", window);
        return false;
    }
    // Letter case is ignored, here and for the scheme below.
    if (!ContainsNoCase(command, "/cgi-bin/")) {
        Tell(u"Url format error.", u"Attention", window);
        return false;
    }
    // The command travels in the local code page: one it cannot hold would go
    // out with '?' in place of what did not convert.
    std::string local;
    if (!WideToLocalExact(command, local)) {
        Tell(u"The CGI command holds characters that the device's code page (GBK) cannot hold.", u"Attention", window);
        return false;
    }
    std::u16string head = command.substr(0, 10);
    bool http = ContainsNoCase(head, "http://");
    bool https = ContainsNoCase(head, "https://");
    if (http) {
        // Plain http sends the device's credentials unprotected: a warning
        // with OK alone; closing it without OK stops the command.
        if (Tell(u"Operation via http is not safe.", u"Attention", window) == 2)
            return false;
    } else if (!https) {
        Tell(u"Url format error.", u"Attention", window);
        return false;
    }
    // Both results are optional and are written only once every check has passed; after a refusal
    // the caller's variables are as they were. The text handed back is the converted one, not
    // UTF-8.
    if (isHttps)
        *isHttps = https;
    if (text)
        *text = local;
    return true;
}
