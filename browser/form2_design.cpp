#include <array>

#include "assets/pictures.h"
#include "browser/background_scan.h"
#include "browser/form2.h"
#include "platform/services.h"

// The browser window as designed: its place, frame, toolbar and list.
namespace browser {

namespace {

using Style = platform::Toolbar::ButtonStyle;

struct ButtonDesign {
  Style style;
  int glyph;  // BrowserToolbarImage index; 0 for none
  const char* key;
  const char* toolTip;
};

// Buttons by index, from 1.
constexpr std::array<ButtonDesign, 7> kButtons{{
    {Style::Button, 1, "Large Icons", "Large Icons"},
    {Style::Button, 4, "Small Icons", "Small Icons"},
    {Style::Button, 5, "List", "List"},
    {Style::Separator, 0, "", ""},
    {Style::Check, 7, "Show Drives and Folders", "Show Drives and Folders"},
    {Style::Button, 3, "Refresh", "Refresh"},
    {Style::Button, 2, "Prev Dir", "Previous Directory (Backspace)"},
}};

constexpr int kDrivesAndFoldersButton = 5;

// Design place in twips.
constexpr int kDesignLeft = 1560, kDesignTop = 1470, kDesignWidth = 4695, kDesignHeight = 5325;
constexpr int kToolbarHeight = 390;
constexpr int kListTop = 450, kListHeight = 4875;

const char* const kLargeKeys[] = {"LastDir", "File", "Drive", "Item", "Dir"};
const char* const kSmallKeys[] = {"Dir", "Drive", "File", "Item"};

}  // namespace

Form2::Form2(ItemOpener openItem, FirstListing firstListing)
    : Form(QStringLiteral("Form2")),
      Toolbar1(*this, QStringLiteral("Toolbar1")),
      ListView1(*this, QStringLiteral("ListView1")),
      Dir1(platform::CurrentFolder()),
      Drive1(platform::CurrentFolder()),
      openItem_(std::move(openItem)),
      firstListing_(firstListing) {
  SetCaption(QStringLiteral("Open"));
  SetBorderStyle(platform::BorderStyle::Sizable);
  SetMinButton(true);
  SetMaxButton(true);
  SetIcon(assets::BrowserIcon());
  Move(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);
  BuildToolbar();
  BuildList();
  Dir1.Change = [this] { Dir1_Change(); };
  Drive1.Change = [this] { Drive1_Change(); };
}

// A folder still being read is waited for before the window goes, so that
// its result never reaches a window that is gone.
Form2::~Form2() = default;

void Form2::BuildToolbar() {
  for (const ButtonDesign& design : kButtons) {
    platform::Toolbar::ButtonSpec spec;
    spec.style = design.style;
    spec.key = QString::fromLatin1(design.key);
    spec.toolTip = QString::fromLatin1(design.toolTip);
    if (design.glyph != 0) spec.icon = assets::BrowserToolbarImage(design.glyph);
    Toolbar1.AddButton(spec);
  }
  Toolbar1.SetButtonValue(kDrivesAndFoldersButton, 1);
  Toolbar1.AlignTop(kToolbarHeight);
  Toolbar1.ButtonClick = [this](int index) { Toolbar1_ButtonClick(index); };
}

void Form2::BuildList() {
  for (const char* key : kLargeKeys) ImageList2.Add(key, assets::BrowserLargeImage(key));
  for (const char* key : kSmallKeys) ImageList3.Add(key, assets::BrowserSmallImage(key));
  ListView1.Move(0, kListTop, kDesignWidth, kListHeight);
  ListView1.ItemClick = [this](const QString& text, const QString& key) {
    ListView1_ItemClick(text, key);
  };
  ListView1.DblClick = [this] { ListView1_DblClick(); };
  ListView1.KeyPress = [this](int& keyAscii) { ListView1_KeyPress(keyAscii); };
}

}  // namespace browser
