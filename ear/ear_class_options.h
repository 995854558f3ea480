#pragma once

#include <array>

#include "ear/ear_builder.h"
#include "ear/form_ear.h"

namespace ear {

// Each class's option button and the picture box beside it, which shows the
// img00 cell of the class's graphic code.
struct EarClassOption {
  platform::OptionButton Form_Ear::*option;
  platform::PictureBox Form_Ear::*picture;
  EarClass cls;
};

// In the order the options are tested: the first selected one wins, and the
// last class is taken when none is.
inline constexpr std::array<EarClassOption, 3> kEarClassOptions{{
    {&Form_Ear::Option_Ear1, &Form_Ear::pic2, EarClass::Warrior},
    {&Form_Ear::Option_Ear2, &Form_Ear::pic3, EarClass::Rogue},
    {&Form_Ear::Option_Ear3, &Form_Ear::pic1, EarClass::Sorcerer},
}};

}  // namespace ear
