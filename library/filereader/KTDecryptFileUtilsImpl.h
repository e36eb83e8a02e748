#pragma once

#include <string>

#include "KTDecryptFileUtils.h"
#include "engine/platform/FileUtils.h"

// The engine's file utilities with whole-file reads unscrambled. Only
// getDataFromFile is replaced; search paths, writes and the rest behave as
// in the engine (they share its state).
class KTDecryptFileUtilsImpl : public engine::FileUtils, public KTDecryptFileUtils {
public:
    KTDecryptFileUtilsImpl() = default;
    ~KTDecryptFileUtilsImpl() override = default;

    engine::Data getDataFromFile(const std::string& filename) const override;
    engine::FileUtils* getFileUtilsInstance() override { return this; }
};
