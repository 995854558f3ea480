#include "assets/pictures.h"

#include <QFile>
#include <algorithm>

#include "assets/picture_files.h"
#include "assets/picture_icon.h"
#include "assets/strips.h"

// The resource lives in this static library; Q_INIT_RESOURCE registers it
// and must run outside any namespace.
static void RegisterPictureResource() { Q_INIT_RESOURCE(pictures); }

namespace assets {
namespace {

QString PathOf(const QString& fileName) {
  static const bool registered = (RegisterPictureResource(), true);
  (void)registered;
  return ":/assets/pictures/" + fileName;
}

QImage Load(const QString& fileName) { return ReadPicture(PathOf(fileName)); }

template <typename Keys>
bool HasKey(const Keys& keys, const QString& key) {
  return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == QLatin1String(k); });
}

QIcon IconOf(const QString& fileName) { return PictureIcon(PathOf(fileName)); }

}  // namespace

QImage PictureStrip(const QString& name) {
  const bool known = std::any_of(kStrips.begin(), kStrips.end(), [&](const StripInfo& s) {
    return name == QLatin1String(s.name.data(), static_cast<qsizetype>(s.name.size()));
  });
  return known ? Load(files::Strip(name)) : QImage();
}

QIcon EditorIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Load(files::EditorIcon(16))));
  icon.addPixmap(QPixmap::fromImage(Load(files::EditorIcon(32))));
  return icon;
}

QImage EditorIcon32() { return Load(files::EditorIcon(32)); }

QIcon ReferenceIcon() {
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(Load(files::ReferenceIcon(16))));
  icon.addPixmap(QPixmap::fromImage(Load(files::ReferenceIcon(32))));
  return icon;
}

QIcon BrowserIcon() { return IconOf(files::BrowserIcon()); }

QImage TitleBanner() { return Load(files::Banner()); }

QIcon EditorToolbarImage(int index) {
  if (index < 1 || index > files::kEditorToolbarImages) return QIcon();
  return IconOf(files::EditorToolbar(index));
}

QIcon BrowserToolbarImage(int index) {
  if (index < 1 || index > files::kBrowserToolbarImages) return QIcon();
  return IconOf(files::BrowserToolbar(index));
}

QIcon BrowserLargeImage(const QString& key) {
  return HasKey(files::kBrowserLargeKeys, key) ? IconOf(files::BrowserLarge(key)) : QIcon();
}

QIcon BrowserSmallImage(const QString& key) {
  return HasKey(files::kBrowserSmallKeys, key) ? IconOf(files::BrowserSmall(key)) : QIcon();
}

QByteArray PictureFile(const QString& fileName) {
  QFile file(PathOf(fileName));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

}  // namespace assets
