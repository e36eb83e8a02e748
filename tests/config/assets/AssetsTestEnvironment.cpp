// Frees the shape table the asset tests read, so that the leak checker of the
// sanitizer build sees only real leaks.
#include <gtest/gtest.h>

#include "ConfigLanguageSetting.h"
#include "ItemTemplate.h"
#include "support/EmptyTable.h"

namespace {

class AssetsEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        emptyTable<ItemTemplate>();
        ConfigLanguageSetting::release();
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AssetsEnvironment);

}  // namespace
