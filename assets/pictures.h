#pragma once
// The pictures of the program, all drawn by assets/draw and embedded as
// resources. QIcon and QPixmap need a running QGuiApplication. The icons of
// one picture each read it when first drawn (assets/picture_icon.h).

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace assets {

// "img00", "img32", "img38", "img4B", "img64", "img8C" (8-bit, palettized,
// black background); a null image for any other name.
QImage PictureStrip(const QString& name);

QIcon EditorIcon();       // horned skull, 16x16 and 32x32
QImage EditorIcon32();    // the 32x32 picture alone (About box)
QIcon ReferenceIcon();    // the Prefix and Suffix windows' skull, 16 and 32
QIcon BrowserIcon();      // horned skull, 16x16

// "QUORVELIN'S ITEM EDITOR 2", 478x28 in 256 colours.
QImage TitleBanner();

// 1 door, 2 ear, 3 book with question mark, 4 open folder, 5 question mark,
// 6 floppy disk, 7 globe, 8 two green arrows in a circle; null otherwise.
QIcon EditorToolbarImage(int index);

// 1 large icons, 2 folder up, 3 circling arrows, 4 small icons, 5 list,
// 6 details, 7 drive with folder; null otherwise.
QIcon BrowserToolbarImage(int index);

// 32x32 by key: "LastDir", "File", "Drive", "Item", "Dir"; null otherwise.
QIcon BrowserLargeImage(const QString& key);

// 16x16 by key: "Dir", "Drive", "File", "Item"; null otherwise.
QIcon BrowserSmallImage(const QString& key);

// The bytes of an embedded picture file such as "img00.bmp"; empty when
// there is none.
QByteArray PictureFile(const QString& fileName);

}  // namespace assets
