#include "editor/frm_graphic.h"

#include "assets/pictures.h"

namespace editor {

frmGraphic& frmGraphic::Instance() {
  static frmGraphic instance;
  return instance;
}

frmGraphic::frmGraphic() {
  for (const PictureStripGeometry& strip : PictureStrips()) {
    const QString name = QString::fromUtf8(strip.name.data(), strip.name.size());
    strips_[std::string(strip.name)] = assets::PictureStrip(name);
  }
}

const QImage& frmGraphic::Strip(std::string_view name) const {
  static const QImage none;
  auto it = strips_.find(name);
  return it == strips_.end() ? none : it->second;
}

const QImage& frmGraphic::PictureOf(const StripCell& cell) const {
  static const QImage none;
  return cell.strip ? Strip(cell.strip->name) : none;
}

}  // namespace editor
