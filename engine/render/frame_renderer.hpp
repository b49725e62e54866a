#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/frame_plan.hpp"
#include "engine/render/image_quads.hpp"
#include "engine/render/size_settler.hpp"
#include "engine/render/svg_raster.hpp"

namespace zv {

class Engine;
class Image;
class PictureCache;
class Text;
class TextRaster;
class TextureAtlas;
class TextureCache;
struct CachedTexture;
struct DrawItem;

// Draws frames of the engine into an SDL renderer whose logical size is the
// 1080 × 1920 canvas, whatever the window or surface behind it. Pictures and
// labels are rasterised at the pixel size they land on and kept as textures,
// so a still frame costs only the drawing.
class FrameRenderer {
 public:
  static constexpr int kLogicalWidth = 1080;
  static constexpr int kLogicalHeight = 1920;

  // `settleFrames`: how many frames in a row a new size must hold before it is
  // rasterised (see SizeSettler); 1 draws every frame at its exact sizes, as
  // single frames such as screenshots need.
  FrameRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsDir,
                int settleFrames = 1);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Clears to the style's background and draws the engine's draw list; the
  // caller presents or reads back the result.
  void Draw(Engine& engine);
  void Draw(const std::vector<DrawItem>& items);

  // Drawing in two halves, for a caller that shows frames and skips the ones
  // already showing. Prepare works out the frame (rasterising and uploading
  // what it lacks, and counting it towards settled sizes) and tells whether it
  // differs from the one last marked shown; Submit draws what was prepared.
  bool Prepare(Engine& engine);
  bool Prepare(const std::vector<DrawItem>& items);
  void Submit();
  // The prepared frame is now the one on the screen.
  void MarkShown();
  // The screen no longer shows what it was last given (exposed, resized, reset).
  void ForgetShown() { shownValid_ = false; }

  // Textures made so far (pictures and labels): a repeated frame adds none.
  std::size_t uploads() const;

 private:
  void Clear();
  // The frame's first draw is an opaque picture over all of the canvas.
  bool CanvasCovered() const;
  const int* QuadIndices(int quads);
  void SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
  // Whether each quad just laid out maps its texels one to one onto output pixels.
  bool EveryTexelOnOnePixel(const CachedTexture& texture) const;
  void PlanOne(const DrawItem& item);
  void PlanImage(const DrawItem& item, const Image* image);
  void PlanLabel(const DrawItem& item, const Text& label);
  void PlanQuads(const CachedTexture* texture, const Affine& m, const std::vector<ImageQuad>& quads,
                 Color color);
  void PlanPieces(const CachedTexture* texture, const Affine& m,
                  const std::vector<ImageQuad>& quads, SDL_Color tint);
  // Whether every texel the piece samples lies in the texture's flat middle.
  static bool InFlatMiddle(const CachedTexture& texture, const ImageQuad& q);
  // A local point on the output, on a whole output pixel.
  SDL_FPoint Place(const Affine& m, Vec2 local) const;
  // Whether the whole texture lands upright on exactly width x height output pixels.
  bool LandsOneToOne(const Affine& m, const ImageQuad& q, int width, int height) const;
  const CachedTexture* PictureTexture(const std::string& name, int width, int height, bool trim);
  // The texture for `key`, or while its size is still moving the one last made
  // for `identity`; `make` rasterises and uploads it.
  template <class Make>
  const CachedTexture* Settled(TextureCache& cache, const std::string& identity,
                               const std::string& key, Make make);
  std::optional<PictureSize> IntrinsicSize(const std::string& name);
  void ReportBroken(const std::string& name);
  Vec2 OutputScale() const;

  SDL_Renderer* renderer_;
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<TextRaster> text_;
  // Before the caches, which give their places back to it when they go.
  std::unique_ptr<TextureAtlas> atlas_;
  std::unique_ptr<TextureCache> pictureTextures_;
  std::unique_ptr<TextureCache> textTextures_;
  SizeSettler settler_;
  std::map<std::string, std::optional<PictureSize>, std::less<>> intrinsic_;
  std::set<std::string, std::less<>> reported_;
  Color background_;
  Color letterbox_;
  FramePlan prepared_;
  FramePlan shown_;
  bool shownValid_ = false;
  // The clip of the item being planned, null for none.
  const SDL_Rect* clip_ = nullptr;
  std::vector<SDL_Vertex> corners_;
  std::vector<ImageQuad> flatPieces_, sampledPieces_;
  std::vector<int> indices_;
  Vec2 scale_{1, 1};  // the output's, for the frame being prepared
};

}  // namespace zv
