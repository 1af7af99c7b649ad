// Recognising rectangles among quads.
#include "framework/render/quad_layout.h"

#include <algorithm>
#include <cstring>

namespace fw {

namespace {

bool sameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
  return std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}

bool contains(const int* triangle, int index) {
  return triangle[0] == index || triangle[1] == index || triangle[2] == index;
}

// The layout every node's rectangles come in (corners b .. b + 3 around the quad, split
// b b+1 b+2, b+2 b+3 b): the answer quadAround gives for it, without the search.
bool consecutiveQuad(const int* six, int vertexCount, int corners[4]) {
  const int b = six[0];
  if (b < 0 || b >= vertexCount - 3) return false;
  if (six[1] != b + 1 || six[2] != b + 2 || six[3] != b + 2 || six[4] != b + 3 || six[5] != b) return false;
  for (int k = 0; k < 4; ++k) corners[k] = b + k;
  return true;
}

// Corners already top-left, top-right, bottom-right, bottom-left of an upright rectangle (as
// quads of unturned nodes arrive): the general search below would find the same order.
bool inRectangleOrder(const SDL_Vertex v[4]) {
  const SDL_FPoint &tl = v[0].position, &tr = v[1].position, &br = v[2].position, &bl = v[3].position;
  return tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tl.x < tr.x && tl.y < bl.y;
}

bool searchRectangleOrder(const SDL_Vertex v[4], int order[4]) {
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
  }
  if (minX == maxX || minY == maxY) return false;
  int seen = 0;
  for (int i = 0; i < 4; ++i) {
    bool left = v[i].position.x == minX, right = v[i].position.x == maxX;
    bool top = v[i].position.y == minY, bottom = v[i].position.y == maxY;
    if (!(left || right) || !(top || bottom)) return false;
    int slot = top ? (left ? 0 : 1) : (right ? 2 : 3);
    if (seen & (1 << slot)) return false;
    seen |= 1 << slot;
    order[slot] = i;
  }
  return true;
}

}  // namespace

bool quadAround(const int* six, int vertexCount, int corners[4]) {
  if (consecutiveQuad(six, vertexCount, corners)) return true;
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

bool plainRectangleOrder(const SDL_Vertex v[4], bool textured, int order[4]) {
  if (!sameColor(v[1], v[0]) || !sameColor(v[2], v[0]) || !sameColor(v[3], v[0])) return false;
  if (inRectangleOrder(v)) {
    for (int k = 0; k < 4; ++k) order[k] = k;
  } else if (!searchRectangleOrder(v, order)) {
    return false;
  }
  if (!textured) return true;
  // Flipped textures are fine; turned ones (u changing down a side) are not.
  const SDL_FPoint &tl = v[order[0]].tex_coord, &tr = v[order[1]].tex_coord, &br = v[order[2]].tex_coord,
                   &bl = v[order[3]].tex_coord;
  return tl.x == bl.x && tr.x == br.x && tl.y == tr.y && bl.y == br.y;
}

}  // namespace fw
