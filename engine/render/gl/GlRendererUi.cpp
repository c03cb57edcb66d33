/*
 * Turns a widget tree into triangles and draws them in canvas order. RenderWidgets sets the OpenGL
 * state, gathers the canvases that sort on their own and hands each one to DrawSubtree, which
 * walks it parent before child and brackets masked children with a stencil mark and its undo.
 * DrawGraphic only queues vertices in uiVertices, with the state they need in uiBatch. FlushUi
 * issues the draw, so it has to run whenever that state changes and once more at the end.
 * Positions have y pointing up.
 */
#include <algorithm>
#include <functional>
#include <cmath>
#include <string_view>

#include "engine/render/gl/GlRendererImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::gl {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A disabled canvas counts as no canvas at all: it starts no batch, and its widgets draw with the
// canvas around them.
const ui::Canvas* EnabledCanvas(const ui::Widget& widget) {
  const ui::Canvas* canvas = widget.GetComponent<ui::Canvas>();
  return canvas != nullptr && canvas->IsEnabled() ? canvas : nullptr;
}

const ui::Mask* LiveMask(const ui::Widget& widget) {
  const ui::Mask* mask = widget.GetComponent<ui::Mask>();
  return mask != nullptr && mask->IsActiveAndEnabled() ? mask : nullptr;
}

// Masks at and above the widget, up to the canvas the batch draws for.
int MaskDepth(const ui::Widget& widget, const ui::Widget& batchRoot) {
  int depth = 0;
  for (const ui::Widget* w = &widget; w != nullptr; w = w->Parent()) {
    if (LiveMask(*w) != nullptr) {
      ++depth;
    }
    // Tested after counting, so a mask on the batch root itself counts but those further up do
    // not. With masks on the root and on the widget the result is 2.
    if (w == &batchRoot) {
      break;
    }
  }
  return depth;
}

// What ApplyUiMaterial sets from a material (the name plays no part).
bool SameStencilState(const ui::UiMaterial& a, const ui::UiMaterial& b) {
  if (a.stencil != b.stencil || a.colorWrite != b.colorWrite) {
    return false;
  }
  // With the stencil off on both sides the remaining fields may differ, because ApplyUiMaterial
  // ignores them then.
  return !a.stencil || (a.stencilRef == b.stencilRef && a.stencilOp == b.stencilOp && a.stencilCompare == b.stencilCompare &&
                        a.readMask == b.readMask && a.writeMask == b.writeMask);
}

GLenum ToGl(ui::StencilCompare compare) {
  switch (compare) {
    case ui::StencilCompare::Always: return GL_ALWAYS;
    case ui::StencilCompare::Equal: return GL_EQUAL;
    case ui::StencilCompare::NotEqual: return GL_NOTEQUAL;
  }
  return GL_ALWAYS;
}

GLenum ToGl(ui::StencilOp op) {
  switch (op) {
    case ui::StencilOp::Keep: return GL_KEEP;
    case ui::StencilOp::Replace: return GL_REPLACE;
    case ui::StencilOp::Zero: return GL_ZERO;
  }
  return GL_KEEP;
}

// The vertex layout is eight floats: position 0-1, colour 2-5, texture coordinates 6-7. The alpha
// scan in DrawGraphic and the vertex count in FlushUi rely on it, as must the attributes of
// uiBuffer.
void PushVertex(std::vector<float>& out, glm::vec2 p, glm::vec4 c, glm::vec2 uv) {
  out.insert(out.end(), {p.x, p.y, c.r, c.g, c.b, c.a, uv.x, uv.y});
}

// Two triangles sharing the lo-hi diagonal, six vertices in all, since the UI draws without an
// index buffer.
void PushQuad(std::vector<float>& out, glm::vec2 lo, glm::vec2 hi, glm::vec4 c, glm::vec2 uvLo, glm::vec2 uvHi) {
  PushVertex(out, {lo.x, lo.y}, c, {uvLo.x, uvLo.y});
  PushVertex(out, {lo.x, hi.y}, c, {uvLo.x, uvHi.y});
  PushVertex(out, {hi.x, hi.y}, c, {uvHi.x, uvHi.y});
  PushVertex(out, {hi.x, hi.y}, c, {uvHi.x, uvHi.y});
  PushVertex(out, {hi.x, lo.y}, c, {uvHi.x, uvLo.y});
  PushVertex(out, {lo.x, lo.y}, c, {uvLo.x, uvLo.y});
}

// Returns where to draw the extra copies of a graphic, in unscaled units. An outline is also a
// shadow here but yields four diagonal copies: distance (1, -1) gives (1, -1), (1, 1), (-1, -1)
// and (-1, 1). With no enabled effect the list is empty and color keeps its value.
std::vector<glm::vec2> EffectOffsets(const ui::Widget& widget, glm::vec4& color) {
  std::vector<glm::vec2> offsets;
  for (const ui::Shadow* shadow : widget.GetComponents<ui::Shadow>()) {
    if (!shadow->IsEnabled()) {
      continue;
    }
    const glm::vec2 d = shadow->GetEffectDistance();
    color = shadow->GetEffectColor();
    if (dynamic_cast<const ui::Outline*>(shadow) != nullptr) {
      offsets.insert(offsets.end(), {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
    } else {
      offsets.push_back(d);
    }
  }
  return offsets;
}

}  // namespace

void GlRenderer::RenderWidgets(ui::WidgetTree& tree) {
  Impl& s = *m_Impl;
  // With no frame open, the UI starts one itself, so a screen made of widgets alone still gets
  // cleared and counted.
  if (!s.frameOpen) {
    ++s.frame;
    s.stats = GlFrameStats{};
    s.ClearScreen();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, s.screenWidth, s.screenHeight);
  // Without a depth test, whatever is drawn later covers what came before, so the order of the
  // walk decides what is on top.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The screen's alpha stays opaque whatever is drawn over it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // The stencil is cleared before the first mask: most screens have none, and clearing only the
  // stencil of the screen costs a software rasteriser a pass over every pixel.
  s.uiStencilCleared = false;
  // Vertices are in the tree's screen units, while the viewport above is in the renderer's pixels.
  // The minimum of 1 keeps a zero size out of the shaders.
  const glm::vec2 screen(std::max(tree.ScreenWidth(), 1), std::max(tree.ScreenHeight(), 1));
  s.uiFlatProgram->Use();
  s.uiFlatProgram->Set("u_ScreenSize", screen);
  s.uiProgram->Use();
  s.uiProgram->Set("u_ScreenSize", screen);
  s.uiProgram->Set("u_Texture", 0);
  // FlushUi binds textures without choosing a unit, so unit 0, the one u_Texture reads, has to be
  // active from here on.
  glActiveTexture(GL_TEXTURE0);
  s.uiVertices.clear();

  struct Batch {
    int order = 0;
    ui::Widget* root = nullptr;
  };
  std::vector<Batch> batches;
  std::function<void(ui::Widget&)> collect = [&](ui::Widget& w) {
    // An inactive widget hides everything below it, including canvases with their own sorting.
    if (!w.IsActiveSelf()) {
      return;
    }
    // A nested canvas without override sorting gets no entry and is drawn in the walk of the batch
    // around it. Widgets under no collected canvas are not drawn.
    if (const ui::Canvas* canvas = EnabledCanvas(w); canvas != nullptr && (canvas->IsRootCanvas() || canvas->GetOverrideSorting())) {
      batches.push_back(Batch{canvas->GetSortingOrder(), &w});
    }
    for (ui::Widget* child : w.Children()) {
      collect(*child);
    }
  };
  for (ui::Widget* root : tree.Roots()) {
    collect(*root);
  }
  // Stable, so canvases of equal order keep their tree order: A(0), B(10), C(0) draw as A, C, B.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
  for (const Batch& batch : batches) {
    s.DrawSubtree(*batch.root, *batch.root, true);
  }
  // The last batch is still queued. It has to go out before the state below is reset and before
  // the statistics are copied.
  s.FlushUi();

  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  // The last batch may have left colour writes off. glClear obeys the colour and depth masks, so a
  // later clear would fail to take effect if they stayed off.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  s.frameOpen = false;
  s.lastStats = s.stats;
}

void GlRenderer::Impl::DrawSubtree(ui::Widget& widget, const ui::Widget& batchRoot, bool isBatchRoot) {
  if (!widget.IsActiveSelf()) {
    return;
  }
  if (!isBatchRoot) {
    if (const ui::Canvas* canvas = EnabledCanvas(widget); canvas != nullptr && canvas->GetOverrideSorting()) {
      return;  // drawn as a batch of its own
    }
  }
  const ui::Mask* mask = LiveMask(widget);
  ui::Graphic* maskGraphic = nullptr;
  int depth = 0;
  if (mask != nullptr) {
    // The first live graphic gives the mask its shape; other graphics on the same widget are not
    // drawn.
    for (ui::Graphic* g : widget.GetComponents<ui::Graphic>()) {
      if (g->IsActiveAndEnabled()) {
        maskGraphic = g;
        break;
      }
    }
    // Each nesting level owns one stencil bit, and the limit keeps it within eight: level 1 uses
    // bit value 1, level 8 uses 128.
    depth = std::min(MaskDepth(widget, batchRoot), 8);
  }
  if (maskGraphic != nullptr && !uiStencilCleared) {
    uiStencilCleared = true;
    // glClear only touches bits enabled in the stencil mask, and ApplyUiMaterial may have left
    // that narrowed to one mask's bit.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  if (maskGraphic != nullptr) {
    // Marks this mask's bit where the masks above already passed.
    const int above = (1 << (depth - 1)) - 1;
    ui::UiMaterial write = ui::MakeStencilMaterial(ui::UiMaterial{}, depth, ui::StencilOp::Replace,
                                                   ui::StencilCompare::Equal, 1 << (depth - 1), mask->GetShowMaskGraphic());
    // The test must look only at the outer masks' bits, as this mask's own bit is not set yet. At
    // depth 3 the own bit is 4 and above is 3; at depth 1 above is 0, so the comparison passes
    // everywhere.
    write.readMask = above;
    DrawGraphic(*maskGraphic, write, !mask->GetShowMaskGraphic());
  } else {
    for (ui::Graphic* g : widget.GetComponents<ui::Graphic>()) {
      if (g->IsActiveAndEnabled()) {
        // Ordinary graphics bring their own stencil state, so being clipped by the bits marked
        // here depends on the material returned.
        DrawGraphic(*g, g->GetMaterialForRendering(), false);
      }
    }
  }
  for (ui::Widget* child : widget.Children()) {
    DrawSubtree(*child, batchRoot, false);
  }
  // Drawing the same shape again after the children takes the mark away, so that siblings drawn
  // later at the same depth do not pass through this mask's area.
  if (maskGraphic != nullptr) {
    ui::UiMaterial undo = ui::MakeStencilMaterial(ui::UiMaterial{}, depth, ui::StencilOp::Zero, ui::StencilCompare::Equal,
                                                  1 << (depth - 1), false);
    DrawGraphic(*maskGraphic, undo, true);
  }
}

void GlRenderer::Impl::ApplyUiMaterial(const ui::UiMaterial& material, bool forceNoColor) {
  if (material.stencil) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(ToGl(material.stencilCompare), material.stencilRef, static_cast<GLuint>(material.readMask));
    // The depth test is off, so the third operation applies wherever the stencil test passes; a
    // failing pixel keeps its value.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(material.stencilOp));
    glStencilMask(static_cast<GLuint>(material.writeMask));
  } else {
    glDisable(GL_STENCIL_TEST);
  }
  // Set in both cases, since the previous batch may have been a mask that switched colour off.
  const GLboolean color = material.colorWrite && !forceNoColor ? GL_TRUE : GL_FALSE;
  glColorMask(color, color, color, color);
}

void GlRenderer::Impl::DrawGraphic(ui::Graphic& graphic, const ui::UiMaterial& stencil, bool forceNoColor) {
  ui::Widget& widget = graphic.GetWidget();
  const float groupAlpha = ui::CanvasGroup::CumulativeAlpha(widget);
  const bool writesStencil = stencil.stencil && stencil.stencilOp != ui::StencilOp::Keep;
  // A fully faded graphic is skipped unless it changes the stencil: marks and their undo have to
  // be drawn whatever the alpha.
  if (groupAlpha <= 0.0f && !writesStencil) {
    return;
  }
  const glm::vec2 pivot(widget.Rect().GetWorldPosition());
  const glm::vec2 scale = widget.Rect().GetLossyScale();
  glm::vec4 effectColor(0.0f);
  const std::vector<glm::vec2> effects = EffectOffsets(widget, effectColor);
  std::vector<float>& v = scratch;
  v.clear();
  GLuint texture = textures.White();
  bool alphaOnly = false;

  if (auto* text = dynamic_cast<ui::Text*>(&graphic)) {
    GlGlyphAtlas& font = Font(text->GetFont());
    if (!font.IsLoaded() || text->GetText().empty()) {
      return;
    }
    // Glyphs are fetched at whole pixel sizes, at least 1: font size 15 at scale 1.5 is 22.5 and
    // becomes 23.
    const float pixelSize = std::max(1.0f, std::round(static_cast<float>(text->GetFontSize()) * scale.y));
    const int size = static_cast<int>(pixelSize);
    const ui::UiRect rect = widget.Rect().GetWorldRect();
    std::vector<std::string_view> lines;
    std::string_view rest = text->GetText();
    while (true) {
      // Lines break only at newlines, with no wrapping to the rectangle. A trailing newline adds
      // an empty last line, which counts in the block height.
      const auto newline = rest.find('\n');
      lines.push_back(rest.substr(0, newline));
      if (newline == std::string_view::npos) {
        break;
      }
      rest.remove_prefix(newline + 1);
    }
    const float lineHeight = font.LineHeight(pixelSize) * text->GetLineSpacing();
    const float ascent = font.Ascent(pixelSize);
    // Spacing applies between lines only. Three lines with line height 20, ascent 15 and descent
    // -5 make 2 * 20 + 15 + 5 = 60.
    const float block = static_cast<float>(lines.size() - 1) * lineHeight + ascent - font.Descent(pixelSize);
    const int anchor = static_cast<int>(text->GetAlignment());
    const int row = anchor / 3;     // 0 upper, 1 middle, 2 lower
    const int column = anchor % 3;  // 0 left, 1 centre, 2 right
    // The top edge of the text block. For that block of 60 in a rectangle at y 0 with height 100:
    // upper gives 100, middle 80, lower 60. Text taller than the rectangle runs past it.
    const float top = row == 0 ? rect.y + rect.height
                      : row == 1 ? rect.y + (rect.height + block) * 0.5f
                                 : rect.y + block;
    const glm::vec4 color = text->GetColor() * glm::vec4(1.0f, 1.0f, 1.0f, groupAlpha);
    int page = -1;
    auto emit = [&](glm::vec2 offset, glm::vec4 c) {
      for (std::size_t l = 0; l < lines.size(); ++l) {
        const GlGlyphAtlas::LaidOutLine line = font.Layout(lines[l], pixelSize);
        const float left = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - line.width) * 0.5f : rect.x + rect.width - line.width;
        // Whole pixels keep glyphs sharp, and the effect offset is added after rounding. With top
        // 80, ascent 15 and line height 20 the baselines are 65, 45 and 25.
        const float baseline = std::round(top - ascent - static_cast<float>(l) * lineHeight);
        for (std::size_t g = 0; g < line.codePoints.size(); ++g) {
          const GlGlyph& glyph = font.Glyph(line.codePoints[g], size);
          if (glyph.page < 0) {
            continue;
          }
          // One page per draw: glyphs beyond the first page are rare (huge sizes) and wait their turn.
          if (page < 0) {
            page = glyph.page;
          } else if (glyph.page != page) {
            continue;
          }
          const float x = std::round(left + line.penX[g]) + offset.x;
          // Glyph boxes measure y downwards from the baseline, so y1 gives the lower edge: y0 -12
          // and y1 3 on baseline 65 span 62 to 77.
          const glm::vec2 lo(x + static_cast<float>(glyph.x0), baseline - static_cast<float>(glyph.y1) + offset.y);
          const glm::vec2 hi(x + static_cast<float>(glyph.x1), baseline - static_cast<float>(glyph.y0) + offset.y);
          PushQuad(v, lo, hi, c, glyph.uvMin, glyph.uvMax);
        }
      }
    };
    // Effects go in first so that the text covers them. Their alpha is multiplied by the text's,
    // which already holds the group alpha, so both fade together.
    for (const glm::vec2& offset : effects) {
      emit(offset * scale, effectColor * glm::vec4(1.0f, 1.0f, 1.0f, color.a));
    }
    emit(glm::vec2(0.0f), color);
    if (page < 0) {
      return;
    }
    // The page is known only once a glyph has been placed, so the texture is chosen after the
    // layout.
    texture = font.PageTexture(page);
    alphaOnly = true;
  } else {
    glm::vec4 uvRect(0.0f, 0.0f, 1.0f, 1.0f);
    if (const auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
      if (!image->GetSprite().empty()) {
        const GlTexture& t = textures.ByName(image->GetSprite());
        texture = t.id != 0 ? t.id : textures.White();
      }
    } else if (const auto* raw = dynamic_cast<const ui::RawImage*>(&graphic)) {
      if (!raw->GetTexture().empty()) {
        // A render texture takes precedence over an image file of the same name.
        texture = textures.FindRenderTextureByName(raw->GetTexture());
        if (texture == 0) {
          const GlTexture& t = textures.ByName(raw->GetTexture());
          texture = t.id != 0 ? t.id : textures.White();
        }
      }
      const ui::UiRect r = raw->GetUvRect();
      uvRect = {r.x, r.y, r.width, r.height};
    }
    const ui::UiMesh& mesh = graphic.GetMesh();
    const float radians = widget.Rect().GetLocalRotationDegrees() * kDegToRad;
    const float cosA = std::cos(radians);
    const float sinA = std::sin(radians);
    // Scales, then rotates about the pivot, then moves into place: at scale 2 and 90 degrees,
    // local (1, 0) lands at pivot + (0, 2). The effect offset turns with the widget.
    auto place = [&](glm::vec2 local, glm::vec2 offset) {
      const glm::vec2 p = local * scale + offset * scale;
      return pivot + glm::vec2(p.x * cosA - p.y * sinA, p.x * sinA + p.y * cosA);
    };
    auto emit = [&](glm::vec2 offset, const glm::vec4* flat) {
      const auto& vertices = mesh.Vertices();
      for (int index : mesh.Indices()) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
          continue;
        }
        const ui::UiVertex& vertex = vertices[static_cast<std::size_t>(index)];
        // An effect copy takes its colour from flat but keeps the vertex's transparency: effect
        // alpha 0.5, vertex 0.8 and group 0.5 give 0.2.
        glm::vec4 c = flat != nullptr ? *flat * glm::vec4(1.0f, 1.0f, 1.0f, vertex.color.a) : vertex.color;
        c.a *= groupAlpha;
        // Maps the mesh's 0-1 coordinates into the chosen part of the texture: with x 0.5 and
        // width 0.5, a u of 0.5 becomes 0.75.
        const glm::vec2 uv(uvRect.x + vertex.uv.x * uvRect.z, uvRect.y + vertex.uv.y * uvRect.w);
        PushVertex(v, place(vertex.position, offset), c, uv);
      }
    };
    for (const glm::vec2& offset : effects) {
      emit(offset, &effectColor);
    }
    emit(glm::vec2(0.0f), nullptr);
  }
  if (v.empty()) {
    return;
  }
  // Fully transparent and writing no stencil (an invisible touch area, say): blending it would
  // leave every pixel as it is, at the cost of covering them all.
  if (!writesStencil) {
    bool visible = false;
    for (std::size_t a = 5; a < v.size(); a += 8) {
      if (v[a] != 0.0f) {
        visible = true;
        break;
      }
    }
    if (!visible) {
      return;
    }
  }
  const bool flat = !alphaOnly && texture == textures.White();
  const UiBatch state{texture, alphaOnly, flat, stencil, forceNoColor};
  const bool same = !uiVertices.empty() && uiBatch.texture == state.texture && uiBatch.alphaOnly == state.alphaOnly &&
                    uiBatch.flat == state.flat && uiBatch.forceNoColor == state.forceNoColor &&
                    SameStencilState(uiBatch.stencil, state.stencil);
  if (!same) {
    // What is queued belongs to the old state, so it must be drawn before uiBatch is overwritten.
    FlushUi();
    uiBatch = state;
  }
  uiVertices.insert(uiVertices.end(), v.begin(), v.end());
  // Counts queued graphics, not draws; a mask's mark and its undo count separately.
  ++stats.uiGraphics;
}

void GlRenderer::Impl::FlushUi() {
  if (uiVertices.empty()) {
    return;
  }
  // State is applied here rather than when a graphic is queued, because it must match the vertices
  // about to be drawn.
  ApplyUiMaterial(uiBatch.stencil, uiBatch.forceNoColor);
  if (uiBatch.flat) {
    uiFlatProgram->Use();
  } else {
    uiProgram->Use();
    uiProgram->Set("u_AlphaOnly", uiBatch.alphaOnly ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, uiBatch.texture);
  }
  uiBuffer.Upload(uiVertices);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(uiVertices.size() / 8));
  ++stats.drawCalls;
  // Emptying the queue also tells DrawGraphic that uiBatch no longer describes anything waiting.
  uiVertices.clear();
}

}  // namespace sniper::engine::gl
