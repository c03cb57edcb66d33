/*
 * Hands made-up window events straight to the stored callbacks, inside the Emit call itself rather
 * than from PollEvents; an event whose callback is unset is dropped.
 */
#include "engine/platform/NullWindow.h"

namespace sniper::engine::platform {

void NullWindow::EmitPointer(const input::PointerEvent& event) {
  if (m_Callbacks.pointer) {
    m_Callbacks.pointer(event);
  }
}

void NullWindow::EmitFocus(bool focused) {
  if (m_Callbacks.focus) {
    m_Callbacks.focus(focused);
  }
}

void NullWindow::EmitClose() {
  if (m_Callbacks.close) {
    m_Callbacks.close();
  }
}

void NullWindow::EmitResize(int widthPixels, int heightPixels) {
  if (widthPixels < 1 || heightPixels < 1) {
    return;
  }
  // Stored first, so a callback that asks the window for its size gets the new one.
  m_Width = widthPixels;
  m_Height = heightPixels;
  if (m_Callbacks.resize) {
    m_Callbacks.resize(widthPixels, heightPixels);
  }
}

}  // namespace sniper::engine::platform
