/*
 * Gathers the preference keys in one place, so that code writing a value and code reading it share
 * the same string. Changing a string here orphans what players already have stored under the old
 * one.
 */
#pragma once

#include <string>

// Every key the game keeps in the preferences store. Per-level keys are a
// prefix followed by the player-facing level index in decimal.
namespace zv::keys {

// The player's progress as a level index; at kLevelCount or above there is no further level to
// play.
inline constexpr const char* kMaxLevel = "maxLevel";
// Bounds the indices the level order is filled for; the intro sets it to kLevelCount.
inline constexpr const char* kMaxLevelsSet = "MaxLevelsSet";
inline constexpr const char* kLastPlayedLevel = "Last Played Level";
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kInitialized = "Initialized";
inline constexpr const char* kPlayMusic = "Play Music";
inline constexpr const char* kPlaySound = "Play Sound";
// The two volumes are floats, kept apart from the integer on/off flags "Play Music" and "Play
// Sound".
inline constexpr const char* kMusicVolume = "music";
inline constexpr const char* kSfxVolume = "sfx";
inline constexpr const char* kCheckedForAppVersion = "Checked for app version";
inline constexpr const char* kCurrentLangCode = "currentLangCode";
inline constexpr const char* kLanguageSet = "LanguageSet";
inline constexpr const char* kAppRated = "App Rated";
inline constexpr const char* kRateNumber = "ratenumber";
inline constexpr const char* kAdCount = "adCount";
inline constexpr const char* kInterstitialShowCount = "Interstitial Show Count";
inline constexpr const char* kRewardedWatched = "rewarded watched";
inline constexpr const char* kShowInterstitial = "Show Interstitial";
inline constexpr const char* kFollowedInsta = "followed insta";
inline constexpr const char* kFollowedFb = "followed fb";
inline constexpr const char* kCrossPromoPressed = "Zorvane pressed";
inline constexpr const char* kPlayed = "Played";

// The space before the number is part of the key: index 13 gives "hint open level 13".
inline std::string HintOpenLevel(int index) {
  return "hint open level " + std::to_string(index);
}
inline std::string AnswerOpenLevel(int index) {
  return "answer open level " + std::to_string(index);
}

// Levels the game has, written at every start.
inline constexpr int kLevelCount = 240;

}  // namespace zv::keys
