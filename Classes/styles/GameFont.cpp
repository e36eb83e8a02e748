#include "GameFont.h"

#include "engine/platform/FileUtils.h"

void GameFont::install() { engine::FileUtils::getInstance()->setStandIn(FILE, FALLBACK); }
