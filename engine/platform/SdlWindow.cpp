/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL's event queue into window
 * callbacks. Open starts the shared video system through EnsureVideo, creates the window and then
 * the context, and wraps them in an SdlWindow only when both exist. PollEvents drains the queue:
 * mouse and touch go through ToRaw and the PointerMapper, while window and key events go to their
 * callbacks directly. RefreshSize gives the mapper the same drawable size that the window reports,
 * so pointer positions and window size agree.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/platform/PointerMapper.h"

namespace sniper::engine::platform {
namespace {

// Starts SDL video once; the first caller chooses the driver. The GL library is loaded here and
// kept for the whole process (see the class comment).
bool EnsureVideo(bool offscreen) {
  // Set only after everything below has succeeded, so a failed start is tried again by the next
  // Open.
  static bool s_Started = false;
  static bool s_Offscreen = false;
  if (s_Started) {
    if (offscreen != s_Offscreen) {
      log::Warn("SdlWindow: the video driver '{}' is already running; an {} window uses it",
                SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "?",
                offscreen ? "offscreen" : "on-screen");
    }
    return true;
  }
  // SDL picks its driver when video starts, so the hint has to come first. Override priority makes
  // it win over a driver named in the environment.
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  // The mouse and touches are mapped separately into one finger, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Without this SDL holds the screensaver off while its video system runs.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("SdlWindow: cannot start the video system: {}", SDL_GetError());
    return false;
  }
  if (SDL_GL_LoadLibrary(nullptr) != 0) {
    log::Error("SdlWindow: cannot load OpenGL: {}", SDL_GetError());
    // SDL counts subsystem starts, so the one made above is given back before failing.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  s_Started = true;
  s_Offscreen = offscreen;
  return true;
}

// Translates mouse and finger events and gives no value for other types. An event SDL made up from
// the other kind of device carries a special id and is dropped, so one touch cannot arrive twice.
std::optional<RawPointerInput> ToRaw(const SDL_Event& e) {
  RawPointerInput raw;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
      }
      raw.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawPointerKind::MouseDown : RawPointerKind::MouseUp;
      raw.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      // Side buttons count as Middle too; the mapper drops presses of everything but Left.
      raw.button = e.button.button == SDL_BUTTON_LEFT    ? ui::PointerButton::Left
                   : e.button.button == SDL_BUTTON_RIGHT ? ui::PointerButton::Right
                                                         : ui::PointerButton::Middle;
      return raw;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
      }
      raw.kind = RawPointerKind::MouseMove;
      raw.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      return raw;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
      }
      raw.kind = e.type == SDL_FINGERDOWN     ? RawPointerKind::FingerDown
                 : e.type == SDL_FINGERMOTION ? RawPointerKind::FingerMove
                                              : RawPointerKind::FingerUp;
      raw.deviceId = static_cast<std::int64_t>(e.tfinger.fingerId);
      raw.position = {e.tfinger.x, e.tfinger.y};
      return raw;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Keeps SDL's types out of the header. The handles are raw and Impl does not free them: Open
// destroys the window when no context can be made, and after that ~SdlWindow releases both.
struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  WindowCallbacks callbacks;
  PointerMapper mapper;
  int drawableWidth = 0;
  int drawableHeight = 0;

  void RefreshSize() {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    // When SDL reports no drawable area the window size stands in, raised to at least 1, so the
    // size given out is never zero.
    if (drawableWidth < 1 || drawableHeight < 1) {
      drawableWidth = std::max(w, 1);
      drawableHeight = std::max(h, 1);
    }
    mapper.SetWindowSize({w, h}, {drawableWidth, drawableHeight});
  }
};

// A variable that is set but empty counts as unset. Only the environment is read; no connection is
// tried.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowDesc& desc) {
  if (desc.width < 1 || desc.height < 1) {
    log::Error("SdlWindow: {}x{} is not a usable window size", desc.width, desc.height);
    return nullptr;
  }
  if (!EnsureVideo(desc.offscreen)) {
    return nullptr;
  }
  // Attributes affect windows and contexts created later, so they are set before SDL_CreateWindow.
  // The reset keeps values from an earlier use out of this one.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc.resizable) {
    flags |= SDL_WINDOW_RESIZABLE;
  }
  if (desc.hidden) {
    flags |= SDL_WINDOW_HIDDEN;
  }
  if (desc.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  auto impl = std::make_unique<Impl>();
  impl->window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.width,
                                  desc.height, flags);
  if (impl->window == nullptr) {
    log::Error("SdlWindow: cannot open a {}x{} window: {}", desc.width, desc.height, SDL_GetError());
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (impl->context == nullptr) {
    log::Error("SdlWindow: no OpenGL 3.3 core context: {}", SDL_GetError());
    SDL_DestroyWindow(impl->window);
    return nullptr;
  }
  // The swap interval applies to the current context, so this comes before it is set.
  SDL_GL_MakeCurrent(impl->window, impl->context);
  // Offscreen and some X servers have no swap control; the fixed-step loop paces itself then.
  SDL_GL_SetSwapInterval(desc.vsync && !desc.offscreen ? 1 : 0);
  impl->RefreshSize();
  log::Info("SdlWindow: {}x{} pixels on '{}'", impl->drawableWidth, impl->drawableHeight,
            SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "?");
  // Plain new, because make_unique cannot reach the private constructor.
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}

// The context is detached from the thread, then deleted, and its window goes last. Video and the
// GL library stay up for later windows.
SdlWindow::~SdlWindow() {
  SDL_GL_MakeCurrent(m_Impl->window, nullptr);
  SDL_GL_DeleteContext(m_Impl->context);
  SDL_DestroyWindow(m_Impl->window);
}

void SdlWindow::SetCallbacks(WindowCallbacks callbacks) { m_Impl->callbacks = std::move(callbacks); }

void SdlWindow::ShowError(const std::string& title, const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), m_Impl->window) != 0) {
    log::Warn("SdlWindow: the message box could not be shown ({})", SDL_GetError());
  }
}

// Handled events end in continue, so only the rest reach ToRaw. Callbacks run in the middle of
// this loop, which goes on using the Impl afterwards, so a callback must not destroy the window.
void SdlWindow::PollEvents(std::int64_t frame) {
  Impl& s = *m_Impl;
  const Uint32 id = SDL_GetWindowID(s.window);
  auto sendPointer = [&](const std::optional<input::PointerEvent>& event) {
    if (event && s.callbacks.pointer) {
      s.callbacks.pointer(*event);
    }
  };
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    // SDL also queues a quit when its last window is asked to close, so one click can call close
    // twice; the callback has to bear that.
    if (e.type == SDL_QUIT) {
      if (s.callbacks.close) {
        s.callbacks.close();
      }
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.windowID != id) {
        continue;
      }
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (s.callbacks.close) {
            s.callbacks.close();
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (s.callbacks.focus) {
            s.callbacks.focus(true);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The cancel goes out before the focus change, so the game sees the press end before it
          // hears that focus is gone.
          sendPointer(s.mapper.Cancel(frame));
          if (s.callbacks.focus) {
            s.callbacks.focus(false);
          }
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The old size is kept because this event can arrive with the pixel size unchanged; then
          // the mapper is refreshed but resize is not called.
          const int oldWidth = s.drawableWidth;
          const int oldHeight = s.drawableHeight;
          s.RefreshSize();
          if ((oldWidth != s.drawableWidth || oldHeight != s.drawableHeight) && s.callbacks.resize) {
            s.callbacks.resize(s.drawableWidth, s.drawableHeight);
          }
          break;
        }
        default:
          break;
      }
      continue;
    }
    // Repeats and keys meant for another window fail this test, fall through to ToRaw and are
    // dropped there.
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.repeat == 0 && e.key.windowID == id) {
      if (s.callbacks.key) {
        // The name follows the keyboard layout, not the key's place. It may sit in a buffer SDL
        // reuses, so a callback that keeps it must copy it.
        s.callbacks.key(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      }
      continue;
    }
    if (const auto raw = ToRaw(e)) {
      sendPointer(s.mapper.Map(*raw, frame));
    }
  }
}

int SdlWindow::GetWidthPixels() const { return m_Impl->drawableWidth; }
int SdlWindow::GetHeightPixels() const { return m_Impl->drawableHeight; }

void SdlWindow::Present() { SDL_GL_SwapWindow(m_Impl->window); }

void SdlWindow::MakeCurrent() { SDL_GL_MakeCurrent(m_Impl->window, m_Impl->context); }

std::string SdlWindow::GetDriverName() const {
  const char* name = SDL_GetCurrentVideoDriver();
  // SDL returns null when no driver is running, and a std::string must not be built from null.
  return name != nullptr ? name : "";
}

}  // namespace sniper::engine::platform
