#include "widgets/SFQTFileDialog.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QMessageBox>
#include <QTreeView>
#include <algorithm>
#include <cstring>

#include "widgets/SFQTStyleHelper.h"

namespace {
QString& RememberedFolder()
{
    // Starts as the application folder copy taken at load time.
    static QString folder = GetSFLoadTimeAppDir();
    return folder;
}

CSFQTFileDialog::PathTooLongNotice& TooLongNotice()
{
    static CSFQTFileDialog::PathTooLongNotice notice;
    return notice;
}

// Writes the whole text and a terminator, or nothing when it does not fit: a
// path cut short would name another file. The user hears why.
bool CopyWhole(const QString& text, char16_t* buffer, int size, void* parent)
{
    if (!buffer || size < 1) return false;
    std::u16string wide = SFStringFromQString(text);
    if (static_cast<int>(wide.size()) > size - 1) {
        qWarning("file dialog: chosen path of %d characters does not fit a buffer of %d",
                 static_cast<int>(wide.size()), size);
        CSFQTFileDialog::TellPathTooLong(static_cast<QWidget*>(parent), static_cast<int>(wide.size()), size - 1);
        return false;
    }
    std::fill(buffer, buffer + size, u'\0');
    std::copy(wide.begin(), wide.end(), buffer);
    return true;
}

QWidget* ParentWidget(void* parent)
{
    return static_cast<QWidget*>(parent);
}
}  // namespace

CSFQTFileDialog::~CSFQTFileDialog() = default;

void CSFQTFileDialog::SetPathTooLongNotice(PathTooLongNotice notice)
{
    TooLongNotice() = std::move(notice);
}

void CSFQTFileDialog::TellPathTooLong(QWidget* parent, int length, int limit)
{
    if (TooLongNotice()) {
        TooLongNotice()(parent, length, limit);
        return;
    }
    QMessageBox::warning(parent, QString(),
                         QStringLiteral("The chosen path is too long for this field (%1 characters, at most %2). "
                                        "Choose a shorter path.")
                             .arg(length)
                             .arg(limit));
}

QString CSFQTFileDialog::GetRememberedFolder()
{
    return RememberedFolder();
}

void CSFQTFileDialog::SetRememberedFolder(const QString& folder)
{
    RememberedFolder() = folder;
}

void CSFQTFileDialog::RememberChoice(const QString& path)
{
    if (QFileInfo(path).isDir()) {
        RememberedFolder() = path;
        return;
    }
    int cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0) RememberedFolder() = path.left(cut);
}

QString CSFQTFileDialog::SuffixFromFilter(const QString& filter)
{
    int dot = filter.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return QString();
    int end = filter.size() - 1;
    if (end <= dot) return QString();
    return filter.mid(dot + 1, end - dot - 1);
}

int ShowSFFileDialog(void* folderResult, char16_t* pathBuffer, int bufferSize, int fileMode, const char16_t*,
                     const char16_t* mode, const char16_t* defaultName, unsigned long, const char16_t* filter,
                     void* parent)
{
    if (fileMode) {
        qDebug().noquote() << "file dialog folder" << RememberedFolder();
        QFileDialog dialog(ParentWidget(parent), QString(), QString(), QString());
        bool save = mode && QStringFromSF(mode) == QLatin1String("SaveMode");
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // A file to read is one that exists: a typed name of none is refused here.
        if (!save)
            dialog.setFileMode(QFileDialog::ExistingFile);
        if (save && defaultName) dialog.selectFile(QStringFromSF(defaultName));
        dialog.setDirectory(RememberedFolder());
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        if (filter) {
            QString filterText = QStringFromSF(filter);
            dialog.setNameFilter(filterText);
            if (save) {
                QString suffix = CSFQTFileDialog::SuffixFromFilter(filterText);
                if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
            }
        }
        if (dialog.exec() != QDialog::Accepted) return 0;
        QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty() || chosen.first().isEmpty()) return 0;
        QString path = chosen.first();
        CSFQTFileDialog::RememberChoice(path);
        return CopyWhole(path, pathBuffer, bufferSize, parent) ? 1 : 0;
    }

    QFileDialog dialog(ParentWidget(parent), QString(), QString(), QString());
    dialog.setDirectory(RememberedFolder());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks |
                      QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return 0;
    QStringList chosen = dialog.selectedFiles();
    QString path = chosen.isEmpty() ? QString() : chosen.first();
    if (!path.isEmpty()) CSFQTFileDialog::RememberChoice(path);
    if (!folderResult || path.isEmpty()) return 0;
    auto* record = static_cast<SF_FOLDER_RESULT*>(folderResult);
    return CopyWhole(path, record->szFolder, 520, parent) ? 1 : 0;
}

int ShowSFFileDialogEx(int, char16_t* pathBuffer, int bufferSize, int open, const char16_t* caption,
                       const char16_t*, const char16_t* defaultSuffix, const char16_t*, unsigned long flags,
                       const char16_t* filter, const char16_t* startFolder, void* parent)
{
    QString filterText = filter ? QStringFromSF(filter) : QString();
    if (!open) {
        QString path = QFileDialog::getSaveFileName(ParentWidget(parent), QStringFromSF(caption),
                                                    QStringFromSF(startFolder), filterText);
        if (path.isEmpty()) return 0;
        qDebug() << "file dialog save" << path;
        return CopyWhole(path, pathBuffer, bufferSize, parent) ? 1 : 0;
    }
    if (startFolder) RememberedFolder() = QStringFromSF(startFolder);
    QFileDialog dialog(ParentWidget(parent), QString(), QString(), QString());
    dialog.setDirectory(RememberedFolder());
    if (defaultSuffix)
        dialog.setDefaultSuffix(QStringFromSF(defaultSuffix));
    else
        qDebug("no lpszDefExt");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilter(filterText);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (flags & 0x200) {
        dialog.setFileMode(QFileDialog::ExistingFiles);
        if (auto* list = dialog.findChild<QListView*>(QStringLiteral("listView")))
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        if (auto* tree = dialog.findChild<QTreeView*>())
            tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    if (dialog.exec() != QDialog::Accepted) return 0;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return 0;
    CSFQTFileDialog::RememberChoice(chosen.first());
    QString joined = chosen.join(QLatin1Char(';'));
    qDebug() << "file dialog open" << joined;
    return CopyWhole(joined, pathBuffer, bufferSize, parent) ? 1 : 0;
}
