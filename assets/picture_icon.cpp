#include "assets/picture_icon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <memory>

namespace assets {
namespace {

// The width and height of a PNG, from its IHDR chunk; empty for any other
// bytes.
QSize PngSize(const QByteArray& bytes) {
  static const QByteArray kStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  if (bytes.size() < 24 || !bytes.startsWith(kStart)) return {};
  const auto be32 = [&bytes](int at) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    return static_cast<int>((uint(b[0]) << 24) | (uint(b[1]) << 16) | (uint(b[2]) << 8) | b[3]);
  };
  return QSize(be32(16), be32(20));
}

// What the copies of one icon share: the picture once read.
struct Picture {
  QString path;
  QSize size;
  QIcon icon;  // made of the picture itself, once read
  bool read = false;

  const QIcon& Icon() {
    if (!read) {
      read = true;
      const QImage image = ReadPicture(path);
      if (!image.isNull()) icon = QIcon(QPixmap::fromImage(image));
    }
    return icon;
  }
};

class PictureEngine final : public QIconEngine {
 public:
  explicit PictureEngine(std::shared_ptr<Picture> picture) : picture_(std::move(picture)) {}

  // One picture, for the normal mode and the off state, as QIcon holds a
  // pixmap it is given; its size is asked of it in every mode.
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (mode != QIcon::Normal || state != QIcon::Off) return {};
    return {picture_->size};
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize actual = picture_->size;
    if (actual.width() > size.width() || actual.height() > size.height()) {
      actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return picture_->Icon().pixmap(size, 1.0, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    picture_->Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  bool isNull() override { return picture_->size.isEmpty(); }
  QString key() const override { return QStringLiteral("assets::PictureEngine"); }
  QIconEngine* clone() const override { return new PictureEngine(picture_); }

 private:
  std::shared_ptr<Picture> picture_;
};

}  // namespace

QImage ReadPicture(const QString& resourcePath) {
  QImageReader reader(resourcePath, QFileInfo(resourcePath).suffix().toLatin1());
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QIcon PictureIcon(const QString& resourcePath) {
  auto picture = std::make_shared<Picture>();
  picture->path = resourcePath;
  const QResource resource(resourcePath);
  if (!resource.isValid()) return QIcon();
  picture->size = PngSize(resource.uncompressedData());
  if (picture->size.isEmpty()) {
    picture->size = picture->Icon().availableSizes().value(0);
    if (picture->size.isEmpty()) return QIcon();
  }
  return QIcon(new PictureEngine(std::move(picture)));
}

}  // namespace assets
