#include "assets/draw/painters.h"

#include <array>

namespace draw {
namespace {

// In the order of Kind.
constexpr std::array<Painter, static_cast<size_t>(Kind::Count)> kPainters{
    PaintPotion, PaintElixir, PaintVial, PaintBottle, PaintScroll, PaintGold, PaintRing, PaintEar, PaintOrb,
    PaintCube, PaintPyramid, PaintGem, PaintBrain, PaintClaw, PaintTooth, PaintBrush, PaintAmulet, PaintBrooch,
    PaintAnkh, PaintPouch, PaintSword, PaintMace, PaintMorningStar, PaintClub, PaintFlail, PaintHammer, PaintAxe,
    PaintHalberd, PaintStaff, PaintSpear, PaintBow, PaintCrossbow, PaintHelm, PaintCrown, PaintCap,
    PaintJesterCap, PaintShield, PaintBook, PaintMushroom, PaintRock, PaintMap, PaintArmour, PaintRobe,
    PaintTavernSign, PaintAnvil,
};

}  // namespace

void PaintItem(QPainter& p, QSizeF cell, const Item& item) {
  p.save();
  p.setClipRect(QRectF(QPointF(0, 0), cell));
  p.setRenderHint(QPainter::Antialiasing);
  kPainters[static_cast<size_t>(item.kind)](p, cell, item);
  p.restore();
}

}  // namespace draw
