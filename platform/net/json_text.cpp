#include "platform/net/json_text.h"

#include <charconv>
#include <limits>

namespace korva::net {

namespace {

template <class Json>
Json ParseBounded(std::string_view text) {
  const typename Json::parser_callback_t bound = [](int depth, typename Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth)
      throw Json::parse_error::create(
          101, 0, "arrays and objects nested more than " + std::to_string(kMaxJsonDepth) + " deep", nullptr);
    return true;
  };
  return Json::parse(text, bound);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text) { return ParseBounded<nlohmann::json>(text); }

nlohmann::ordered_json ParseOrderedJson(std::string_view text) { return ParseBounded<nlohmann::ordered_json>(text); }

std::optional<long long> JsonInteger(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<unsigned long long>();
    if (number > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(number);
  }
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number_float()) {
    // 2^63 is the first double past the range; NaN fails both tests.
    const double number = value.get<double>();
    if (!(number > -9223372036854775808.0 && number < 9223372036854775808.0)) return std::nullopt;
    return static_cast<long long>(number);
  }
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

}  // namespace korva::net
