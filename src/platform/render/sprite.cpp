/*
 * Fixes a sprite's size at construction, either as given with negatives raised to 0 or copied from
 * its texture, whose later size changes don't reach it.
 */
#include "platform/render/sprite.h"

#include <algorithm>

namespace hv {

Sprite::Sprite(std::string name, Texture* texture, float width, float height)
    : Object(std::move(name)),
      texture_(texture),
      width_(std::max(0.0f, width)),
      height_(std::max(0.0f, height)) {}

// A null texture gives a 0 × 0 sprite.
Sprite::Sprite(std::string name, Texture* texture)
    : Sprite(std::move(name), texture, texture ? static_cast<float>(texture->width()) : 0,
             texture ? static_cast<float>(texture->height()) : 0) {}

}  // namespace hv
