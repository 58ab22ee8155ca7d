// Everything a posting site needs: tasks, loops and the registry.
#pragma once

#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoop.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFTask.h"
#include "threadtaskbase/TaskBase.h"
