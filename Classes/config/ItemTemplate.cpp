#include "ItemTemplate.h"

#include <cstdint>
#include <cstdio>

namespace {

// Shapes first..last (inclusive) belong to the group libId.
struct ShapeGroup {
    int first;
    int last;
    std::int32_t libId;
};

constexpr ShapeGroup kShapeGroups[] = {
    {1, 1, 1}, {2, 3, 2}, {4, 9, 3}, {10, 16, 4}, {17, 22, 5}, {23, 23, 6},
};

} // namespace

// Rows "Shape001" to "Shape023", each with the map "shapeNNN.tmx".
void ItemTemplate::InitData() {
    if (!beginLoad()) {
        return;
    }
    for (const ShapeGroup& group : kShapeGroups) {
        for (int number = group.first; number <= group.last; ++number) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%03d", number);
            auto* row = new ItemTemplate;
            row->key = std::string("Shape") + digits;
            row->libId = group.libId;
            row->tmxFile = std::string("shape") + digits + ".tmx";
            addRow(row);
        }
    }
}
