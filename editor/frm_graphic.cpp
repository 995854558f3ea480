#include "editor/frm_graphic.h"

#include "assets/pictures.h"

namespace editor {

frmGraphic& frmGraphic::Instance() {
  static frmGraphic instance;
  return instance;
}

frmGraphic::frmGraphic() {
  for (const assets::StripInfo& strip : assets::kStrips) {
    strips_[std::string(strip.name)] =
        assets::PictureStrip(QString::fromUtf8(strip.name.data(), strip.name.size()));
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
