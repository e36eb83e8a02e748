/*
 * Creates an AppLifecycle and passes its ownership to the caller.
 */
#include "CreateApplication.h"

#include "Classes/app/AppLifecycle.h"

std::unique_ptr<engine::Application> createApplication() { return std::make_unique<AppLifecycle>(); }
