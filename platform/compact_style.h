#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace platform {

// Fusion with the slim lists and toolbars the window designs were drawn
// for: a list as narrow as "Normal" still shows its text, and a toolbar
// holds its buttons within its designed width. The arrow a bar shows when
// its buttons overflow is read from Fusion's pictures when first drawn, and
// the frame of a group box by Qt's PNG reader alone (Fusion's own reading
// loads every image format plugin installed first).
class CompactStyle : public QProxyStyle {
 public:
  CompactStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl part, const QWidget* widget) const override;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  mutable QPixmap groupBoxFrame_;  // read when first drawn
};

}  // namespace platform
