#pragma once

#include <QProxyStyle>

namespace platform {

// Fusion with the slim lists and toolbars the window designs were drawn
// for: a list as narrow as "Normal" still shows its text, and a toolbar
// holds its buttons within its designed width.
class CompactStyle : public QProxyStyle {
 public:
  CompactStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl part, const QWidget* widget) const override;
};

}  // namespace platform
