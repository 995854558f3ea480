// The editor's ShowItem, and a load and show of one item file, against
// their floors: the same 53 controls as plain Qt widgets set from the same
// record (bench/plain_controls.h), after the same read for the load. Timed
// in one process on Qt's offscreen platform, in batches that alternate
// between the editor and the floor; two records take turns so that every
// control changes on each showing. bench/run_benchmarks.sh turns the output
// into rows of its table.
//
//   bench_show_item [BATCHES] [CALLS-PER-BATCH]
//
// Prints one line per figure: "<figure> <editor us> <floor us>", each the
// median over the batches of the time per call.

#include <QApplication>
#include <QFont>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/plain_controls.h"
#include "editor/form1.h"
#include "platform/compact_style.h"
#include "platform/testing/message_box_script.h"
#include "platform/testing/service_recorders.h"
#include "record/field_layout.h"
#include "record/item_files.h"
#include "record/item_hex.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

struct Timing {
  std::vector<double> editor, floor;
};

template <class F>
double MicrosecondsPerCall(int calls, F&& call) {
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i) call(i);
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / calls;
}

template <class E, class F>
Timing Alternate(int batches, int calls, E&& editor, F&& floor) {
  Timing t;
  for (int b = 0; b < batches; ++b) {
    t.editor.push_back(MicrosecondsPerCall(calls, editor));
    t.floor.push_back(MicrosecondsPerCall(calls, floor));
  }
  return t;
}

void Print(const char* figure, const Timing& t) {
  std::printf("%s %.2f %.2f\n", figure, Median(t.editor), Median(t.floor));
  std::fflush(stdout);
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
  const int batches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const int calls = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  QTemporaryDir folder;
  qputenv("XDG_CONFIG_HOME", (folder.path() + "/config").toLocal8Bit());
  QApplication app(argc, argv);
  // The program's own style and font, as editor/main.cpp sets them.
  QApplication::setStyle(new platform::CompactStyle);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  QApplication::setFont(font);
  platform::testing::MessageBoxScript boxes;
  platform::testing::BeepCounter beeps;

  editor::Form1 form{QString()};
  form.Load();
  form.Show();
  bench::PlainControls plain;
  plain.Show();
  QApplication::processEvents();

  record::ItemHex records[2];
  records[1].SetText(OtherRecord());
  Print("ShowItem", Alternate(
                        batches, calls,
                        [&](int i) {
                          form.ItemHex = records[i % 2];
                          form.ShowItem();
                        },
                        [&](int i) { plain.Set(records[i % 2]); }));

  QString paths[2];
  for (int k = 0; k < 2; ++k) {
    paths[k] = folder.path() + QString("/item%1.itm").arg(k);
    record::SaveItmFile(paths[k].toStdString(), records[k]);
  }
  record::ItemHex read;
  Print("load-and-show", Alternate(
                             batches, calls, [&](int i) { form.OpenItemFile(paths[i % 2]); },
                             [&](int i) {
                               record::LoadItmFile(paths[i % 2].toStdString(), read);
                               plain.Set(read);
                             }));

  if (boxes.Calls().size() != 0 || beeps.Count() != 0) {
    std::fprintf(stderr, "bench_show_item: the records raised %zu messages and %d beeps\n",
                 boxes.Calls().size(), beeps.Count());
    return 1;
  }
  return 0;
}
