// Feeds arbitrary bytes to the saved-game reader as the file "map_data.plist"
// and checks that whatever it restores is valid: cell colours 0 to 6, pieces
// with a colour 1 to 6 whose saved text reads back as the same piece.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Classes/config/ConfigLanguageSetting.h"
#include "Classes/config/ItemTemplate.h"
#include "Classes/board/SavedGameFile.h"
#include "engine/base/Log.h"
#include "tests/support/EmptyTable.h"

namespace {

// The shape table and the language setting are kept until the process ends;
// free them then, so that the leak checker sees only real leaks.
void releaseTables() {
    emptyTable<ItemTemplate>();
    ConfigLanguageSetting::release();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit(releaseTables);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const SavedGameFile file = SavedGameFile::fromData(reinterpret_cast<const char*>(data), size);
    for (int column = -1; column <= 10; ++column) {
        for (int row = -1; row <= 10; ++row) {
            const ItemColor color = file.cellColor(column, row);
            if (color != 0 && !isItemColor(color)) {
                std::abort();
            }
        }
    }
    for (int slot = 0; slot <= 4; ++slot) {
        const auto piece = file.piece(slot);
        if (!piece) {
            continue;
        }
        const auto again = SavedPiece::parse(piece->describe(), piece->color);
        if (!isItemColor(piece->color) || !again || again->describe() != piece->describe()) {
            std::abort();
        }
    }
    (void)file.score();
    (void)file.isNewRecord();
    (void)file.blockInitTime();
    return 0;
}
