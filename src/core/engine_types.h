#pragma once
// The engine types that the game's headers name. Headers hold components as engine::Ref<T> and assets as
// pointers (the asset store owns them), so a declaration is enough; the .cpp files include the engine's
// headers.

namespace engine {

class SceneObject;
class Transform;
class Texture2D;

// physics
class Rigidbody;
class Collider;
class BoxCollider;
class CapsuleCollider;
class Collision;

// graphics
class Camera;
class MeshRenderer;
class Material;
class Light;
class ParticleSystem;
class TrailRenderer;
class Animation;
class RenderTexture;
class TextMesh;
class TextAsset;
class GreyscaleEffect;

// ui
class RectTransform;
class Image;
class Text;
class Button;
class CanvasGroup;
class Slider;
class Sprite;
struct PointerEventData;

// audio
class AudioSource;
class AudioClip;

}  // namespace engine
