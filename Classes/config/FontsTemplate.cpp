/*
 * Copies a compiled-in list of text rows into the table on its first lookup. The rows are the same
 * for every language, yet a change of language name still frees and rebuilds them, so a row
 * pointer from Tem must not be kept across such a change.
 */
#include "FontsTemplate.h"

#include <cstdint>

namespace {

struct FontsRow {
    const char* key;
    std::int32_t useLayoutFontSize;
    const char* cssStyle;
    bool useValueAsText;
    const char* value;
};

// Numeric settings are held as text in the value column, so a reader has to convert them. Just the
// paused label names a style and supplies its own text.
constexpr FontsRow kFonts[] = {
    {"fid_common_paused", 1, "fonts_css4", true, "PAUSED"},
    {"fid_init_gold_probability", -1, "", false, "50"},
    {"fid_get_block_glod_num", -1, "", false, "1"},
    {"fid_game_max_level", -1, "", false, "10"},
    {"fid_one_block_get_score", -1, "", false, "10"},
    {"fid_put_block_one_score", -1, "", false, "1"},
    {"fid_get_star_need_score", -1, "", false, "100"},
    {"fid_get_star_num_get_score", -1, "", false, "1"},
    {"fid_share", -1, "", false, "Beat my score!"},
    {"fid_facebook", -1, "", false, "#PebbleQuest"},
    {"fid_common_message_title", -1, "", false, "Message"},
    {"fid_common_no_network", -1, "", false, "No network connection. Please try again later."},
    {"fid_common_video_ready_failed", -1, "", false, "No video is ready yet. Please try again later."},
};

} // namespace

void FontsTemplate::InitData() {
    if (!beginLoad()) {
        return;
    }
    for (const FontsRow& font : kFonts) {
        auto* row = new FontsTemplate;
        row->key = font.key;
        row->useLayoutFontSize = font.useLayoutFontSize;
        row->cssStyle = font.cssStyle;
        row->useValueAsText = font.useValueAsText;
        row->value = font.value;
        addRow(row);
    }
}
