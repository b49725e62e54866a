#pragma once

// The names the analytics service predefines for its standard events,
// parameters and user properties; reports group and chart them specially.
namespace zv::analytics {

inline constexpr const char* kEventLogin = "login";
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelUp = "level_up";
inline constexpr const char* kEventPostScore = "post_score";
inline constexpr const char* kEventJoinGroup = "join_group";

inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterScore = "score";
inline constexpr const char* kParameterGroupId = "group_id";

inline constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

}  // namespace zv::analytics
