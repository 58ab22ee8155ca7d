#pragma once
// The interface settings record. Persisted fields carry their key's name; the
// others live only while the program runs.
#include <string>

// The interface language, as "UIConfig"/"nLanguage" holds it. A stored number
// that is neither keeps its number: the pages that ask for Chinese take it as
// English, those that ask for English take it as not.
enum UI_LANGUAGE : int
{
    UI_LANGUAGE_ENGLISH = 0,
    UI_LANGUAGE_CHINESE = 1,
};

struct UIConfigValues
{
    std::u16string User;             // "UIConfig"/"User": login account of the search settings
    std::u16string Password;         // "UIConfig"/"Password": that account's password (read, never saved)
    std::u16string LoginIp;          // "UIConfig"/"LoginIp"
    std::u16string UnicastAddS;      // "UIConfig"/"UnicastAddS": first address of the search range
    int Port = 0;                    // "UIConfig"/"Port" (80 by default)
    std::u16string UnicastAddE;      // "UIConfig"/"UnicastAddE": last address of the search range
    bool Boadcast = false;           // "UIConfig"/"Boadcast": search the current network
    bool Unicast = false;            // "UIConfig"/"Unicast": search the range above
    bool bSearchFlag = false;        // memory only
    UI_LANGUAGE nLanguage = UI_LANGUAGE_ENGLISH; // memory only: the start-up sets it from "UIConfig"/"nLanguage"
    int nUpdateTimeout_Minute = 0;   // "UIConfig"/"nUpdateTimeout_Minute" (20 by default)
    int nUpdateWaittime_Sec = 0;     // "UIConfig"/"nUpdateWaittime_Sec" (30 by default)
    int nOnlineConfirmCount = 2;     // memory only: good probe logins that confirm a device is back
    int nUpgradeWindow = 5;          // memory only: devices upgraded at a time
    int nUpgradePort = 5050;         // memory only
    std::u16string strLocalSearchIp; // memory only: local address the search binds to (empty: all)
    std::u16string strDownLoadPath;  // memory only: download folder of upgrade packages
    std::u16string strText[4];       // memory only
    bool bShowNotice[3] = {true, true, true}; // memory only: notice kinds 0, 1, 2 shown again
    bool bStartupFlag = true;        // memory only: set by the start-up code
    bool bUpgradeMode = true;        // memory only: true "1kb/s", false "16kb/s"
    bool bPrintLog = false;          // memory only: open the trace logs when the main window is made
    std::u16string strExtra[2];      // memory only
};
