/*
 * Behaviour shared by placed objects: a shadow that alternates between two frames while _z is
 * above 0, empty Draw and Update hooks for kinds to override, and handles that pin an object in a
 * static map. UpdateObjs and DrawObjs walk a state's object list.
 */
#include "objects/Obj.h"

#include <map>

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/Links.h"
#include "core/ResourceManager.h"

namespace {

// Objects that were given a handle, kept alive by it.
std::map<int, std::shared_ptr<Obj>>& Handles() {
  static std::map<int, std::shared_ptr<Obj>> handles;
  return handles;
}

}  // namespace

Obj::Obj() : _surpriseanim(std::make_shared<Animation>()) {
  _shadow = SpriteSheet(kSprShadow);
}

void Obj::QueueShadow(float x, float y, int layer) {
  if (_z <= 0.0f) return;
  // Frames 0 and 1 alternate on each queued call; while grounded the frame is left as it was.
  _shadowframe = _shadowframe == 0 ? 1 : 0;
  QueueLayerImage(_shadow, x, y, _shadowframe, layer);
}

int Obj::DrawShadow() {
  QueueShadow(_x + 1.0f, _y + static_cast<float>(_boundary._h), kLayerObjects);
  return 0;
}

int Obj::Draw() { return 0; }

int Obj::DrawOffset(float xoff, float yoff) {
  (void)xoff;
  (void)yoff;
  return 0;
}

int Obj::Update() { return 0; }

int Obj::ConvToPointer() {
  if (handle_ == 0) {
    // Handles start at 1 and are never reused.
    static int next = 0;
    handle_ = ++next;
    // The map keeps a shared_ptr, so the object lives on. When no shared_ptr owns it, lock yields
    // nothing and the handle is issued without being stored.
    if (auto self = weak_from_this().lock()) Handles()[handle_] = self;
  }
  return handle_;
}

// --- called by the core (core/Links.h) ---

void UpdateObjs(ObjectList& objects) {
  objects.ForEach<Obj>([&objects](const std::shared_ptr<Obj>& object) {
    // A flagged object is taken out during the walk and gets no final Update.
    if (object->_remove == 1) {
      objects.Remove(object);
    } else {
      object->Update();
    }
  });
}

void DrawObjs(ObjectList& objects) {
  objects.ForEach<Obj>([](const std::shared_ptr<Obj>& object) { object->Draw(); });
}
