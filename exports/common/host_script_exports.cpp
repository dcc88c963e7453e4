// The entry points through which korva-host plays a text script on a library's screens (both
// libraries export them): begin before calling a screen or print entry point, end after it.
#include <exception>
#include <string>

#include "exports/module_entry.h"
#include "frame/host/host_script.h"

namespace {

// The text handed back to the host; valid until the next call.
const char* Answer(std::string text) {
  static std::string answer;
  answer = std::move(text);
  return answer.empty() ? nullptr : answer.c_str();
}

}  // namespace

KORVA_EXPORT const char* korva_script_begin(const char* script, const char* outputDir, korva::HostTranscriptSink sink,
                                            void* context) noexcept {
  try {
    return Answer(korva::BeginHostScript(script != nullptr ? script : "", outputDir != nullptr ? outputDir : ".",
                                         sink, context));
  } catch (const std::exception& error) {
    return Answer(error.what());
  } catch (...) {
    return Answer("unknown failure");
  }
}

KORVA_EXPORT const char* korva_script_end() noexcept {
  try {
    return Answer(korva::EndHostScript());
  } catch (const std::exception& error) {
    return Answer(error.what());
  } catch (...) {
    return Answer("unknown failure");
  }
}
