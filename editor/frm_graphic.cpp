#include "editor/frm_graphic.h"

#include "assets/pictures.h"

namespace editor {

frmGraphic& frmGraphic::Instance() {
  static frmGraphic instance;
  return instance;
}

frmGraphic::frmGraphic() = default;

// Each strip is decoded the first time it is read: start-up shows one picture
// and needs one strip.
const QImage& frmGraphic::Strip(std::string_view name) const {
  static const QImage none;
  auto it = strips_.find(name);
  if (it != strips_.end()) return it->second;
  for (const assets::StripInfo& strip : assets::kStrips) {
    if (strip.name != name) continue;
    return strips_[std::string(strip.name)] =
               assets::PictureStrip(QString::fromUtf8(strip.name.data(), strip.name.size()));
  }
  return none;
}

const QImage& frmGraphic::PictureOf(const StripCell& cell) const {
  static const QImage none;
  return cell.strip ? Strip(cell.strip->name) : none;
}

}  // namespace editor
