// File dialogs: suffixes, the remembered folder, buffer capacity, folder mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "support/WidgetTestSupport.h"
#include "widgets/SFQTFileDialog.h"

namespace {

// Chooses names in the next file dialog and accepts it.
void ChooseWhenShown(const QStringList& names)
{
    // Has to be set up before the call that opens the dialog, since that call blocks until the
    // dialog closes. The names are captured by value because the callback runs after this function
    // has returned.
    WhenModalShown([names](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(nullptr, dialog);
        if (names.size() == 1) {
            // The edit is found by the object name it has inside Qt's own dialog, so this works
            // only while the dialog isn't a native one.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(names.first());
        } else {
            QString joined;
            // Several names are typed as Qt's dialog expects them, each in quotes with a space
            // between: "a.bin" "b.bin".
            for (const QString& n : names) joined += QLatin1Char('"') + n + QStringLiteral("\" ");
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(joined);
        }
        // QFileDialog declares accept as protected, so it is called by name. It runs the dialog's
        // own checks on the typed text, as the button would.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

void CancelWhenShown()
{
    WhenModalShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
}

void Touch(const QString& path)
{
    // Opening for writing is enough to create an empty file, which an open dialog then accepts as
    // existing.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QString Text(const char16_t* buffer)
{
    return QString::fromUtf16(buffer);
}

TEST(FileDialog, SuffixOfSaveFilters)
{
    EXPECT_EQ(QStringLiteral("csv"), CSFQTFileDialog::SuffixFromFilter(QStringLiteral("CSV files (*.csv)")));
    EXPECT_EQ(QStringLiteral("7z"), CSFQTFileDialog::SuffixFromFilter(QStringLiteral("(*.7z)")));
    // A bare wildcard names no suffix, so the result is empty.
    EXPECT_TRUE(CSFQTFileDialog::SuffixFromFilter(QStringLiteral("All files (*)")).isEmpty());
}

TEST(FileDialog, SaveAddsTheSuffixAndRemembersTheFolder)
{
    QTemporaryDir dir;
    // The remembered folder is static and outlives a test, so each test that depends on it sets it
    // first.
    CSFQTFileDialog::SetRememberedFolder(dir.path());
    char16_t buffer[512] = {};
    ChooseWhenShown({QStringLiteral("report")});
    // The typed name has no suffix and no such file exists; saving still succeeds, and "csv" is
    // taken from the filter.
    ASSERT_EQ(1, ShowSFFileDialog(nullptr, buffer, 512, 1, nullptr, u"SaveMode", nullptr, 0x800006,
                                  u"CSV files (*.csv)", nullptr));
    EXPECT_EQ(dir.path() + QStringLiteral("/report.csv"), Text(buffer));
    // The folder, not the new file, is where the next dialog opens.
    EXPECT_EQ(dir.path(), CSFQTFileDialog::GetRememberedFolder());
}

TEST(FileDialog, OpenRemembersTheFilesFolder)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QString file = dir.path() + QStringLiteral("/sub/devices.xlsx");
    Touch(file);
    CSFQTFileDialog::SetRememberedFolder(dir.path() + QStringLiteral("/sub"));
    char16_t buffer[512] = {};
    ChooseWhenShown({QStringLiteral("devices.xlsx")});
    ASSERT_EQ(1, ShowSFFileDialog(nullptr, buffer, 512, 1, nullptr, nullptr, nullptr, 0, u"*.xlsx", nullptr));
    EXPECT_EQ(file, Text(buffer));
    EXPECT_EQ(dir.path() + QStringLiteral("/sub"), CSFQTFileDialog::GetRememberedFolder());
}

// A name typed in an open dialog that names no file is refused there (Qt's
// "File not found"), not handed on as chosen; both open forms.
TEST(FileDialog, OpenRefusesATypedNameOfNoFile)
{
    QTemporaryDir dir;
    CSFQTFileDialog::SetRememberedFolder(dir.path());
    std::u16string start = dir.path().toStdU16String();
    // Both forms are wrapped to the same signature, so one loop puts them through the same steps.
    const std::vector<std::pair<const char*, std::function<int(char16_t*)>>> opens = {
        {"plain",
         [](char16_t* b) {
             return ShowSFFileDialog(nullptr, b, 512, 1, nullptr, nullptr, nullptr, 0, u"*.xlsx", nullptr);
         }},
        {"ex",
         [&start](char16_t* b) {
             return ShowSFFileDialogEx(0, b, 512, 1, nullptr, nullptr, nullptr, nullptr, 0, u"*.xlsx", start.c_str(),
                                       nullptr);
         }},
    };
    for (const auto& open : opens) {
        // The 'k' is a marker: if it is still there afterwards, the refused name wasn't written.
        char16_t buffer[512] = {u'k', 0};
        QString told;
        bool stayed = false;
        WhenModalShown([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(nullptr, dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("missing.xlsx"));
            // The refusal shows over the dialog while accept runs.
            WhenModalShown([&told](QWidget* box) {
                // The message may be in any of the box's labels, so their texts are joined before
                // the search.
                for (QLabel* label : box->findChildren<QLabel*>())
                    told += label->text();
                static_cast<QDialog*>(box)->reject();
            });
            QMetaObject::invokeMethod(dialog, "accept");
            // Read after accept has returned, which is after the refusal box was closed. A dialog
            // that had taken the name would be hidden by now.
            stayed = dialog->isVisible();
            // A refusal leaves the dialog running, so without this reject the open call would
            // never return.
            if (stayed)
                dialog->reject();
        });
        EXPECT_EQ(0, open.second(buffer)) << open.first;
        EXPECT_EQ(u'k', buffer[0]) << open.first;
        EXPECT_TRUE(stayed) << open.first;
        EXPECT_TRUE(told.contains(QStringLiteral("missing.xlsx"))) << open.first << " " << told.toStdString();
    }
}

TEST(FileDialog, APathLongerThanTheBufferIsNotReportedAsChosen)
{
    QTemporaryDir dir;
    // The name alone has 44 characters, so it can't fit the buffer of 16 whatever the temporary
    // folder is called.
    QString name = QString(40, QLatin1Char('n')) + QStringLiteral(".xml");
    Touch(dir.path() + QLatin1Char('/') + name);
    CSFQTFileDialog::SetRememberedFolder(dir.path());
    char16_t buffer[16];
    // Filling the whole buffer lets the checks at both ends show a path that was cut off and
    // written anyway.
    std::fill(buffer, buffer + 16, u'x');
    std::vector<std::pair<int, int>> told;
    CSFQTFileDialog::SetPathTooLongNotice([&](QWidget*, int length, int limit) { told.emplace_back(length, limit); });
    ChooseWhenShown({name});
    EXPECT_EQ(0, ShowSFFileDialog(nullptr, buffer, 16, 1, nullptr, nullptr, nullptr, 0, u"*.xml", nullptr));
    EXPECT_EQ(u'x', buffer[0]);  // left as it was
    EXPECT_EQ(u'x', buffer[15]);
    const int length = (dir.path() + QLatin1Char('/') + name).size();
    // The limit reported is 15, not 16, because one element is kept for the closing zero.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{length, 15}}), told);
    // A path that just fits is taken, and nobody is told.
    told.clear();
    // The smallest buffer that holds the path: its length plus the closing zero.
    std::vector<char16_t> exact(static_cast<size_t>(length) + 1, u'x');
    ChooseWhenShown({name});
    EXPECT_EQ(1, ShowSFFileDialog(nullptr, exact.data(), length + 1, 1, nullptr, nullptr, nullptr, 0, u"*.xml",
                                  nullptr));
    EXPECT_EQ(dir.path() + QLatin1Char('/') + name, Text(exact.data()));
    EXPECT_TRUE(told.empty());
    // The notice is static and refers to the local list, so it must be removed before the list
    // goes out of scope.
    CSFQTFileDialog::SetPathTooLongNotice(nullptr);
}

// Global because a Qt message handler is a plain function pointer and can't capture a local.
std::vector<QString> g_debugLines;
void KeepDebugLine(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg) g_debugLines.push_back(text);
}

TEST(FileDialog, FileModeWritesTheRememberedFolderAsADebugLine)
{
    QTemporaryDir dir;
    CSFQTFileDialog::SetRememberedFolder(dir.path());
    g_debugLines.clear();
    QtMessageHandler before = qInstallMessageHandler(KeepDebugLine);
    char16_t buffer[8] = {};
    CancelWhenShown();
    ShowSFFileDialog(nullptr, buffer, 8, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr);
    // The earlier handler is put back before the check, so that failure output and later tests
    // don't go through this one.
    qInstallMessageHandler(before);
    EXPECT_NE(g_debugLines.end(), std::find(g_debugLines.begin(), g_debugLines.end(),
                                            QStringLiteral("file dialog folder ") + dir.path()));
}

TEST(FileDialog, CancelLeavesTheBuffer)
{
    char16_t buffer[8] = {u'k', 0};
    CancelWhenShown();
    EXPECT_EQ(0, ShowSFFileDialog(nullptr, buffer, 8, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(u'k', buffer[0]);
}

TEST(FileDialog, FolderModeWritesTheRecord)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    CSFQTFileDialog::SetRememberedFolder(dir.path());
    SF_FOLDER_RESULT record{};
    ChooseWhenShown({QStringLiteral("out")});
    // In this form a 0 as fourth argument asks for a folder. The path goes into the record, so
    // there is no buffer.
    ASSERT_EQ(1, ShowSFFileDialog(&record, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(dir.path() + QStringLiteral("/out"), Text(record.szFolder));
    EXPECT_EQ(0, record.szReserved[0]);
    EXPECT_EQ(dir.path() + QStringLiteral("/out"), CSFQTFileDialog::GetRememberedFolder());

    // The first choice moved the remembered folder into "out", where the name "out" would no
    // longer be found.
    CSFQTFileDialog::SetRememberedFolder(dir.path());
    ChooseWhenShown({QStringLiteral("out")});
    // The folder is chosen and accepted, yet without a record to take it the result is 0.
    EXPECT_EQ(0, ShowSFFileDialog(nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr));
}

TEST(FileDialog, OpenSeveralFilesJoinsThem)
{
    QTemporaryDir dir;
    for (const char* n : {"a.bin", "b.bin", "c.bin"}) Touch(dir.path() + QLatin1Char('/') + QLatin1String(n));
    char16_t buffer[1024] = {};
    std::u16string start = dir.path().toStdU16String();
    ChooseWhenShown({QStringLiteral("a.bin"), QStringLiteral("b.bin"), QStringLiteral("c.bin")});
    ASSERT_EQ(1, ShowSFFileDialogEx(0, buffer, 1024, 1, nullptr, nullptr, nullptr, nullptr, 0x200, u"*.bin",
                                    start.c_str(), nullptr));
    // The count also rules out a separator at the end, which would give a fourth, empty part. The
    // order of the files isn't checked.
    QStringList parts = Text(buffer).split(QLatin1Char(';'));
    ASSERT_EQ(3, parts.size());
    for (const QString& p : parts) EXPECT_TRUE(p.startsWith(dir.path() + QLatin1Char('/'))) << p.toStdString();
}

TEST(FileDialog, SaveFormExLeavesTheRememberedFolder)
{
    QTemporaryDir dir;
    // Differs from the start folder passed below, so a save that changed the remembered folder
    // would show.
    CSFQTFileDialog::SetRememberedFolder(QStringLiteral("/tmp"));
    char16_t buffer[512] = {};
    std::u16string start = dir.path().toStdU16String();
    ChooseWhenShown({QStringLiteral("batch.xlsx")});
    // In the Ex form a 0 as fourth argument saves: the file doesn't exist and is still taken.
    ASSERT_EQ(1, ShowSFFileDialogEx(0, buffer, 512, 0, u"Export", nullptr, nullptr, nullptr, 0, u"*.xlsx",
                                    start.c_str(), nullptr));
    EXPECT_EQ(dir.path() + QStringLiteral("/batch.xlsx"), Text(buffer));
    EXPECT_EQ(QStringLiteral("/tmp"), CSFQTFileDialog::GetRememberedFolder());
}

TEST(FileDialog, EmptyStartFolderResetsTheRememberedOne)
{
    CSFQTFileDialog::SetRememberedFolder(QStringLiteral("/tmp"));
    char16_t buffer[8] = {};
    CancelWhenShown();
    // The dialog is cancelled, so it is the empty start folder that clears the remembered one, not
    // a choice.
    EXPECT_EQ(0, ShowSFFileDialogEx(0, buffer, 8, 1, nullptr, nullptr, nullptr, nullptr, 0, nullptr, u"", nullptr));
    EXPECT_TRUE(CSFQTFileDialog::GetRememberedFolder().isEmpty());
}

}  // namespace
