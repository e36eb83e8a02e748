#pragma once

// The icon theme of the game's layouts, kept under "gameTheme".
enum GameTheme : int {
    kGameThemeDay = 0,
    kGameThemeNight = 1,
};

// The player's A/B team, kept under "gameABTest".
enum GameABTeam : int {
    kGameABTeamA = 0,
    kGameABTeamB = 1,
};

// The number of a game scene, by which the scene registry finds it.
enum GameNumber : int {
    kGameNumberWelcome = 1,
    kGameNumberGame = 2,
};
