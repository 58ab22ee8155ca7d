// The play control panel is offered by the facade but has no widget: its
// factory gives null and its destroy helper has nothing to do.
#include "widgets/SFPlayControlPanel.h"

CSFPlayControlPanel* CreateSFPlayControlPanel(IPlayControlEvent*) { return nullptr; }

void DestroySFPlayControlPanel(CSFPlayControlPanel*) {}
