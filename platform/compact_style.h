#pragma once

#include <QProxyStyle>

namespace platform {

// Fusion with the slim lists and toolbars the window designs were drawn
// for: a list as narrow as "Normal" still shows its text, and a toolbar
// holds its buttons within its designed width. The arrow a bar shows when
// its buttons overflow is read from Fusion's pictures when first drawn.
class CompactStyle : public QProxyStyle {
 public:
  CompactStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl part, const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace platform
