// Alignment of label text inside its dimensions.
#pragma once

namespace fw {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

}  // namespace fw
