#pragma once

#include <cstdint>
#include <string>

#include "GameEnums.h"

// The game's static helpers. Each group below is implemented in its own
// PUtils<Group>.cpp; new groups add a section here and a file.
//
// Every member that writes to the key-value store flushes it before it
// returns. Main thread only.
class PUtils {
public:
    PUtils() = delete;

    // ---- Best score, games and per-game statistics (PUtilsStats.cpp) ------
    // "maxScore"; stored only when score is above the stored best.
    static int getGameMaxScore();
    static void saveGameMaxScore(int score);
    // "totalGame": the number of games started.
    static int getGameTimeNumber();
    // Starts a new game's statistics: one more game, the start time now, the
    // per-game counters and the time played at 0, "CompGame" false.
    static void addGameTimeNumber();
    // "startGameTime" = now in epoch seconds, kept as a whole-number double
    // so it holds 64 bits; a negative now is stored as 0. Read: now when unset.
    static void saveGameStartTime();
    static int64_t getGameStartTime();
    // The per-game counters; the save forms add n, saturating at the int range.
    static int getOneGameCleanRowAndColoumNum();
    static void saveOneGameCleanRowAndColoumNum(int n);
    static int getHighTwoCleanNum();
    static void saveHighTwoCleanNum(int n);
    static int getCostTiledNumber();
    static void saveCostTiledNumber(int n);
    // "costInGameTime": seconds of the current game played before the
    // current stretch. Adding a negative stretch (the wall clock went back)
    // adds nothing.
    static int getSavedCostInGameTime();
    static void saveCostInGameTime(int64_t seconds);

    // ---- Dates and the retention events (PUtilsDates.cpp) -----------------
    // "intoGameLocalTime" and "installdayFun": the local date as "%Y%m%d";
    // today when unset.
    static void saveLocalTime();
    static std::string getSavedLocalTime();
    static void saveInstallDay();
    // Sends "Day 1 Retained", "Day 3 Retained" or "Day 7 Retained" once each,
    // when today is exactly that many calendar days after the install day.
    static void StatisticsFaceBookDayInfor();

    // ---- Tutorial, theme, team and one-time analytics (PUtilsFlags.cpp) ---
    // True whenever the saved game exists, else the stored flag of the step.
    static bool isNoviceCompleted(int step);
    static void setNoviceCompleted(int step);
    static int getGameTheme();
    static void setGameTheme(GameTheme theme);
    static int getGameABTeam();
    static void setGameABTeam(GameABTeam team);
    // Retention flags "isStatisFaceBook%i" (2 day 1, 4 day 3, 8 day 7); the
    // save form sends the attribution event first.
    static bool isFaceBookHavedStatistics(int i);
    static void saveFaceBookHavedStatistics(const std::string& eventName, int i);
    // Games-played milestone flags "fbDayStatis%i".
    static bool isDayStatisticsHaved(int i);
    static void setDayStatisticsHaved(int i);
    // Once per threshold: when the best score has reached points, sends
    // "Scored <points> points" and sets "fbscorenum%i".
    static void saveGameScoreNumberFB(int points);

    // ---- The saved game file (PUtilsSaveFile.cpp) -------------------------
    // Whether the writable folder holds "map_data.plist".
    static bool isSavedPListData();
    // Removes it when it exists.
    static void deleteSavePList();

    // ---- Value helpers (PUtilsValues.cpp) ---------------------------------
    // The leading decimal number of the text-style row's value; 0 without a
    // row or without digits.
    static int getFontsTemplateInitValue(const std::string& fid);
    // Sums digit × 16^k over the text from its last character (k = 0), an
    // unknown character counting as -1. Wraps modulo 2^32 past 32 bits.
    static int HextoDec(const std::string& text);
    // The value of a hexadecimal digit, or -1.
    static int getIndexOfSigns(char c);
    // The item at index of the text split at the separator characters: its
    // leading decimal number (0 out of range) or the item ("" out of range).
    static int getTemplateIntValue(const std::string& text, int index, const std::string& separator);
    static std::string getTemplateStringValue(const std::string& text, int index, const std::string& separator);
    // The smaller of c and a × b.
    static int getNeedStarNumFromTime(int a, int b, int c);
};
