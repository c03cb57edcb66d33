#pragma once

// Private to engine/render/gl: the OpenGL headers (GL_GLEXT_PROTOTYPES is defined project-wide,
// so the core 3.3 entry points are declared by glext.h and linked directly).
#include <GL/gl.h>
#include <GL/glext.h>
