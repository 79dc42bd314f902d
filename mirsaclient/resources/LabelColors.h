#pragma once
// The colours of the client's labels (ui/ColorLabel.h): red marks a mandatory box, black an
// optional one.

#include "ui/Types.h"

namespace mirsa {

inline constexpr ui::Color kMandatoryLabelColor = ui::Rgb(245, 0, 0);
inline constexpr ui::Color kOptionalLabelColor = ui::Rgb(0, 0, 0);

}  // namespace mirsa
