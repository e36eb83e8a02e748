/*
 * Builds a small in-memory table of sound rows whose fields mirror the columns. InitData asks
 * beginLoad whether to fill the table, then copies each literal row into a heap object and passes
 * it to addRow of the config base class.
 */
#pragma once

#include <string>

#include "Classes/config/ConfigDataTemplate.h"

// A sound table for the controller tests, with the columns of the game's own.
class TestSound : public ConfigDataTemplate<TestSound> {
public:
    std::string key;
    std::string files;
    std::string playMode;
    float duration = 0.0f;
    float delay = 0.0f;
    bool loop = false;
    std::string exclusiveKeys;
    float volume = 1.0f;

    static void InitData() {
        // A false result leaves before any row is built, so that call adds nothing.
        if (!beginLoad()) {
            return;
        }
        struct Row {
            const char *key, *files, *playMode;
            float duration, delay;
            bool loop;
            const char* exclusiveKeys;
            float volume;
        };
        // Files are joined by colons and exclusive keys by commas: T:order lists three files, and
        // T:guarded names T:timed and T:delayed, both rows of this table.
        const Row rows[] = {
            {"T:order", "sound/a.mp3:sound/b.mp3:sound/c.mp3", "Order", 0, 0, false, "", 1},
            {"T:alternate", "sound/a.mp3:sound/b.mp3", "NoRepetitionRandom", 0, 0, false, "", 1},
            {"T:single", "sound/c.mp3", "NoRepetitionRandom", 0, 0, false, "", 1},
            {"T:delayed", "sound/d.mp3", "", 0, 0.4f, false, "", 1},
            {"T:timed", "sound/e.mp3", "", 1.0f, 0, false, "", 1},
            {"T:self", "sound/f.mp3", "", 0, 0, true, "T:self", 0.5f},
            {"T:guarded", "sound/g.mp3", "", 0, 0, false, "T:timed,T:delayed", 1},
            {"T:music", "sound/m.mp3", "", 0, 0, true, "", 0.6f},
        };
        for (const Row& r : rows) {
            // Each row is its own heap object, and InitData does not free it.
            auto* row = new TestSound;
            row->key = r.key;
            row->files = r.files;
            row->playMode = r.playMode;
            row->duration = r.duration;
            row->delay = r.delay;
            row->loop = r.loop;
            row->exclusiveKeys = r.exclusiveKeys;
            row->volume = r.volume;
            addRow(row);
        }
    }
};
