#include "editor/web_site.h"

#include "platform/services.h"

#ifndef AUTHOR_WEB_ADDRESS
#error "AUTHOR_WEB_ADDRESS comes from the build setting AuthorWebAddress"
#endif

namespace editor {

QString AuthorWebAddress() { return QString::fromUtf8(AUTHOR_WEB_ADDRESS); }

void LaunchWebSite() {
  const int answer = platform::MsgBox(
      "Launch your web browser and connect to Quorvelin's site?", platform::kStyleYesNoDefaultNo);
  if (answer != platform::kYes) return;
  // The desktop's opener takes the address as one argument; no shell sees it.
  QString reason;
  if (!platform::OpenAddress(AuthorWebAddress(), &reason)) {
    platform::MsgBox("Error: Cannot launch the web browser for " + AuthorWebAddress() + "\r" +
                     reason);
  }
}

}  // namespace editor
