#include "editor/suggested_name.h"

#include "editor/save_as_box.h"
#include "platform/system_path.h"

namespace editor {
namespace {
// Entries of Combo_ItemUse and Combo_ShowStat.
constexpr int kItemUseGold = 11;
constexpr int kShowStatDisplayGold = 4;

// A file name on Linux holds at most 255 bytes, and the dialog adds "." and
// its default extension to a name without one.
constexpr qsizetype kMaxFileNameBytes = 255;
const qsizetype kMaxSuggestedBytes = kMaxFileNameBytes - 1 - kSaveAsDefaultExt.size();

constexpr char16_t kStandIn = u'_';

QString ShownName(const NameBoxes& boxes) {
  if (boxes.itemUse == kItemUseGold && boxes.showStat == kShowStatDisplayGold) {
    return "Gold " + boxes.price;
  }
  return boxes.identified != 0 ? boxes.iName : boxes.uName;
}

// One character (a surrogate pair is one), as the system receives it.
bool StandsInAFileName(const QString& character) {
  const QChar first = character.front();
  if (first == u'/' || first == u'"' || first.category() == QChar::Other_Control) return false;
  // A lone surrogate that stands for no byte would reach the system changed.
  return platform::PathFromSystem(platform::PathToSystem(character)) == character;
}

qsizetype CharacterLength(const QString& text, qsizetype at) {
  const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size() &&
                    text.at(at + 1).isLowSurrogate();
  return pair ? 2 : 1;
}

QString PlainFileName(const QString& name) {
  QString plain;
  qsizetype bytes = 0;
  for (qsizetype at = 0; at < name.size();) {
    QString character = name.mid(at, CharacterLength(name, at));
    at += character.size();
    if (!StandsInAFileName(character)) character = QString(QChar(kStandIn));
    bytes += platform::PathToSystem(character).size();
    if (bytes > kMaxSuggestedBytes) break;
    plain += character;
  }
  for (QChar& c : plain) {
    if (c != u'.') break;
    c = kStandIn;
  }
  if (plain.startsWith(u'~')) plain[0] = kStandIn;
  return plain;
}

}  // namespace

QString SuggestedFileName(const NameBoxes& boxes) { return PlainFileName(ShownName(boxes)); }

}  // namespace editor
