#pragma once
// JSON text that comes from outside, parsed with a bound on how deeply arrays and objects nest.
// No service answer comes near the bound; a deeper text would exhaust the stack of the routines
// that copy, walk or write a tree recursively (nlohmann's copy and dump among them), so it is
// refused like a text that is no JSON: nlohmann::json::parse_error.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace korva::net {

inline constexpr int kMaxJsonDepth = 256;

nlohmann::json ParseJson(std::string_view text);
nlohmann::ordered_json ParseOrderedJson(std::string_view text);

// A count a peer gives as a JSON number (a fraction cut off) or as a text of digits (seconds,
// cents …); nullopt when it is neither or does not fit a 64-bit integer.
std::optional<long long> JsonInteger(const nlohmann::json& value);

}  // namespace korva::net
