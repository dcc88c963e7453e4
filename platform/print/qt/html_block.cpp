#include "platform/print/qt/html_block.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/print/qt/gui_application.h"

namespace korva::print::qt {
namespace {

constexpr double kMmPerInch = 25.4;

// Characters that stand for no text of their own: an embedded object, the line separator.
QString PlainText(QString text) {
  text.replace(QChar(QChar::ObjectReplacementCharacter), QChar(' '));
  text.replace(QChar(QChar::LineSeparator), QChar(' '));
  text.replace(QChar(QChar::Nbsp), QChar(' '));
  return text.trimmed();
}

}  // namespace

HtmlBlock RenderHtml(const std::string& html, double width, int dpi) {
  if (width <= 0 || dpi <= 0) throw Exception("Largura ou resolução inválida para o bloco HTML.");
  GuiScope gui;
  const double pixelsPerMm = dpi / kMmPerInch;
  const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerMm * 1000));
  // The fonts are measured on a device of the print's resolution, so that points are points.
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(dotsPerMeter);
  device.setDotsPerMeterY(dotsPerMeter);

  QTextDocument document;
  document.documentLayout()->setPaintDevice(&device);
  document.setDocumentMargin(0);
  QFont font("Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(9);
  document.setDefaultFont(font);
  document.setHtml(QString::fromStdString(html));
  const int widthPx = static_cast<int>(std::lround(width * pixelsPerMm));
  document.setTextWidth(widthPx);
  const int heightPx = std::max(1, static_cast<int>(std::ceil(document.size().height())));

  QImage image(widthPx, heightPx, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    document.drawContents(&painter);
  }
  HtmlBlock block;
  block.width = widthPx / pixelsPerMm;
  block.height = heightPx / pixelsPerMm;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw Exception("Não foi possível desenhar o bloco HTML.");
  block.png.assign(bytes.constData(), static_cast<size_t>(bytes.size()));

  // Every block of the document in order, those of table cells included, line by line.
  for (QTextBlock text = document.begin(); text.isValid(); text = text.next()) {
    const QTextLayout* layout = text.layout();
    if (layout == nullptr) continue;
    const QPointF origin = document.documentLayout()->blockBoundingRect(text).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QString words = PlainText(text.text().mid(line.textStart(), line.textLength()));
      if (words.isEmpty()) continue;
      const QRectF place = line.naturalTextRect().translated(origin);
      block.lines.push_back({place.x() / pixelsPerMm, place.y() / pixelsPerMm, place.width() / pixelsPerMm,
                             place.height() / pixelsPerMm, words.toStdString()});
    }
  }
  return block;
}

}  // namespace korva::print::qt
