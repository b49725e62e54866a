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
#include "engine/render/texture_atlas.hpp"
#include "engine/render/texture_cache.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {
namespace {

// Rasterised pictures would only refill evicted textures, and each one kept
// is a second copy of a texture the renderer already holds: none is kept but
// the last one made.
constexpr std::size_t kPictureBudget = 0;
constexpr std::size_t kPictureTextureBudget = 96u << 20;
constexpr std::size_t kTextTextureBudget = 32u << 20;
// An unwrapped label may run past its box; it gets this many box widths of room.
constexpr int kOverflowWidths = 4;
constexpr int kMaxTextSide = 8192;
constexpr Color kBroken = Color::Magenta();
constexpr float kFlatFillMinPixels = 256.0f * 256.0f;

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

// A GL driver pays for every draw; the software renderer, which draws the
// screenshots and the tests' frames, pays by the pixel and keeps the pixels it
// has always drawn.
bool UsesAtlas(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsDir,
                             int settleFrames)
    : renderer_(renderer),
      pictures_(std::make_unique<PictureCache>(PictureRoots(assetsDir), kPictureBudget,
                                               assetsDir / "resources")),
      text_(std::make_unique<TextRaster>()),
      atlas_(UsesAtlas(renderer) ? std::make_unique<TextureAtlas>(renderer) : nullptr),
      pictureTextures_(
          std::make_unique<TextureCache>(renderer, kPictureTextureBudget, atlas_.get())),
      textTextures_(std::make_unique<TextureCache>(renderer, kTextTextureBudget, atlas_.get())),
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
  scale_ = OutputScale();
  prepared_.Begin(viewport, scale_.x, scale_.y, uploads());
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
  // A GL driver fills every pixel of every quad; the software renderer keeps
  // the pixels it has always drawn.
  if (atlas_) prepared_.CutHidden();
  prepared_.Finish(uploads());
  return !shownValid_ || !prepared_.SameAs(shown_);
}

void FrameRenderer::Submit() {
  Clear();
  for (const FramePlan::Batch& batch : prepared_.batches()) {
    SDL_RenderSetClipRect(renderer_, batch.clipped ? &batch.clip : nullptr);
    if (batch.texture) {
      SDL_SetTextureBlendMode(batch.texture,
                              batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SetScaleMode(batch.texture, batch.nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    if (SDL_RenderGeometry(renderer_, batch.texture, prepared_.vertices(batch), batch.vertexCount,
                           QuadIndices(batch.vertexCount / 4), batch.vertexCount / 4 * 6) != 0) {
      spdlog::debug("render: geometry refused: {}", SDL_GetError());
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// A texture's blend mode goes with each draw queued, but its scale mode is read
// when the queue runs: the draws queued so far go first, with the mode they
// were queued for. Modes rarely change once a frame has been drawn.
void FrameRenderer::SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode) return;
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, mode);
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
// screen reads as a screen in a window of any shape. Each pass over the whole
// output costs as much as a full-screen picture, so none is made twice: the
// background only where bars are, and not at all under an opaque picture that
// covers the canvas.
void FrameRenderer::Clear() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const SDL_Rect& v = prepared_.viewport();
  const bool bars = std::lround((v.x + v.w) * scale_.x) < outW || v.x > 0 ||
                    std::lround((v.y + v.h) * scale_.y) < outH || v.y > 0;
  const bool covered = CanvasCovered();
  if (bars) {
    SDL_SetRenderDrawColor(renderer_, Channel(letterbox_.r), Channel(letterbox_.g),
                           Channel(letterbox_.b), 255);
    SDL_RenderClear(renderer_);
  }
  if (covered) return;
  SDL_SetRenderDrawColor(renderer_, Channel(background_.r), Channel(background_.g),
                         Channel(background_.b), 255);
  if (!bars) {
    SDL_RenderClear(renderer_);
    return;
  }
  // Opaque: the same pixels as blending it, without reading what is under it.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_Rect canvas{0, 0, kLogicalWidth, kLogicalHeight};
  SDL_RenderFillRect(renderer_, &canvas);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool FrameRenderer::CanvasCovered() const {
  if (prepared_.batches().empty()) return false;
  const FramePlan::Batch& first = prepared_.batches().front();
  if (first.blend || first.clipped || first.texture == nullptr) return false;
  // Any one quad of it, upright and over the whole canvas.
  const SDL_Vertex* q = prepared_.vertices(first);
  for (int i = 0; i + 4 <= first.vertexCount; i += 4, q += 4) {
    const SDL_FPoint tl = q[0].position, tr = q[1].position, br = q[2].position, bl = q[3].position;
    if (tl.y == tr.y && tr.x == br.x && br.y == bl.y && bl.x == tl.x && tl.x <= 0 && tl.y <= 0 &&
        br.x >= kLogicalWidth && br.y >= kLogicalHeight)
      return true;
  }
  return false;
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
  const int width = PixelSpan(span.x, px.x), height = PixelSpan(span.y, px.y);
  const bool trim = shape.mode == ImageMode::kSimple && !shape.flipX && quads.size() == 1 &&
                    LandsOneToOne(item.matrix, quads.front(), width, height);
  const CachedTexture* texture = PictureTexture(name, width, height, trim);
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
  const int fitW = PixelSpan(item.rectSize.x, px.x);
  int boxW = fitW;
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
  // An unwrapped label's drawing box follows from its own, which is what it fits.
  const std::string key = LabelKey(label.text, style, fitW, boxH);
  // Scaled, a label keeps its layout: the stand-in of the same text fits its box.
  const std::string identity =
      fmt::format("{}:{}:{}", label.wrap ? 'w' : 'n', style.bold ? 'b' : 'r', label.text);
  // Most of a label's box is bare: drawn at its own size it keeps only its ink.
  const bool trim = LandsOneToOne(item.matrix, quad, boxW, boxH);
  const std::string textureKey = trim ? key + ":t" : key;
  const CachedTexture* texture =
      Settled(*textTextures_, identity, textureKey, [&]() -> const CachedTexture* {
        TextStyle drawing = style;
        if (drawing.best_fit && !label.wrap) {
          // The size fits the label's own box; the wider one only lets a line that is
          // too long even at the smallest size run over its edges rather than be cut.
          const auto fit = text_->Measure(label.text, style, fitW, boxH);
          if (!fit) return nullptr;
          drawing.best_fit = false;
          drawing.size = fit->font_size;
        }
        const auto drawn = text_->Render(label.text, drawing, boxW, boxH);
        return drawn ? textTextures_->Insert(textureKey, drawn->pixels, trim) : nullptr;
      });
  if (texture == nullptr) return;
  PlanQuads(texture, item.matrix, {quad}, item.color);
}

SDL_FPoint FrameRenderer::Place(const Affine& m, Vec2 local) const {
  // Corners land on whole output pixels: the software rasteriser leaves a
  // hairline between pieces that share an edge at a fractional position.
  const SDL_FPoint p = ToLogical(m.Apply(local));
  return {std::round(p.x * scale_.x) / scale_.x, std::round(p.y * scale_.y) / scale_.y};
}

bool FrameRenderer::LandsOneToOne(const Affine& m, const ImageQuad& q, int width,
                                  int height) const {
  if (q.u0 != 0 || q.v0 != 0 || q.u1 != 1 || q.v1 != 1) return false;
  const SDL_FPoint tl = Place(m, {q.min.x, q.min.y + q.size.y});
  const SDL_FPoint tr = Place(m, q.min + q.size);
  const SDL_FPoint bl = Place(m, q.min);
  return tl.y == tr.y && tl.x == bl.x && std::lround((tr.x - tl.x) * scale_.x) == width &&
         std::lround((bl.y - tl.y) * scale_.y) == height;
}

void FrameRenderer::PlanQuads(const CachedTexture* texture, const Affine& m,
                              const std::vector<ImageQuad>& quads, Color color) {
  // The tint rides on the vertices, which modulate the texture in every back
  // end; the software renderer ignores a texture's own colour mod in geometry.
  const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  if (texture && white && !texture->trimmed() && texture->flatX1 > texture->flatX0) {
    // A panel's or button's middle is mostly one colour stretched over a large
    // area: filled, it costs a fraction of sampling and blending the texture.
    // A small piece is left to its texture: it would cost a draw of its own
    // for little saved fill.
    flatPieces_.clear();
    sampledPieces_.clear();
    const Vec2 px = AxisScale(m) * OutputScale();
    for (const ImageQuad& q : quads) {
      const float area = std::fabs(q.size.x * px.x * q.size.y * px.y);
      const bool flat = area >= kFlatFillMinPixels && InFlatMiddle(*texture, q);
      (flat ? flatPieces_ : sampledPieces_).push_back(q);
    }
    if (!flatPieces_.empty()) {
      const std::uint32_t c = texture->flat;
      PlanPieces(nullptr, m, flatPieces_,
                 {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                  static_cast<std::uint8_t>(c), 255});
      PlanPieces(texture, m, sampledPieces_, tint);
      return;
    }
  }
  PlanPieces(texture, m, quads, tint);
}

// Linear filtering reads one texel past each side of what a piece spans.
bool FrameRenderer::InFlatMiddle(const CachedTexture& texture, const ImageQuad& q) {
  const auto inside = [](float a, float b, int size, int lo, int hi) {
    const float s = static_cast<float>(size);
    return std::floor(std::min(a, b) * s) - 1 >= static_cast<float>(lo) &&
           std::ceil(std::max(a, b) * s) + 1 <= static_cast<float>(hi);
  };
  return inside(q.u0, q.u1, texture.width, texture.flatX0, texture.flatX1) &&
         inside(q.v0, q.v1, texture.height, texture.flatY0, texture.flatY1);
}

void FrameRenderer::PlanPieces(const CachedTexture* texture, const Affine& m,
                               const std::vector<ImageQuad>& quads, SDL_Color tint) {
  if (quads.empty()) return;
  corners_.clear();
  for (const ImageQuad& q : quads) {
    const Vec2 lo = q.min, hi = q.min + q.size;
    // Corners in the texture's order: top left, top right, bottom right, bottom left.
    corners_.push_back({Place(m, {lo.x, hi.y}), tint, {q.u0, q.v0}});
    corners_.push_back({Place(m, {hi.x, hi.y}), tint, {q.u1, q.v0}});
    corners_.push_back({Place(m, {hi.x, lo.y}), tint, {q.u1, q.v1}});
    corners_.push_back({Place(m, {lo.x, lo.y}), tint, {q.u0, q.v1}});
  }
  if (texture && texture->trimmed()) {
    // Only a single whole quad is ever trimmed: it shrinks to the part kept.
    if (texture->keptW == 0) return;
    const SDL_FPoint tl = corners_[0].position, tr = corners_[1].position,
                     bl = corners_[3].position;
    const auto at = [&](int x, int y) {
      const float fx = static_cast<float>(x) / static_cast<float>(texture->width);
      const float fy = static_cast<float>(y) / static_cast<float>(texture->height);
      return SDL_FPoint{tl.x + (tr.x - tl.x) * fx + (bl.x - tl.x) * fy,
                        tl.y + (tr.y - tl.y) * fx + (bl.y - tl.y) * fy};
    };
    const int x0 = texture->keptX, y0 = texture->keptY;
    const int x1 = x0 + texture->keptW, y1 = y0 + texture->keptH;
    corners_[0].position = at(x0, y0);
    corners_[1].position = at(x1, y0);
    corners_[2].position = at(x1, y1);
    corners_[3].position = at(x0, y1);
  }
  // On an atlas page pieces keep to one filter, so that a run of them is one
  // draw; sampled at texel centres, filtering gives what nearest would.
  const bool nearest = texture && texture->page < 0 && EveryTexelOnOnePixel(*texture);
  if (texture && texture->page >= 0) {
    // From the piece's own texture to its place on the atlas page.
    const float side = static_cast<float>(texture->pageSide);
    const float w = static_cast<float>(std::max(1, texture->keptW));
    const float h = static_cast<float>(std::max(1, texture->keptH));
    for (SDL_Vertex& v : corners_) {
      v.tex_coord.x = (static_cast<float>(texture->atlasX) + v.tex_coord.x * w) / side;
      v.tex_coord.y = (static_cast<float>(texture->atlasY) + v.tex_coord.y * h) / side;
    }
  }
  FramePlan::Batch state;
  state.texture = texture ? texture->handle : nullptr;
  // An opaque texture, or a plain colour, at full alpha covers what is under it
  // whatever the blending, and not reading what is under it is cheaper.
  state.blend = tint.a != 255 || (texture && !texture->opaque);
  state.nearest = nearest;
  state.clipped = clip_ != nullptr;
  if (clip_) state.clip = *clip_;
  prepared_.Add(state, corners_.data(), static_cast<int>(quads.size()));
}

bool FrameRenderer::EveryTexelOnOnePixel(const CachedTexture& texture) const {
  const float texW = static_cast<float>(std::max(1, texture.keptW));
  const float texH = static_cast<float>(std::max(1, texture.keptH));
  // Corners sit on whole output pixels, so spans in pixels are whole numbers
  // but for float error.
  const auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  for (std::size_t i = 0; i + 4 <= corners_.size(); i += 4) {
    const SDL_Vertex *tl = &corners_[i], *tr = tl + 1, *br = tl + 2, *bl = tl + 3;
    if (tl->position.y != tr->position.y || tr->position.x != br->position.x ||
        br->position.y != bl->position.y || bl->position.x != tl->position.x)
      return false;
    // Mirrored either way, texel centres still fall on pixel centres.
    const float spanX = std::fabs(tr->position.x - tl->position.x) * scale_.x;
    const float spanY = std::fabs(bl->position.y - tl->position.y) * scale_.y;
    if (!same(spanX, std::fabs(tr->tex_coord.x - tl->tex_coord.x) * texW) ||
        !same(spanY, std::fabs(bl->tex_coord.y - tl->tex_coord.y) * texH))
      return false;
  }
  return true;
}

template <class Make>
const CachedTexture* FrameRenderer::Settled(TextureCache& cache, const std::string& identity,
                                            const std::string& key, Make make) {
  if (const CachedTexture* hit = cache.Find(key)) return hit;
  if (!settler_.Settled(key)) {
    if (const std::string* last = settler_.Last(identity)) {
      if (const CachedTexture* standIn = cache.Find(*last)) return standIn;
    }
  }
  const CachedTexture* made = make();
  if (made) settler_.Made(identity, key);
  return made;
}

const CachedTexture* FrameRenderer::PictureTexture(const std::string& name, int width, int height,
                                                   bool trim) {
  const std::string key = fmt::format("{}:{}x{}{}", name, width, height, trim ? ":t" : "");
  return Settled(*pictureTextures_, name, key, [&]() -> const CachedTexture* {
    const auto pixels = pictures_->Get(name, width, height);
    return pixels ? pictureTextures_->Insert(key, *pixels, trim) : nullptr;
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
