#pragma once
// The painter of each shape kind. A painter draws one item into a cell whose
// top-left corner is the painter's origin, filling the cell and centred in
// it, on the black background already there.

#include <QPainter>
#include <QSizeF>

#include "assets/draw/item_table.h"

namespace draw {

using Painter = void (*)(QPainter&, QSizeF cell, const Item&);

// Draws an item with the painter of its kind, clipped to the cell.
void PaintItem(QPainter& p, QSizeF cell, const Item& item);
// The friendly face of the last cell of img8C.
void PaintFace(QPainter& p, QSizeF cell);

// Flasks (paint_flasks.cpp)
void PaintPotion(QPainter&, QSizeF, const Item&);
void PaintElixir(QPainter&, QSizeF, const Item&);
void PaintVial(QPainter&, QSizeF, const Item&);
void PaintBottle(QPainter&, QSizeF, const Item&);
// Jewellery and curios (paint_trinkets.cpp)
void PaintRing(QPainter&, QSizeF, const Item&);
void PaintAmulet(QPainter&, QSizeF, const Item&);
void PaintBrooch(QPainter&, QSizeF, const Item&);
void PaintAnkh(QPainter&, QSizeF, const Item&);
void PaintGem(QPainter&, QSizeF, const Item&);
void PaintOrb(QPainter&, QSizeF, const Item&);
void PaintCube(QPainter&, QSizeF, const Item&);
void PaintPyramid(QPainter&, QSizeF, const Item&);
// Small odd things (paint_oddments.cpp)
void PaintScroll(QPainter&, QSizeF, const Item&);
void PaintGold(QPainter&, QSizeF, const Item&);
void PaintEar(QPainter&, QSizeF, const Item&);
void PaintBrain(QPainter&, QSizeF, const Item&);
void PaintClaw(QPainter&, QSizeF, const Item&);
void PaintTooth(QPainter&, QSizeF, const Item&);
void PaintBrush(QPainter&, QSizeF, const Item&);
void PaintPouch(QPainter&, QSizeF, const Item&);
// Large odd things (paint_things.cpp)
void PaintBook(QPainter&, QSizeF, const Item&);
void PaintMushroom(QPainter&, QSizeF, const Item&);
void PaintRock(QPainter&, QSizeF, const Item&);
void PaintMap(QPainter&, QSizeF, const Item&);
void PaintTavernSign(QPainter&, QSizeF, const Item&);
void PaintAnvil(QPainter&, QSizeF, const Item&);
// Edged weapons (paint_blades.cpp)
void PaintSword(QPainter&, QSizeF, const Item&);
void PaintAxe(QPainter&, QSizeF, const Item&);
void PaintHalberd(QPainter&, QSizeF, const Item&);
void PaintSpear(QPainter&, QSizeF, const Item&);
// Blunt weapons and staffs (paint_blunt.cpp)
void PaintMace(QPainter&, QSizeF, const Item&);
void PaintMorningStar(QPainter&, QSizeF, const Item&);
void PaintClub(QPainter&, QSizeF, const Item&);
void PaintFlail(QPainter&, QSizeF, const Item&);
void PaintHammer(QPainter&, QSizeF, const Item&);
void PaintStaff(QPainter&, QSizeF, const Item&);
// Bows (paint_bows.cpp)
void PaintBow(QPainter&, QSizeF, const Item&);
void PaintCrossbow(QPainter&, QSizeF, const Item&);
// Head gear (paint_headgear.cpp)
void PaintHelm(QPainter&, QSizeF, const Item&);
void PaintCrown(QPainter&, QSizeF, const Item&);
void PaintCap(QPainter&, QSizeF, const Item&);
void PaintJesterCap(QPainter&, QSizeF, const Item&);
// Shields (paint_shields.cpp)
void PaintShield(QPainter&, QSizeF, const Item&);
// Garments (paint_garments.cpp)
void PaintArmour(QPainter&, QSizeF, const Item&);
void PaintRobe(QPainter&, QSizeF, const Item&);

}  // namespace draw
