#include "editor/form1.h"
#include "editor/frm_graphic.h"
#include "editor/picture_strips.h"
#include "platform/services.h"

namespace editor {

// An identified name that begins with the author's name, in any letter case,
// greets him and shows his face. Nothing remembers the find: every change
// that keeps the phrase greets again.
void Form1::EasterEggCheck() {
  static const QString kPhrase = QStringLiteral("velmore quorvelin");
  if (Text_iName.Text().toLower().left(kPhrase.size()) != kPhrase) return;
  platform::MsgBox(QStringLiteral("Yes, he really is a VelMore!!!"));
  // Over whatever the box shows: the face covers the whole picture area.
  const StripCell face = FaceCell();
  picGraphic.PaintPicture(frmGraphic::Instance().PictureOf(face), 0, 0, face.srcLeft,
                          face.srcTop, face.width, face.height);
  platform::MsgBox(QStringLiteral("You have found the Easter Egg.") + QChar(13) +
                   QStringLiteral("   A Vel!!!"));
}

}  // namespace editor
