#pragma once
// The file dialogs of the widget layer (ShowSFFileDialog, ShowSFFileDialogEx in
// SFFileDialog.h). All of them share one remembered folder.
#include <QString>

#include <functional>

class QWidget;

#include "widgets/SFFileDialog.h"

class CSFQTFileDialog {
public:
    virtual ~CSFQTFileDialog();

    // The folder the next dialog opens in.
    static QString GetRememberedFolder();
    static void SetRememberedFolder(const QString& folder);
    // After a choice: a folder is remembered as it is, a file (chosen or to be
    // written) by the folder that holds it.
    static void RememberChoice(const QString& path);
    // The default suffix of a save filter: the text after its last '.' up to
    // its last character ("CSV files (*.csv)" gives "csv"); empty without '.'.
    static QString SuffixFromFilter(const QString& filter);
    // Tells the user that the chosen path (length characters) does not fit the
    // caller's field (at most limit); the choice then counts as none. The
    // program's shell sets its own message box; by default Qt's is shown.
    typedef std::function<void(QWidget* parent, int length, int limit)> PathTooLongNotice;
    static void SetPathTooLongNotice(PathTooLongNotice notice);
    static void TellPathTooLong(QWidget* parent, int length, int limit);
};
