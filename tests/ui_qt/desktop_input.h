#pragma once
// Real input through the X server for the desktop tests (xdotool), and the waits for what the
// windows' screen records show after it.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/screen_record_file.h"
#include "support/child_process.h"

namespace korva::test {

// How long a desktop test waits for what it expects before it fails: the wait ends as soon as the
// condition holds, so the deadline only tells a window that never comes from one that comes late
// on a machine loaded by other builds and tests.
inline constexpr std::chrono::milliseconds kDesktopDeadline = std::chrono::minutes(2);

// Waits (at most `within`) until `ready` holds, reading the host's output while it waits.
template <class T>
std::optional<T> WaitFor(const std::function<std::optional<T>()>& ready, ChildProcess& host,
                         std::chrono::milliseconds within = kDesktopDeadline) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto value = ready()) return value;
    host.WaitForOutput("\x01", 25ms);
  }
  return std::nullopt;
}

// The record of the window `className` once `ready` holds on it.
std::optional<ScreenRecord> WaitRecord(const std::string& folder, const std::string& className, ChildProcess& host,
                                       const std::function<bool(const ScreenRecord&)>& ready = {});

void ClickAt(int x, int y);
void ClickControl(const RecordedControl& control);
// Turns the mouse wheel `notches` times towards the user (down) at (x, y).
void WheelDownAt(int x, int y, int notches);
void PressKeys(const std::vector<std::string>& keys);
// Types `text` on the keyboard into the window that has it, as a person does.
void Type(const std::string& text);
// Waits until no window whose title matches `title` is shown (a closed window over another: a
// click must reach the one under it).
bool WaitGone(const std::string& title, ChildProcess& host);

// Waits for a message box with `text`.
std::optional<MessageRecord> WaitMessage(const std::string& folder, const std::string& text, ChildProcess& host);
// Waits for a message box with `text`, clicks its button `caption` and waits until the box is gone.
void Answer(const std::string& folder, const std::string& text, const std::string& caption, ChildProcess& host);

}  // namespace korva::test
