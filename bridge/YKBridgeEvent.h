#pragma once

#include <string>

namespace engine {
class EventCustom;
} // namespace engine

// The custom events the bridge dispatches, and how their data is read.
//
// The data of every custom event the bridge dispatches is either null or a
// pointer to an engine::Value that lives for the dispatch only:
// - an INTEGER for "ktGetFreeRewardNotif" and "ktOfferwallNotifi";
// - null for "_ktGetFreeStartedYKBase";
// - a STRING for every other event: the reply text, the word "show",
//   "close" or "selected" of "ktMoreGameEvent", or the payload of an event
//   that the Java side names itself (reply 56: "name,payload").
// As reply 56 can fire any name, with a STRING, a listener of any event never
// casts the data itself: it reads it with text() or integer(), which accept
// each of these forms.
namespace yk_bridge_event {

inline constexpr const char* kGetFreeReward = "ktGetFreeRewardNotif";
inline constexpr const char* kGetFreeStartedBase = "_ktGetFreeStartedYKBase";
inline constexpr const char* kGetFreeStarted = "ktGetFreeStartedNotif";
inline constexpr const char* kGetFreeClosed = "ktGetFreeClosedNotif";
inline constexpr const char* kMoreGame = "ktMoreGameEvent";
inline constexpr const char* kOfferwall = "ktOfferwallNotifi";
inline constexpr const char* kInterstitialStarted = "ktInterstitialStartedNotif";
inline constexpr const char* kInterstitialClosed = "ktInterstitialClosedNotif";
inline constexpr const char* kInterstitialFail = "ktInterstitialFailNotif";
inline constexpr const char* kAdsClick = "ktAdsClick";

// The data as text: "" for null, an integer in decimal.
std::string text(const engine::EventCustom* event);
// The data as an integer: 0 for null, a text read as a decimal number
// (clamped to the int range; 0 without digits).
int integer(const engine::EventCustom* event);

} // namespace yk_bridge_event
