#include "platform/compact_style.h"

#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace platform {
namespace {
constexpr int kComboArrowWidth = 14;
constexpr int kComboTextInset = 3;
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

}  // namespace platform
