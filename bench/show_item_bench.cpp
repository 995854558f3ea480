// The editor's ShowItem, a load and show of one item file, and a whole load,
// show and save through Save As (its dialog answered by a script), timed in
// the editor window itself on Qt's offscreen platform. Two records take
// turns so that every control changes on each showing.
//
//   bench_show_item [REPEATS]

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "editor/form1.h"
#include "platform/testing/message_box_script.h"
#include "platform/testing/service_recorders.h"
#include "record/field_layout.h"
#include "record/item_files.h"
#include "record/item_hex.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBatches = 9;

// Microseconds per call: the median of several batches of calls.
template <class F>
double MedianMicroseconds(int repeats, F&& call) {
  std::vector<double> perCall;
  for (int b = 0; b < kBatches; ++b) {
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) call(i);
    perCall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() /
                      repeats);
  }
  std::sort(perCall.begin(), perCall.end());
  return perCall[perCall.size() / 2];
}

// The default item with every number, name and list of the layout changed
// to another value the controls take without a message.
std::string OtherRecord() {
  record::ItemHex hex;
  for (const record::FieldSpec& field : record::ItemFieldLayout) {
    switch (field.form) {
      case record::FieldForm::OneByteNumber: hex.PutHexByte(field.offset, "2A"); break;
      case record::FieldForm::ThreeByteNumber: hex.Put24Bit(field.offset, "123456"); break;
      case record::FieldForm::Name: record::WriteName(hex, field.offset, "Bench Blade"); break;
      case record::FieldForm::ListIndex:
      case record::FieldForm::CodeEntry: hex.PutHexByte(field.offset, "01"); break;
      case record::FieldForm::CheckBox: hex.PutHexByte(field.offset, "01"); break;
      case record::FieldForm::HexPair: hex.PutHexByte(field.offset, "3C"); break;
    }
  }
  return hex.Text();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toLocal8Bit());
  QApplication app(argc, argv);
  platform::testing::MessageBoxScript boxes;
  platform::testing::BeepCounter beeps;

  editor::Form1 form{QString()};
  form.Load();
  form.Show();
  QApplication::processEvents();

  const std::string records[2] = {std::string(record::DefaultItemHex), OtherRecord()};
  const double show = MedianMicroseconds(repeats, [&](int i) {
    form.ItemHex.SetText(records[i % 2]);
    form.ShowItem();
  });

  QString paths[2];
  for (int k = 0; k < 2; ++k) {
    record::ItemHex hex;
    hex.SetText(records[k]);
    paths[k] = folder.path() + QString("/item%1.itm").arg(k);
    record::SaveItmFile(paths[k].toStdString(), hex);
  }
  const double loadAndShow = MedianMicroseconds(repeats, [&](int i) { form.OpenItemFile(paths[i % 2]); });

  platform::testing::SaveAsScript saveAs;
  const QString saved = folder.path() + "/saved.itm";
  const double loadShowSave = MedianMicroseconds(repeats, [&](int i) {
    form.OpenItemFile(paths[i % 2]);
    saveAs.Answer(saved, 1);
    form.SaveItemAs();
  });

  bench::PrintRow("ShowItem of a whole record", show, 0, "us");
  bench::PrintRow("load and show of one .itm file / ShowItem", loadAndShow, show, "us");
  bench::PrintRow("load, show and Save As of one .itm file / ShowItem", loadShowSave, show, "us");
  if (QFileInfo(saved).size() != record::kItmFileBytes) {
    std::fprintf(stderr, "bench_show_item: Save As wrote no item file\n");
    return 1;
  }
  if (boxes.Calls().size() != 0 || beeps.Count() != 0) {
    std::fprintf(stderr, "bench_show_item: the records raised %zu messages and %d beeps\n",
                 boxes.Calls().size(), beeps.Count());
    return 1;
  }
  return 0;
}
