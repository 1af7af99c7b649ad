// Nine-slice drawing.
#include "framework/widgets/nine_slice_sprite.h"

#include "framework/render/quad_geometry.h"
#include "framework/render/texture_cache.h"

namespace fw {

namespace {

// Three spans along one axis: the two fixed caps and the stretched middle. When the drawn
// length is shorter than both caps together, the caps shrink in proportion and the middle
// vanishes.
struct Spans {
  float edges[4];  // drawn positions, from the low end
};

Spans spans(float length, float lowCap, float highCap) {
  float caps = lowCap + highCap;
  if (caps > length && caps > 0) {
    float shrink = length / caps;
    lowCap *= shrink;
    highCap *= shrink;
  }
  return {{0, lowCap, length - highCap, length}};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
  return createWithTexture(TextureCache::getInstance()->addImage(file), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture* texture, const Rect& capInsets) {
  auto* sprite = new Scale9Sprite();
  if (!sprite->initWithTexture(texture, capInsets)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool Scale9Sprite::initWithTexture(Texture* texture, const Rect& capInsets) {
  if (!texture || !Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  texture_ = texture;
  capInsets_ = validInsets(capInsets);
  setContentSize(
      Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh())));
  return true;
}

Rect Scale9Sprite::validInsets(const Rect& capInsets) const {
  float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
  bool fits = capInsets.size.width > 0 && capInsets.size.height > 0 && capInsets.getMinX() >= 0 &&
              capInsets.getMinY() >= 0 && capInsets.getMaxX() <= w && capInsets.getMaxY() <= h;
  return fits ? capInsets : Rect(w / 3, h / 3, w / 3, h / 3);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
  if (texture_) capInsets_ = validInsets(capInsets);
}

void Scale9Sprite::setTexture(Texture* texture) {
  if (!texture) return;
  texture_ = texture;
  capInsets_ = validInsets(capInsets_);
}

void Scale9Sprite::draw(RenderTarget* target, const AffineTransform& nodeToWorld) {
  if (!texture_) return;
  Color4B color = vertexColorOf(*this);
  if (color.a == 0) return;
  float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
  const Size& size = getContentSize();
  // Image columns left to right and rows top to bottom; drawn rows bottom to top.
  const float imageX[4] = {0, capInsets_.getMinX(), capInsets_.getMaxX(), w};
  const float imageY[4] = {0, capInsets_.getMinY(), capInsets_.getMaxY(), h};
  Spans xs = spans(size.width, imageX[1], w - imageX[2]);
  Spans ys = spans(size.height, h - imageY[2], imageY[1]);  // bottom cap first
  QuadBatch batch;
  for (int row = 0; row < 3; ++row) {  // drawn from the bottom
    int imageRow = 2 - row;            // the image's bottom row is its last
    for (int col = 0; col < 3; ++col) {
      Rect local(xs.edges[col], ys.edges[row], xs.edges[col + 1] - xs.edges[col],
                 ys.edges[row + 1] - ys.edges[row]);
      if (local.size.width <= 0 || local.size.height <= 0) continue;
      Rect image(imageX[col], imageY[imageRow], imageX[col + 1] - imageX[col],
                 imageY[imageRow + 1] - imageY[imageRow]);
      batch.add(nodeToWorld, local, uvForImageRect(image, w, h), color);
    }
  }
  batch.submit(target, texture_.get());
}

void Scale9Sprite::describe(JsonValue& out) const {
  Node::describe(out);
  out.set("texture", texture_ ? texture_->getPath() : std::string());
}

}  // namespace fw
