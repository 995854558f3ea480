#pragma once
// Names of the picture files under assets/pictures/, shared by the program
// that draws them and the library that embeds them.

#include <QString>
#include <array>

namespace assets::files {

inline constexpr int kEditorToolbarImages = 8;
inline constexpr int kBrowserToolbarImages = 7;
inline constexpr std::array<const char*, 5> kBrowserLargeKeys{"LastDir", "File", "Drive", "Item", "Dir"};
inline constexpr std::array<const char*, 4> kBrowserSmallKeys{"Dir", "Drive", "File", "Item"};

inline QString Strip(const QString& name) { return name + ".bmp"; }
inline QString Banner() { return "banner.bmp"; }
inline QString EditorIcon(int size) { return QString("editor_icon_%1.png").arg(size); }
inline QString ReferenceIcon(int size) { return QString("reference_icon_%1.png").arg(size); }
inline QString BrowserIcon() { return "browser_icon_16.png"; }
inline QString EditorToolbar(int index) { return QString("editor_tool_%1.png").arg(index); }
inline QString BrowserToolbar(int index) { return QString("browser_tool_%1.png").arg(index); }
inline QString BrowserLarge(const QString& key) { return "browser_large_" + key + ".png"; }
inline QString BrowserSmall(const QString& key) { return "browser_small_" + key + ".png"; }

}  // namespace assets::files
