#pragma once
// An icon of one picture file, read when it is first drawn rather than when
// it is made: a window built unseen (the browser at start-up) pays for no
// picture it has not shown. It draws, and answers for its sizes, as an icon
// made of the picture itself would.

#include <QIcon>
#include <QImage>
#include <QString>

namespace assets {

// The picture at the resource path, read by Qt's reader for its kind, named
// by its suffix. Left to guess, Qt first loads every image format plugin
// installed, and the libraries behind them, to ask whether it reads the file.
QImage ReadPicture(const QString& resourcePath);

// The embedded picture file at the resource path; its size is read from
// its header where that is a PNG's, else from the picture.
QIcon PictureIcon(const QString& resourcePath);

}  // namespace assets
