// The backend in use by every platform call.
#include "platform/Backend.h"

#include <utility>

namespace platform {
namespace {

std::unique_ptr<Backend>& Current() {
  static std::unique_ptr<Backend> backend;
  return backend;
}

}  // namespace

void SetBackend(std::unique_ptr<Backend> backend) {
  // The old backend goes first, so that two never hold the system at once.
  Current().reset();
  Current() = std::move(backend);
}

Backend* CurrentBackend() { return Current().get(); }

}  // namespace platform
