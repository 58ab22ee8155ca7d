// Rule records of every analyse rule, by family. The callers lay out their
// rule buffers with these sizes.
#pragma once

#include "convert/analyse/PeopleRuleRecords.h"
