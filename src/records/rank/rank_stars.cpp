// The stars of a rank.
#include "records/rank/rank_stars.h"

namespace records {

std::array<const char*, 3> rankStarImages(int rank, const StarPictures& look) {
  switch (rank) {
    case 1:
      return {look.half, look.empty, look.empty};
    case 2:
      return {look.full, look.empty, look.empty};
    case 3:
      return {look.full, look.full, look.empty};
    case 4:
      return {look.full, look.full, look.full};
    default:
      return {look.empty, look.empty, look.empty};
  }
}

}  // namespace records
