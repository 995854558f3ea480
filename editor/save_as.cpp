#include <string>

#include "editor/form1.h"
#include "editor/suggested_name.h"
#include "platform/services.h"
#include "platform/system_path.h"
#include "record/item_files.h"

namespace editor {
namespace {

using Writer = record::SaveReport (*)(const std::string& path, const record::ItemHex& hex);

// The writer follows the chosen filter alone, whatever extension was typed.
struct FilterWriter {
  int filterIndex;
  Writer write;
};
constexpr FilterWriter kWriters[] = {
    {1, record::SaveItmFile},
    {2, record::SaveZifFile},
};

}  // namespace

// Writes the record as the field handlers last committed it; a value still
// being typed in a box is not committed here.
void Form1::SaveItemAs() {
  Box.SetFileName(SuggestedFileName({Combo_ItemUse.ListIndex(), Combo_ShowStat.ListIndex(),
                                     Check_Ident.Value(), Text_Price.Text(), Text_iName.Text(),
                                     Text_uName.Text()}));
  if (!Box.Show()) return;  // cancelled: nothing written, nothing said
  const QString path = Box.FileName();
  for (const FilterWriter& writer : kWriters) {
    if (writer.filterIndex != Box.FilterIndex()) continue;
    const record::SaveReport report =
        writer.write(platform::PathToSystem(path).toStdString(), ItemHex);
    // The writer replaces the file whole or not at all, so a failure leaves
    // the old file as it was; the user must still learn that nothing was saved.
    if (!report.ok) {
      platform::MsgBox("Error: Cannot save the item file " + platform::ShownPath(path) + "\r" +
                       QString::fromStdString(report.reason));
    }
    return;
  }
}

}  // namespace editor
