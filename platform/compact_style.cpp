#include "platform/compact_style.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <algorithm>
#include <qdrawutil.h>

namespace platform {
namespace {
constexpr int kComboArrowWidth = 14;
constexpr int kComboTextInset = 3;

// Fusion's group box frame: its picture, the border that picture keeps
// unstretched, and the gap over the frame's top edge.
constexpr const char* kGroupBoxFramePicture =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr QMargins kGroupBoxFrameBorder(6, 6, 6, 6);
constexpr int kGroupBoxTopMargin = 3;

// Qt asks for the overflow arrow whenever it builds a toolbar or a menu
// bar, and decoding its pictures costs about as much as building the bar;
// the designed windows never overflow, so it is read when first drawn.
class IconOnFirstUse : public QIconEngine {
 public:
  IconOnFirstUse(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
      : style_(style), which_(which) {
    option_.direction = direction;  // the arrow points the other way right to left
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

 private:
  const QIcon& Icon() {
    if (!read_ && style_) icon_ = style_->standardIcon(which_, &option_);
    read_ = true;
    return icon_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  QStyleOption option_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

CompactStyle::CompactStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int CompactStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
  switch (metric) {
    case PM_ToolBarItemSpacing:
    case PM_ToolBarItemMargin:
    case PM_ToolBarFrameWidth:
      return 0;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QRect CompactStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl part, const QWidget* widget) const {
  if (control == CC_ComboBox) {
    const QRect r = option->rect;
    if (part == SC_ComboBoxArrow)
      return {r.right() - kComboArrowWidth + 1, r.top(), kComboArrowWidth, r.height()};
    if (part == SC_ComboBoxEditField)
      return {r.left() + kComboTextInset, r.top() + 2,
              r.width() - kComboArrowWidth - kComboTextInset - 1, r.height() - 4};
  }
  return QProxyStyle::subControlRect(control, option, part, widget);
}

void CompactStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Drawn as Fusion draws it: the frame starts below the title, or a little
  // below the top when there is neither title nor check box.
  if (groupBoxFrame_.isNull()) {
    QImageReader reader(QString::fromLatin1(kGroupBoxFramePicture), "png");
    reader.setAutoDetectImageFormat(false);
    groupBoxFrame_ = QPixmap::fromImage(reader.read());
  }
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  const int top = box && !box->isCheckable() && box->title().isEmpty()
                      ? kGroupBoxTopMargin
                      : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                 option->fontMetrics.height()) +
                            kGroupBoxTopMargin;
  qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), kGroupBoxFrameBorder,
                    groupBoxFrame_);
}

QIcon CompactStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
    return QIcon(new IconOnFirstUse(
        baseStyle(), icon, option ? option->direction : QGuiApplication::layoutDirection()));
  return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace platform
