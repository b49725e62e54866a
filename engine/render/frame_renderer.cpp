#include "engine/render/frame_renderer.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/render/label_style.hpp"
#include "engine/render/palette.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_raster.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {
namespace {

// Rasterised pictures are only kept to refill evicted textures, so a modest
// budget does; textures are what every frame draws from.
constexpr std::size_t kPictureBudget = 16u << 20;
constexpr std::size_t kPictureTextureBudget = 96u << 20;
constexpr std::size_t kTextTextureBudget = 32u << 20;
// An unwrapped label may run past its box; it gets this many box widths of room.
constexpr int kOverflowWidths = 4;
constexpr int kMaxTextSide = 8192;
constexpr Color kBroken = Color::Magenta();

std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_FPoint ToLogical(Vec2 canvas) {
  return {canvas.x + FrameRenderer::kLogicalWidth / 2.0f,
          FrameRenderer::kLogicalHeight / 2.0f - canvas.y};
}

// How far one local unit reaches along each of the matrix's axes, in canvas units.
Vec2 AxisScale(const Affine& m) {
  return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

int PixelSpan(float units, float scale) {
  return std::max(1, static_cast<int>(std::lround(std::fabs(units) * scale)));
}

SDL_Rect ClipToLogical(const CanvasRect& clip) {
  const SDL_FPoint topLeft = ToLogical({clip.min.x, clip.max.y});
  const SDL_FPoint bottomRight = ToLogical({clip.max.x, clip.min.y});
  const int x0 = static_cast<int>(std::lround(topLeft.x));
  const int y0 = static_cast<int>(std::lround(topLeft.y));
  return {x0, y0, static_cast<int>(std::lround(bottomRight.x)) - x0,
          static_cast<int>(std::lround(bottomRight.y)) - y0};
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsDir,
                             int settleFrames)
    : renderer_(renderer),
      pictures_(std::make_unique<PictureCache>(assetsDir / "pictures", kPictureBudget,
                                               assetsDir / "resources")),
      text_(std::make_unique<TextRaster>()),
      pictureTextures_(std::make_unique<TextureCache>(renderer, kPictureTextureBudget)),
      textTextures_(std::make_unique<TextureCache>(renderer, kTextTextureBudget)),
      settler_(settleFrames) {
  const Palette palette = Palette::Load(assetsDir / "style" / "palette.json");
  background_ = palette.Get("wall", {0.957f, 0.827f, 0.659f, 1});
  letterbox_ = palette.Get("ink", {0.239f, 0.165f, 0.122f, 1});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

FrameRenderer::~FrameRenderer() = default;

std::size_t FrameRenderer::uploads() const {
  return pictureTextures_->uploads() + textTextures_->uploads();
}

void FrameRenderer::Draw(Engine& engine) {
  Draw(CollectDrawList(engine));
}

void FrameRenderer::Draw(const std::vector<DrawItem>& items) {
  Prepare(items);
  Submit();
}

bool FrameRenderer::Prepare(Engine& engine) {
  return Prepare(CollectDrawList(engine));
}

bool FrameRenderer::Prepare(const std::vector<DrawItem>& items) {
  settler_.NextFrame();
  pictureTextures_->BeginFrame();
  textTextures_->BeginFrame();
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  const Vec2 scale = OutputScale();
  prepared_.Begin(viewport, scale.x, scale.y, uploads());
  for (const DrawItem& item : items) {
    if (item.color.a <= 0) continue;
    SDL_Rect clip{};
    if (item.clip) {
      clip = ClipToLogical(*item.clip);
      if (clip.w <= 0 || clip.h <= 0) continue;
    }
    clip_ = item.clip ? &clip : nullptr;
    PlanOne(item);
  }
  clip_ = nullptr;
  prepared_.Finish(uploads());
  return !shownValid_ || !prepared_.SameAs(shown_);
}

void FrameRenderer::Submit() {
  Clear();
  for (const FramePlan::Batch& batch : prepared_.batches()) {
    SDL_RenderSetClipRect(renderer_, batch.clipped ? &batch.clip : nullptr);
    if (SDL_RenderGeometry(renderer_, batch.texture, prepared_.vertices(batch), batch.vertexCount,
                           QuadIndices(batch.vertexCount / 4), batch.vertexCount / 4 * 6) != 0) {
      spdlog::debug("render: geometry refused: {}", SDL_GetError());
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Two triangles a quad, sharing the diagonal from the top left corner, for
// `quads` quads of four corners in a row.
const int* FrameRenderer::QuadIndices(int quads) {
  for (int q = static_cast<int>(indices_.size() / 6); q < quads; ++q)
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(q * 4 + i);
  return indices_.data();
}

void FrameRenderer::MarkShown() {
  // Copied, not swapped: the prepared frame stays whole for a caller that
  // submits it again, and the copy reuses the room of the last one.
  shown_ = prepared_;
  shownValid_ = true;
}

// The bars around a letterboxed canvas take the ink colour, so the phone's
// screen reads as a screen in a window of any shape.
void FrameRenderer::Clear() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, Channel(letterbox_.r), Channel(letterbox_.g),
                         Channel(letterbox_.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, Channel(background_.r), Channel(background_.g),
                         Channel(background_.b), 255);
  const SDL_Rect canvas{0, 0, kLogicalWidth, kLogicalHeight};
  SDL_RenderFillRect(renderer_, &canvas);
}

void FrameRenderer::PlanOne(const DrawItem& item) {
  if (item.graphic == nullptr) {
    PlanImage(item, nullptr);
  } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
    PlanImage(item, image);
  } else if (const auto* label = dynamic_cast<const Text*>(item.graphic)) {
    PlanLabel(item, *label);
  }
}

void FrameRenderer::PlanImage(const DrawItem& item, const Image* image) {
  ImageShape shape;
  shape.rectMin = item.rectMin;
  shape.rectSize = item.rectSize;
  if (image) {
    shape.mode = ParseImageMode(image->type);
    shape.border = image->sliceBorder;
    shape.fill = image->fillAmount;
    shape.preserveAspect = image->preserveAspect;
  } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.source)) {
    shape.flipX = sprite->flipX;
  }
  const std::string& name = item.picture.name;
  if (name.empty()) {
    shape.preserveAspect = false;
    shape.mode = shape.mode == ImageMode::kFilled ? shape.mode : ImageMode::kSimple;
    PlanQuads(nullptr, item.matrix, LayOutImage(shape), item.color);
    return;
  }

  const bool needsOwnSize = shape.mode == ImageMode::kSliced || shape.preserveAspect;
  const auto intrinsic = needsOwnSize ? IntrinsicSize(name) : std::nullopt;
  if (needsOwnSize && !intrinsic) {
    ReportBroken(name);
    PlanQuads(nullptr, item.matrix, {{item.rectMin, item.rectSize}}, kBroken);
    return;
  }
  if (intrinsic)
    shape.picture = {static_cast<float>(intrinsic->width), static_cast<float>(intrinsic->height)};

  const std::vector<ImageQuad> quads = LayOutImage(shape);
  if (quads.empty()) return;
  // The texture covers what one whole copy of the picture spans on the output.
  const Vec2 px = AxisScale(item.matrix) * OutputScale();
  Vec2 span = item.rectSize;
  if (shape.mode == ImageMode::kSliced) span = shape.picture;
  if (shape.preserveAspect && shape.mode == ImageMode::kSimple) span = quads.front().size;
  SDL_Texture* texture = PictureTexture(name, PixelSpan(span.x, px.x), PixelSpan(span.y, px.y));
  if (texture == nullptr) {
    ReportBroken(name);
    PlanQuads(nullptr, item.matrix, {{item.rectMin, item.rectSize}}, kBroken);
    return;
  }
  PlanQuads(texture, item.matrix, quads, item.color);
}

void FrameRenderer::PlanLabel(const DrawItem& item, const Text& label) {
  if (label.text.empty()) return;
  const Vec2 px = AxisScale(item.matrix) * OutputScale();
  const int boxH = PixelSpan(item.rectSize.y, px.y);
  int boxW = PixelSpan(item.rectSize.x, px.x);
  const TextStyle style = LabelStyle(label, px.y);
  ImageQuad quad{item.rectMin, item.rectSize};
  if (!label.wrap) {
    // Unwrapped text overflows sideways from where its alignment holds it.
    const int wide = std::min(kMaxTextSide, boxW * kOverflowWidths);
    const float extra = item.rectSize.x * (static_cast<float>(wide) / boxW - 1);
    const float shift = style.align == HAlign::kLeft    ? 0.0f
                        : style.align == HAlign::kRight ? extra
                                                        : extra / 2;
    quad.min.x -= shift;
    quad.size.x += extra;
    boxW = wide;
  }
  const std::string key = LabelKey(label.text, style, boxW, boxH);
  // Scaled, a label keeps its layout: the stand-in of the same text fits its box.
  const std::string identity =
      fmt::format("{}:{}:{}", label.wrap ? 'w' : 'n', style.bold ? 'b' : 'r', label.text);
  SDL_Texture* texture = Settled(*textTextures_, identity, key, [&]() -> SDL_Texture* {
    const auto drawn = text_->Render(label.text, style, boxW, boxH);
    return drawn ? textTextures_->Insert(key, drawn->pixels) : nullptr;
  });
  if (texture == nullptr) return;
  PlanQuads(texture, item.matrix, {quad}, item.color);
}

void FrameRenderer::PlanQuads(SDL_Texture* texture, const Affine& m,
                              const std::vector<ImageQuad>& quads, Color color) {
  // The tint rides on the vertices, which modulate the texture in every back
  // end; the software renderer ignores a texture's own colour mod in geometry.
  const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  // Corners land on whole output pixels: the software rasteriser leaves a
  // hairline between pieces that share an edge at a fractional position.
  const Vec2 scale = OutputScale();
  auto at = [&m, scale](Vec2 local) {
    const SDL_FPoint p = ToLogical(m.Apply(local));
    return SDL_FPoint{std::round(p.x * scale.x) / scale.x, std::round(p.y * scale.y) / scale.y};
  };
  corners_.clear();
  for (const ImageQuad& q : quads) {
    const Vec2 lo = q.min, hi = q.min + q.size;
    // Corners in the texture's order: top left, top right, bottom right, bottom left.
    corners_.push_back({at({lo.x, hi.y}), tint, {q.u0, q.v0}});
    corners_.push_back({at({hi.x, hi.y}), tint, {q.u1, q.v0}});
    corners_.push_back({at({hi.x, lo.y}), tint, {q.u1, q.v1}});
    corners_.push_back({at({lo.x, lo.y}), tint, {q.u0, q.v1}});
  }
  prepared_.Add(texture, clip_, corners_.data(), static_cast<int>(quads.size()));
}

template <class Make>
SDL_Texture* FrameRenderer::Settled(TextureCache& cache, const std::string& identity,
                                    const std::string& key, Make make) {
  if (SDL_Texture* hit = cache.Find(key)) return hit;
  if (!settler_.Settled(key)) {
    if (const std::string* last = settler_.Last(identity)) {
      if (SDL_Texture* standIn = cache.Find(*last)) return standIn;
    }
  }
  SDL_Texture* made = make();
  if (made) settler_.Made(identity, key);
  return made;
}

SDL_Texture* FrameRenderer::PictureTexture(const std::string& name, int width, int height) {
  const std::string key = fmt::format("{}:{}x{}", name, width, height);
  return Settled(*pictureTextures_, name, key, [&]() -> SDL_Texture* {
    const auto pixels = pictures_->Get(name, width, height);
    return pixels ? pictureTextures_->Insert(key, *pixels) : nullptr;
  });
}

std::optional<PictureSize> FrameRenderer::IntrinsicSize(const std::string& name) {
  if (const auto it = intrinsic_.find(name); it != intrinsic_.end()) return it->second;
  return intrinsic_.emplace(name, pictures_->IntrinsicSize(name)).first->second;
}

void FrameRenderer::ReportBroken(const std::string& name) {
  if (reported_.insert(name).second)
    spdlog::warn("render: picture '{}' cannot be drawn; showing a magenta box", name);
}

Vec2 FrameRenderer::OutputScale() const {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  return {sx, sy};
}

}  // namespace zv
