#include "editor/form1.h"
#include "editor/frm_graphic.h"

namespace editor {

void Form1::DrawItemPreview() {
  // An empty choice (-1) gives "FFFF", which PutHexByte ignores.
  const int index = Combo_Graphic.ListIndex();
  ItemHex.PutHexByte(192, QString::number(index & 0xFFFF, 16).toUpper().toStdString());
  picGraphic.Cls();
  const StripCell cell = CellForCode(Combo_Graphic.ListIndex());
  if (!cell.strip) return;
  picGraphic.PaintPicture(frmGraphic::Instance().PictureOf(cell), cell.drawX, cell.drawY,
                          cell.srcLeft, cell.srcTop, cell.width, cell.height);
}

}  // namespace editor
