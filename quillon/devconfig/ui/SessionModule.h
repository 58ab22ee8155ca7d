#pragma once
// The program's one device session: made with the main window, which it asks
// to wait for its logout at exit.
#include "configsession/LoginUILogic.h"

#include <memory>

// The session of the running program; empty before the main window made it.
std::shared_ptr<CLoginUILogic> GetProgramLoginUILogic();
