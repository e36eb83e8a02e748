#pragma once

#include <string>
#include <vector>

// The sound state shared by the music, effect and fade groups of YKUtils.
// Main thread only.
namespace yk_sound {

extern int s_bgMusicEffectId;        // audio id of the background music, -1 for none
extern std::string s_currentBGMusic; // path of the music now playing
extern bool s_bgMusicIsPlaying;      // a music track was started and not stopped
extern float s_bgMusicVolume;        // the music's own volume
extern int s_bgMusicMute;            // cached "isBGMusicMute": -1 not read yet, else the stored value
extern int s_effectMute;             // cached "isEffectMute": -1 not read yet, else the stored value
// The effect registry: entry i has key s_effectKeyVector[i] and file s_effectVector[i].
extern std::vector<std::string> s_effectVector;
extern std::vector<std::string> s_effectKeyVector;
extern bool s_volume0ToMute;

// Whether an audio id names a track at all.
inline bool isValidId(int id) { return id != -1; }

// A mute flag stored under key in the key-value store and cached in `cache`
// (-1 until first read): the flag, read from the store on first use.
bool readMuteFlag(int& cache, const char* key);
// Stores and flushes the flag unless it already holds that value; true when
// it changed.
bool writeMuteFlag(int& cache, const char* key, bool mute);

} // namespace yk_sound
