#include "editor/browser_link.h"

#include <QObject>

#include "browser/form2.h"
#include "editor/form1.h"
#include "platform/form.h"

// The editor's side of the browser window: created unseen at the editor's
// first resize, hidden while the editor is minimised, shown by Open and
// unloaded before the program ends. The unseen browser reads its folder in
// the background, so that a large folder does not hold up the editor's
// first showing; shown before that, it shows its listing all the same.
namespace editor {

namespace {

// Holds the browser for one editor window. It lives as a child of the
// editor's window, so the browser goes when the editor goes, and runs no
// handler then.
class BrowserLink : public QObject {
  Q_OBJECT

 public:
  explicit BrowserLink(Form1& editor)
      : QObject(editor.Window()),
        browser([&editor] {
          return std::make_unique<browser::Form2>(
              [&editor](const QString& path) { editor.OpenItemFile(path); },
              browser::Form2::FirstListing::InBackground);
        }) {
  }

  platform::FormHandle<browser::Form2> browser;
};

BrowserLink* FindLink(Form1& editor) {
  return editor.Window()->findChild<BrowserLink*>(QString(), Qt::FindDirectChildrenOnly);
}

BrowserLink& LinkOf(Form1& editor) {
  BrowserLink* link = FindLink(editor);
  return link ? *link : *new BrowserLink(editor);
}

}  // namespace

browser::Form2* LoadedBrowser(Form1& editor) {
  BrowserLink* link = FindLink(editor);
  return link && link->browser.IsLoaded() ? &*link->browser : nullptr;
}

void Form1::Resize() {
  auto& browser = LinkOf(*this).browser;
  if (State() == platform::WindowState::Normal && BrowserHiddenByMinimise == 1) browser->Show();
  BrowserHiddenByMinimise = 0;
  // Asking loads the browser unseen the first time, and after it was closed.
  const bool visible = browser->Visible();
  if (State() == platform::WindowState::Minimized && visible) {
    BrowserHiddenByMinimise = 1;
    browser->Hide();
  }
}

void Form1::ShowBrowser() {
  auto& browser = LinkOf(*this).browser;
  browser->Show();
  if (browser->State() == platform::WindowState::Minimized) {
    browser->SetWindowState(platform::WindowState::Normal);
  }
}

void Form1::UnloadBrowser() { LinkOf(*this).browser.Unload(); }

}  // namespace editor

#include "browser_link.moc"
