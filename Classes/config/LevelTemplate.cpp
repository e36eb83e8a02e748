#include "LevelTemplate.h"

namespace {

constexpr const char* kColors = "1,2,3,4,5,6";
constexpr const char* kColorWeights = "1000,2000,3000,4000,5000,6000";

} // namespace

void LevelTemplate::InitData() {
    if (!beginLoad()) {
        return;
    }
    const LevelColumns rows[] = {
        {"Level001", "1,2,3,4", "500,2000,3500,5000", kColors, kColorWeights},
        {"Level002", "1,2,3,4,5,6", "500,2000,3500,5000,5700,6400", kColors, kColorWeights},
        {"Level003", "1,2,3,4,5,6", "500,2000,3500,5000,7000,9000", kColors, kColorWeights},
        // The table's blank generated slots all collapse into this one row
        // under the empty key; no lookup uses it.
        {},
    };
    for (const LevelColumns& columns : rows) {
        auto* row = new LevelTemplate;
        static_cast<LevelColumns&>(*row) = columns;
        addRow(row);
    }
}
