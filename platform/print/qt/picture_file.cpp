#include "platform/print/qt/picture_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <filesystem>
#include <system_error>

#include "platform/print/qt/gui_application.h"

namespace korva::print::qt {

std::optional<std::string> PictureFileAsPng(const std::string& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
  GuiScope gui;
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(true);
  // What the file holds decides, not its name ("BannerCBX.gif" may well be a PNG).
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  // Transparent parts are laid on white, as they show on paper.
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!flat.save(&buffer, "PNG")) return std::nullopt;
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace korva::print::qt
