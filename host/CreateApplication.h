#pragma once

#include <memory>

#include "engine/platform/Application.h"

// The application the host runs. Defined in CreateApplication.cpp: the one
// place that names it.
std::unique_ptr<engine::Application> createApplication();
