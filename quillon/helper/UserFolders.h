#pragma once
// Where the program's files are. What ships with the program is read from
// beside it (ProgramDir.h); what the program writes goes to the user's own
// folders (configuration, data and cache, as the desktop names them), in a
// folder named after the product, with the names and formats the program has
// always used. So an installed program in a read-only folder works, and two
// users of one installation keep their own settings. No trailing slash.
#include <string>

// $XDG_CONFIG_HOME/Quillon, $XDG_DATA_HOME/Quillon, $XDG_CACHE_HOME/Quillon
// (unset: ~/.config, ~/.local/share, ~/.cache), in the environment's bytes.
std::string UserConfigFolder();
std::string UserDataFolder();
std::string UserCacheFolder();
// Called first at start, before the working folder moves: an unset or empty
// HOME becomes the user's home in the password database, a relative HOME is
// made absolute against the folder the program was started in, and a
// relative XDG base-directory variable is dropped, as the desktop's rules
// ignore it. A HOME that cannot be anchored stays relative, and one that is
// still missing leaves the folders under it relative (".config/Quillon").
void SettleUserFolderVariables();
// The first of these folders whose name is no text in the locale's encoding
// (a HOME of "caf\xE9" under UTF-8) or that is relative (a HOME that could
// not be anchored), empty when all can be used: the program's paths pass
// through QString, which would name another folder, and a relative one would
// name a folder under wherever the program works.
std::string UnusableUserFolder();
// The folder's name for a message: bytes that are no text as \xNN.
std::string VisibleFolderName(const std::string& folder);

// The settings file the program reads and saves: "Config/Configuration.xml"
// of the user's configuration folder.
std::string UserSettingsFile();
// The settings shipped beside the program, the defaults of a first start.
std::string ShippedSettingsFile();
// A first start gets the shipped settings as its own file, writable by its
// owner alone (0600) whatever the shipped file's mode; a later one keeps what
// the user saved. False when there is no user file and none can be made.
bool PrepareUserSettings();

// The device certificates the user trusted or declined, "Config/DeviceCertificates.json".
std::string DeviceCertificatesFile();
// The acceptance of the policies, "Agreement.ini".
std::string AgreementFile();
// Crash reports ("CrashDump" in the user's data folder).
std::string CrashDumpFolder();
// Helper applications installed from the page of other tools.
std::string ToolsFolder();
// The trace logs: "sdk_log/DeviceConfigLog.log" and the device library's log.
std::string TraceLogFile();
std::string DeviceLibraryLogFile();
// Where save dialogs start and files with a default name are exported: the
// user's documents folder, else the home folder.
std::string DefaultExportFolder();
