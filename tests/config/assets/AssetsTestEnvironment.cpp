// Frees the shape table the asset tests read, so that the leak checker of the
// sanitizer build sees only real leaks.
#include <gtest/gtest.h>

#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/config/ItemTemplate.h"
#include "tests/support/EmptyTable.h"

namespace {

class AssetsEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        emptyTable<ItemTemplate>();
        ConfigLanguageSetting::release();
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AssetsEnvironment);

} // namespace
