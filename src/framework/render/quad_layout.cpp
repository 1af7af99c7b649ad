// Recognising rectangles among quads.
#include "framework/render/quad_layout.h"

#include <algorithm>

namespace fw {

namespace {

bool sameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

bool contains(const int* triangle, int index) {
  return triangle[0] == index || triangle[1] == index || triangle[2] == index;
}

}  // namespace

bool quadAround(const int* six, int vertexCount, int corners[4]) {
  for (int i = 0; i < 6; ++i) {
    if (six[i] < 0 || six[i] >= vertexCount) return false;
  }
  const int* first = six;
  const int* second = six + 3;
  if (first[0] == first[1] || first[1] == first[2] || first[0] == first[2]) return false;
  if (second[0] == second[1] || second[1] == second[2] || second[0] == second[2]) return false;
  int shared[2], sharedCount = 0, own = -1, other = -1;
  for (int k = 0; k < 3; ++k) {
    if (contains(second, first[k])) {
      if (sharedCount < 2) shared[sharedCount] = first[k];
      ++sharedCount;
    } else {
      own = first[k];
    }
    if (!contains(first, second[k])) other = second[k];
  }
  if (sharedCount != 2 || own < 0 || other < 0) return false;
  corners[0] = shared[0];
  corners[1] = own;
  corners[2] = shared[1];
  corners[3] = other;
  return true;
}

bool plainRectangleOrder(const SDL_Vertex* const v[4], bool textured, int order[4]) {
  float minX = v[0]->position.x, maxX = minX, minY = v[0]->position.y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    if (!sameColor(*v[i], *v[0])) return false;
    minX = std::min(minX, v[i]->position.x), maxX = std::max(maxX, v[i]->position.x);
    minY = std::min(minY, v[i]->position.y), maxY = std::max(maxY, v[i]->position.y);
  }
  if (minX == maxX || minY == maxY) return false;
  int seen = 0;
  for (int i = 0; i < 4; ++i) {
    bool left = v[i]->position.x == minX, right = v[i]->position.x == maxX;
    bool top = v[i]->position.y == minY, bottom = v[i]->position.y == maxY;
    if (!(left || right) || !(top || bottom)) return false;
    int slot = top ? (left ? 0 : 1) : (right ? 2 : 3);
    if (seen & (1 << slot)) return false;
    seen |= 1 << slot;
    order[slot] = i;
  }
  if (!textured) return true;
  // Flipped textures are fine; turned ones (u changing down a side) are not.
  const SDL_FPoint &tl = v[order[0]]->tex_coord, &tr = v[order[1]]->tex_coord, &br = v[order[2]]->tex_coord,
                   &bl = v[order[3]]->tex_coord;
  return tl.x == bl.x && tr.x == br.x && tl.y == tr.y && bl.y == br.y;
}

}  // namespace fw
