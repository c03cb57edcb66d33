#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteSlice.h"

namespace sniper::engine::ui {

enum class ImageType : std::uint8_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
const char* ToString(ImageType type);

// A sprite by name, tinted by the graphic colour; Filled images show a fraction of it, Sliced ones
// keep the border of a sprite the tree knows a slice of (others draw it whole).
class Image : public ComponentOf<Image, MaskableGraphic> {
 public:
  const char* TypeName() const override { return "Image"; }

  const std::string& GetSprite() const { return m_Sprite; }
  void SetSprite(std::string spriteName) { m_Sprite = std::move(spriteName); SetVerticesDirty(); }
  ImageType GetType() const { return m_Type; }
  void SetType(ImageType type) { m_Type = type; SetVerticesDirty(); }
  float GetFillAmount() const { return m_FillAmount; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);
  bool GetPreserveAspect() const { return m_PreserveAspect; }
  void SetPreserveAspect(bool on) { m_PreserveAspect = on; }
  // The rectangle takes the sprite's pixel size; an unknown sprite logs one error and changes nothing.
  void SetNativeSize();

 protected:
  void OnPopulateMesh(UiMesh& mesh) override;

 private:
  void PopulateSliced(UiMesh& mesh, const SpriteSlice& slice);

  std::string m_Sprite;
  ImageType m_Type = ImageType::Simple;
  float m_FillAmount = 1.0f;
  bool m_PreserveAspect = false;
};

// A texture by name, drawn over the rectangle with a uv window.
class RawImage : public ComponentOf<RawImage, MaskableGraphic> {
 public:
  const char* TypeName() const override { return "RawImage"; }
  const std::string& GetTexture() const { return m_Texture; }
  void SetTexture(std::string textureName) { m_Texture = std::move(textureName); SetVerticesDirty(); }
  UiRect GetUvRect() const { return m_UvRect; }
  void SetUvRect(UiRect uv) { m_UvRect = uv; SetVerticesDirty(); }

 private:
  std::string m_Texture;
  UiRect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace sniper::engine::ui
