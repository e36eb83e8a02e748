#pragma once

#include <vector>

#include "Script.h"

struct HostOptions;

// The two ways to run; each answers the process exit code.
int runHeadless(const HostOptions& options, const std::vector<ScriptEvent>& script);
int runWindow(const HostOptions& options, const std::vector<ScriptEvent>& script);
