#pragma once
// Qt's GUI classes (fonts, pictures, the rich-text document) need an application object. The
// process's own is used when it has one (the desktop's, under korva-host run --show); otherwise
// one of our own is made on Qt's offscreen platform for as long as the scope lasts, so that a
// print made without a desktop still lays out and renders. Main thread only.
#include <array>
#include <memory>

class QGuiApplication;

namespace korva::print::qt {

class GuiScope {
 public:
  // Exception when the process has an application object of Qt's core alone, which cannot be
  // given a GUI.
  GuiScope();
  ~GuiScope();
  GuiScope(const GuiScope&) = delete;
  GuiScope& operator=(const GuiScope&) = delete;

 private:
  // The command line the application keeps (and takes its options out of) while it lives.
  std::array<char, 32> arguments_{};
  int argc_ = 0;
  std::array<char*, 4> argv_{};
  std::unique_ptr<QGuiApplication> own_;
};

}  // namespace korva::print::qt
