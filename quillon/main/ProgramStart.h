#pragma once
// The program's start and end: everything main prepares before the main
// window exists, and the release after its event loop has returned.
#include "config/UIConfigValues.h"
#include "main/SingleInstanceGuard.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class CUIConfigStore;
class IConfigPersistent;
class QCoreApplication;
class QTranslator;

// The interface language of this run, set at start.
extern UI_LANGUAGE g_nUILanguage;

// Gives the registry its store and reads it: the user's settings file (a first
// start copies the shipped one), else the shipped file. A user's file that
// cannot be used (too large, too many elements, not XML) is set aside as
// "<file>.bad" and the run starts on the defaults, as a first start does.
// Returns the text that tells the user so, empty when nothing was set aside.
std::u16string LoadProgramSettings(CUIConfigStore& settings);

// The start up to the settings. The single-instance lock is taken first: a
// second start finds the running program before it reads, copies or sets
// aside anything of the settings that program owns. Only the instance that
// holds the lock loads `settings` (LoadProgramSettings) and clears what an
// earlier run's save left beside them; another one only reads the interface
// language, for its message, and leaves every file as it is.
struct InstanceStart {
    CSingleInstanceGuard::Result instance = CSingleInstanceGuard::FAILED;
    // What LoadProgramSettings returned (the lock's owner only).
    std::u16string settingsNotice;
    UI_LANGUAGE language = UI_LANGUAGE_ENGLISH;
};
InstanceStart StartInstance(CSingleInstanceGuard& guard, CUIConfigStore& settings);

// What the user is told when no place can hold the single-instance lock:
// the folders that cannot be written and the files in the lock's way.
std::u16string LockBlockedText(const QStringList& blocked);

// What the user is told when a folder of the user's (HOME and the XDG
// folders, UnusableUserFolder) has a name that is no text: empty when every
// one can be used. The program then does not start, so that nothing is
// written beside the user's real files.
std::u16string UnusableHomeText();

// SIGXFSZ ignored: a file that reaches the user's size limit fails its write
// (EFBIG) and the writer reports it, instead of the program ending.
void IgnoreFileSizeLimitSignal();

// The interface language from the settings store ("UIConfig"/"nLanguage"; 0 when absent).
UI_LANGUAGE ReadInterfaceLanguage(IConfigPersistent* store);

// With language 1, loads "<folder>/qt_zh_CN.qm" and "<folder>/Qt_Lang_1.qm" and
// installs each one that loaded; the translators are kept in `keep`. Returns
// the number installed.
int InstallQtTranslators(QCoreApplication* app, const QString& folder, int language,
                         std::vector<std::unique_ptr<QTranslator>>& keep);

// The program paints its windows without OpenGL. Unless the user chose an X11
// GL integration, none is loaded: loading the GL drivers costs more than the
// rest of the first window together. Returns whether the choice was made here.
bool SkipWindowSystemGl();
// Qt reads the choice when the first window is made; after that, programs the
// user opens from here (a browser, a document viewer) get the environment as
// it was. skipped: what SkipWindowSystemGl returned.
void ForgetWindowSystemGlChoice(bool skipped);

// The whole run of the program: 0 after a normal run or when another instance
// runs, -1 when the user refuses the user agreement or the privacy policy, 1
// when the single-instance lock cannot be made anywhere (the user is told where).
int QuillonMain(int argc, char** argv);
