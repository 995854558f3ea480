#pragma once

#include <span>
#include <string_view>

namespace editor {

// Where a control of the editor window stands, in twips within the client
// area. Heights: text boxes 285, lists 315, as the window was designed.
struct ControlPlace {
  std::string_view control;
  int left;
  int top;
  int width;
  int height;
};

// A caption label of the editor window; labels stand a little lower than
// the boxes of their row.
struct LabelDesign {
  std::string_view name;
  std::string_view caption;
  int left;
  int top;
  int width;
  int height;
  bool centred = false;
};

std::span<const ControlPlace> Form1ControlPlaces();
std::span<const LabelDesign> Form1Labels();

// The controls that lead the tab order, in order; the rest follow in the
// order of their places.
std::span<const std::string_view> Form1TabOrderHead();

}  // namespace editor
