// Kinds the facade declares but this system does not implement: their
// factories give null, their destroy helpers have nothing to do.
#include "widgets/SFControlBar.h"
#include "widgets/SFMonthCalCtrl.h"
#include "widgets/SFTabCtrl.h"
#include "widgets/SFWndTabBar.h"

CSFControlBar* CreateSFControlBar(ISFControlBarEvent*) { return nullptr; }
void DestroySFControlBar(CSFControlBar*) {}
CSFMonthCalCtrl* CreateSFMonthCalCtrl(ISFMonthCalCtrlEvent*) { return nullptr; }
void DestroySFMonthCalCtrl(CSFMonthCalCtrl*) {}
CSFTabCtrl* CreateSFTabCtrl(ISFTabCtrlEvent*) { return nullptr; }
void DestroySFTabCtrl(CSFTabCtrl*) {}
CSFWndTabBar* CreateSFWndTabBar(ISFWndTabBarEvent*) { return nullptr; }
void DestroySFWndTabBar(CSFWndTabBar*) {}
