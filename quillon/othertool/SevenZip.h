#pragma once
// The 7z command-line program (Debian's p7zip-full), always started with an
// argument list and never through a shell. Archives are checked before they
// are unpacked: an entry with an absolute path, a ".." part or a link refuses
// the whole archive.
#include <QString>
#include <QStringList>

enum SEVENZIP_RESULT {
    SEVENZIP_OK = 0,
    SEVENZIP_MISSING = 1, // the program could not be started
    SEVENZIP_FAILED = 2,  // it ran and reported an error, or did not end in time
    SEVENZIP_UNSAFE = 3,  // the archive holds an entry that must not be unpacked
};

class CSevenZip {
public:
    // The program to start; "7z" (found on PATH) by default.
    static void SetProgram(const QString& program);
    static QString GetProgram();

    // Lists the archive and checks every entry.
    static int CheckEntries(const QString& archive);
    // Checks the archive, then unpacks it into folder: with their folders, or
    // only the entries matching filter without folders when filter is not empty.
    static int Extract(const QString& archive, const QString& folder, const QString& filter = QString());

    // Adds the files, each under its own name and stored without compression,
    // to a 7z archive (made when missing).
    static int Add(const QString& archive, const QStringList& files);

    // Whether an entry of a listing may be unpacked.
    static bool IsSafeEntryPath(const QString& path);

private:
    static int Run(const QStringList& arguments, QByteArray* output);
};
