#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

#include "platform/compact_style.h"

namespace platform::testing {
namespace {

// The overflow arrow is read from Fusion's pictures only when drawn; drawn,
// it is Fusion's own, in every size, state and direction.
TEST(CompactStyle, OverflowArrowIsFusionsOwn) {
  CompactStyle compact;
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    QStyleOption option;
    option.direction = direction;
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QIcon ours = compact.standardIcon(which, &option);
      const QIcon theirs = fusion->standardIcon(which, &option);
      ASSERT_FALSE(ours.isNull());
      EXPECT_EQ(ours.availableSizes(), theirs.availableSizes());
      for (int size : {8, 16, 32}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
          EXPECT_EQ(ours.pixmap(size, mode).toImage(), theirs.pixmap(size, mode).toImage())
              << "size " << size << ", mode " << mode << ", direction " << direction;
        }
      }
    }
  }
  EXPECT_EQ(compact.standardIcon(QStyle::SP_DirIcon).availableSizes(),
            fusion->standardIcon(QStyle::SP_DirIcon).availableSizes())
      << "every other icon is Fusion's as it stands";
}

// The group box frame is drawn as Fusion draws it, pixel for pixel: below
// a title or a check box, near the top without either.
TEST(CompactStyle, GroupBoxFrameIsFusionsOwn) {
  CompactStyle compact;
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const char* title : {"Req", ""}) {
    for (bool checkable : {false, true}) {
      for (QSize size : {QSize(41, 91), QSize(200, 60), QSize(12, 12)}) {
        QImage drawn[2];
        int i = 0;
        for (QStyle* style : {static_cast<QStyle*>(&compact), fusion.get()}) {
          QGroupBox box(QString::fromLatin1(title));
          box.setCheckable(checkable);
          box.setStyle(style);
          box.resize(size);
          drawn[i++] = box.grab().toImage();
        }
        EXPECT_EQ(drawn[0], drawn[1]) << "title '" << title << "', check box " << checkable
                                      << ", " << size.width() << " x " << size.height();
      }
    }
  }
}

TEST(CompactStyle, ToolbarThatOverflowsShowsTheArrow) {
  CompactStyle compact;
  QWidget window;
  window.setStyle(&compact);
  auto* bar = new QToolBar(&window);
  bar->setStyle(&compact);
  for (int i = 0; i < 12; ++i) bar->addAction(QStringLiteral("Button %1").arg(i));
  bar->setGeometry(0, 0, 60, 24);
  window.resize(60, 24);
  window.show();
  QApplication::processEvents();
  auto* arrow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->isVisible());
  EXPECT_FALSE(arrow->icon().pixmap(16).isNull());
}

}  // namespace
}  // namespace platform::testing
