// The entry point of the window module, the one name it exports: the program finds it with
// dlsym and gets the backend, or the reason it could not be made.

#include <exception>
#include <string>

#include "ui/backend/window/window_backend.h"

extern "C" __attribute__((visibility("default"))) mdx::Backend* mdx_window_backend(
    const mdx::WindowOptions* options, std::string* error) {
  try {
    return mdx::MakeWindowBackend(*options).release();
  } catch (const std::exception& failure) {
    *error = failure.what();
    return nullptr;
  }
}
