#include "LevelHighTemplate.h"

namespace {

constexpr const char* kColors = "1,2,3,4,5,6";
constexpr const char* kColorWeights = "1000,2000,3000,4000,5000,6000";

} // namespace

void LevelHighTemplate::InitData() {
    if (!beginLoad()) {
        return;
    }
    const LevelColumns rows[] = {
        {"Level001", "1,2,3,4,5,6", "500,2000,3500,5000,6500,7000", kColors, kColorWeights},
        {"Level002", "2,3,4,5,6", "1000,2500,4000,5500,7000", kColors, kColorWeights},
        {"Level003", "3,4,5,6", "1000,2500,4000,5000", kColors, kColorWeights},
        // The table's blank generated slots all collapse into this one row
        // under the empty key; no lookup uses it.
        {},
    };
    for (const LevelColumns& columns : rows) {
        auto* row = new LevelHighTemplate;
        static_cast<LevelColumns&>(*row) = columns;
        addRow(row);
    }
}
