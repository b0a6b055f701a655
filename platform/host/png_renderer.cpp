// libansilove loaded on demand and driven over a screen dump held in memory.
#include "platform/host/png_renderer.h"

#include <ansilove.h>
#include <dlfcn.h>

#include <cstring>

#ifndef TESSALUM_ANSILOVE_LIBRARY
#define TESSALUM_ANSILOVE_LIBRARY "libansilove.so.1"
#endif

namespace tessalum {

namespace {

// The library's entry points this renderer uses.
struct Ansilove {
  decltype(&ansilove_init) init = nullptr;
  decltype(&ansilove_binary) binary = nullptr;
  decltype(&ansilove_error) error = nullptr;
  decltype(&ansilove_clean) clean = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Loads the library once per process and keeps it (RTLD_NODELETE): its image library may register
// handlers that must outlive any one picture. Symbols are bound lazily: of the fifty libraries it
// brings, a picture uses a few functions.
std::string LoadAnsilove(Ansilove& entry) {
  void* library = dlopen(TESSALUM_ANSILOVE_LIBRARY, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (library == nullptr) {
    const char* why = dlerror();
    return std::string("the picture library could not be loaded (") + (why != nullptr ? why : TESSALUM_ANSILOVE_LIBRARY) +
           "); install libansilove1";
  }
  if (!Resolve(library, "ansilove_init", entry.init) || !Resolve(library, "ansilove_binary", entry.binary) ||
      !Resolve(library, "ansilove_error", entry.error) || !Resolve(library, "ansilove_clean", entry.clean))
    return "the picture library " TESSALUM_ANSILOVE_LIBRARY " lacks the functions it should have";
  return {};
}

// Owns the renderer's context for one picture, so that its image is freed on every way out; the
// dump stays the caller's.
class Context {
 public:
  explicit Context(const Ansilove& entry) : entry_(entry) {
    std::memset(&context_, 0, sizeof context_);
    std::memset(&options_, 0, sizeof options_);
    ready_ = entry_.init(&context_, &options_) == 0;
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() {
    context_.buffer = nullptr;
    context_.maplen = 0;
    context_.length = 0;
    if (ready_) entry_.clean(&context_);
  }

  RenderedPng Draw(std::vector<uint8_t>& dump, int columns, int cellWidth) {
    RenderedPng png;
    if (!ready_) return Failed("the picture renderer could not start");
    context_.buffer = dump.data();
    context_.length = dump.size();
    options_.columns = static_cast<int16_t>(columns);
    options_.bits = static_cast<uint8_t>(cellWidth);
    options_.font = ANSILOVE_FONT_CP437;
    options_.icecolors = false;
    if (entry_.binary(&context_, &options_) != 0) {
      const char* why = entry_.error(&context_);
      return Failed(std::string("the picture could not be drawn: ") + (why != nullptr ? why : "unknown error"));
    }
    if (context_.png.buffer == nullptr || context_.png.length <= 0)
      return Failed("the picture could not be drawn: the renderer made no image");
    png.bytes.assign(context_.png.buffer, context_.png.buffer + context_.png.length);
    return png;
  }

 private:
  static RenderedPng Failed(std::string problem) { return {{}, std::move(problem)}; }

  const Ansilove& entry_;
  ansilove_ctx context_;
  ansilove_options options_;
  bool ready_ = false;
};

}  // namespace

RenderedPng RenderScreenDumpPng(std::vector<uint8_t>& dump, int columns, int cellWidth) {
  Ansilove entry;
  if (std::string problem = LoadAnsilove(entry); !problem.empty()) return {{}, problem};
  Context context(entry);
  return context.Draw(dump, columns, cellWidth);
}

}  // namespace tessalum
