#pragma once
// A page of the main window and the table through which pages join it.
//
// The main window creates every registered page while it builds itself, in
// the order of their creation steps, hands each a weak pointer to itself, and
// then places, shows and hides the page through this interface. A page adds
// itself from its own source file in its feature's ui/ folder:
//
//   QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_UPGRADE, STEP_UPGRADE, &CreateUpgradePage);
//
// The program links every feature's ui/ library whole (QUILLON_PROGRAM_PARTS
// in quillon/main/CMakeLists.txt), so such a file needs no other caller. A factory that returns an empty pointer (registered under a
// negative index) only runs at its step:
// the place for dialogs and windows that the main window creates besides its
// pages (they reach the main window through the weak pointer they are given).
#include "widgets/SFWinTypes.h"

#include <functional>
#include <map>
#include <memory>

class CMainFrameEventImp;

// Page index of the main window (the argument of SwitchPage).
enum MAIN_FRAME_PAGE {
    PAGE_DEVICE_LIST = 0,
    PAGE_DEVICE_CONFIG = 2,
    PAGE_SYS_CONFIG = 3,
    PAGE_PWD_RESET = 5,
    PAGE_UPGRADE = 6,
    PAGE_TEMPLATE = 7,
    PAGE_VDP_CONFIG = 8,
    PAGE_OTHER_TOOL = 9,
    PAGE_CLOUD_UPGRADE = 10,
    PAGE_CGI_COMMANDS = 11,
    PAGE_SEARCH_SETTING = 12,
    PAGE_LAST = 12,
};

// Creation steps: the main window makes what registers in their order (the
// same step in the order the program links them). A page takes a step after
// those of what it needs: the device list's followers come after
// STEP_DEVICE_LIST, the configuration window after the device session.
enum MAIN_FRAME_STEP {
    STEP_MESSAGES = 0,        // the message notifier
    STEP_DEVICE_LIST = 4,     // the device list module with its page; the user settings dialog
    STEP_SYS_CONFIG = 6,
    STEP_PWD_RESET = 8,
    STEP_UPGRADE = 9,
    STEP_TEMPLATE = 10,
    STEP_OTHER_TOOL = 11,
    STEP_CLOUD_UPGRADE = 12,
    STEP_DEVICE_SESSION = 13, // the device session; the CGI commands and door-phone project pages
    STEP_DEVICE_CONFIG = 14,  // the configuration window; project configuration, result details
    STEP_SEARCH_SETTING = 15, // needs the device list page
};

class IMainFramePage {
public:
    virtual ~IMainFramePage() = default;
    // Moves the page's view into the page rectangle (client coordinates of the main window).
    virtual void MovePage(RECT* rect) = 0;
    // Shows or hides the page's view, with whatever the page does on entering or leaving.
    virtual void ShowPage(int show) = 0;
    // Builds the controls of a page that waits for its first show, hidden,
    // ahead of it; true when it built them now.
    virtual bool BuildAhead() { return false; }
};

typedef std::function<std::shared_ptr<IMainFramePage>(const std::weak_ptr<CMainFrameEventImp>&)>
    MainFramePageFactory;

struct MainFramePageEntry {
    int index;
    MainFramePageFactory factory;
};

// Adds a page factory; step orders the creation. A second page for the same
// index replaces the first; a negative index registers a factory that makes
// no page (each such factory is kept). Returns true, so that it can initialise a static.
bool RegisterMainFramePage(int index, int step, MainFramePageFactory factory);
// The registered pages by creation step.
const std::multimap<int, MainFramePageEntry>& GetRegisteredMainFramePages();

#define QUILLON_PAGE_CAT2(a, b) a##b
#define QUILLON_PAGE_CAT(a, b) QUILLON_PAGE_CAT2(a, b)
#define QUILLON_REGISTER_MAIN_FRAME_PAGE(index, step, factory)                          \
    static const bool QUILLON_PAGE_CAT(g_mainFramePageRegistered_, __LINE__) =          \
        RegisterMainFramePage((index), (step), (factory))
