#include "platform/print/qt/gui_application.h"

#include <QGuiApplication>

#include <algorithm>
#include <iterator>

#include "platform/base/exceptions.h"

namespace korva::print::qt {

GuiScope::GuiScope() {
  if (QCoreApplication::instance() != nullptr) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
      throw Exception("O processo já tem uma aplicação Qt sem interface gráfica: o documento não pode ser desenhado.");
    return;
  }
  // The offscreen platform needs no display; the command line wins over QT_QPA_PLATFORM, which a
  // desktop run may have set for its own windows.
  static constexpr char kArguments[] = "korva\0-platform\0offscreen";
  static_assert(sizeof(kArguments) <= std::tuple_size_v<decltype(arguments_)>);
  std::copy(std::begin(kArguments), std::end(kArguments), arguments_.begin());
  argv_ = {&arguments_[0], &arguments_[6], &arguments_[16], nullptr};
  argc_ = 3;
  own_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

GuiScope::~GuiScope() = default;

}  // namespace korva::print::qt
