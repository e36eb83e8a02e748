#include "CreateApplication.h"

#include "DemoApplication.h"

// Until the game's own application exists, the host runs its demo scene.
std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<DemoApplication>();
}
