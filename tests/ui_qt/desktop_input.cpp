#include "desktop_input.h"

#include <gtest/gtest.h>

#include "support/process.h"

namespace korva::test {

std::optional<ScreenRecord> WaitRecord(const std::string& folder, const std::string& className, ChildProcess& host,
                                       const std::function<bool(const ScreenRecord&)>& ready) {
  return WaitFor<ScreenRecord>(
      [&]() -> std::optional<ScreenRecord> {
        auto record = ReadScreenRecord(folder, className);
        if (record && (!ready || ready(*record))) return record;
        return std::nullopt;
      },
      host);
}

void ClickAt(int x, int y) {
  const ProcessResult click =
      RunProcess({"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"});
  ASSERT_EQ(click.exitCode, 0) << click.output;
}

void ClickControl(const RecordedControl& control) {
  ClickAt(control.screenX + control.width / 2, control.screenY + control.height / 2);
}

void WheelDownAt(int x, int y, int notches) {
  const ProcessResult wheel = RunProcess({"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y),
                                          "click", "--repeat", std::to_string(notches), "5"});
  ASSERT_EQ(wheel.exitCode, 0) << wheel.output;
}

void Type(const std::string& text) {
  const ProcessResult typed = RunProcess({"/usr/bin/xdotool", "type", "--delay", "20", "--", text});
  ASSERT_EQ(typed.exitCode, 0) << typed.output;
}

bool WaitGone(const std::string& title, ChildProcess& host) {
  return WaitFor<bool>([&]() -> std::optional<bool> {
           const ProcessResult found = RunProcess({"/usr/bin/xdotool", "search", "--onlyvisible", "--name", title});
           return found.exitCode != 0 ? std::optional<bool>(true) : std::nullopt;
         }, host).has_value();
}

void PressKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> command{"/usr/bin/xdotool", "key", "--delay", "30"};
  command.insert(command.end(), keys.begin(), keys.end());
  const ProcessResult pressed = RunProcess(command);
  ASSERT_EQ(pressed.exitCode, 0) << pressed.output;
}

std::optional<MessageRecord> WaitMessage(const std::string& folder, const std::string& text, ChildProcess& host) {
  return WaitFor<MessageRecord>(
      [&]() -> std::optional<MessageRecord> {
        auto record = ReadMessageRecord(folder);
        if (record && record->text == text) return record;
        return std::nullopt;
      },
      host);
}

namespace {

// Where the mouse stands and the X window under it, as `xdotool getmouselocation --shell` tells.
struct MouseLocation {
  std::string x, y, window;
};

MouseLocation Mouse() {
  const ProcessResult location = RunProcess({"/usr/bin/xdotool", "getmouselocation", "--shell"});
  MouseLocation mouse;
  if (location.exitCode != 0) return mouse;
  const auto value = [&](const std::string& name) {
    const size_t at = location.output.find(name + "=");
    if (at == std::string::npos) return std::string();
    const size_t start = at + name.size() + 1;
    return location.output.substr(start, location.output.find('\n', start) - start);
  };
  mouse.x = value("X");
  mouse.y = value("Y");
  mouse.window = value("WINDOW");
  return mouse;
}

}  // namespace

void Answer(const std::string& folder, const std::string& text, const std::string& caption, ChildProcess& host) {
  auto box = WaitMessage(folder, text, host);
  ASSERT_TRUE(box.has_value()) << "no message box \"" << text << "\"\n" << host.Output();
  for (const auto& button : box->buttons) {
    if (button.caption != caption) continue;
    const int x = button.screenX + button.width / 2, y = button.screenY + button.height / 2;
    // xdotool's --sync waits for a move, so a mouse already there is not moved.
    if (const MouseLocation at = Mouse(); at.x != std::to_string(x) || at.y != std::to_string(y)) {
      const ProcessResult moved =
          RunProcess({"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)});
      ASSERT_EQ(moved.exitCode, 0) << moved.output;
    }
    const std::string boxWindow = Mouse().window;
    const ProcessResult click = RunProcess({"/usr/bin/xdotool", "click", "1"});
    ASSERT_EQ(click.exitCode, 0) << click.output;
    // The box is modal: a click meant for the window under it, given before it is gone, is lost.
    ASSERT_TRUE(WaitFor<bool>([&]() -> std::optional<bool> {
                  return Mouse().window != boxWindow ? std::optional<bool>(true) : std::nullopt;
                }, host))
        << "the box \"" << text << "\" stays after " << caption << "\n" << host.Output();
    return;
  }
  FAIL() << "the box \"" << text << "\" has no button " << caption;
}

}  // namespace korva::test
