/*
 * Runs a decal through one emission and keeps its mesh draped over the target collider. Update
 * moves the timers on in turn; they sample the size curve and the colour gradient, and the next
 * projection shapes its rays with that size and passes the colour on. initGrid has to come before
 * projectGrid, which writes into arrays sized for the grid. The gizmo callback runs the same
 * build, projection and display without an emission.
 */
#include "presentation/rendering/ground/real_time_decal_maker.h"

#include "host/base/game_time.h"
#include "host/base/type.h"
#include "host/scene/scene_object.h"

namespace {

// Subd is brought into this range before each build, so 2 becomes 3 and 40 becomes 15.
constexpr int kFewestPoints = 3;
constexpr int kMostPoints = 15;
/// Where fading in ends and fading out begins, on the curve and the gradient.
constexpr float kHeld = 0.5f;

/// Lets the decal's shader light it like the ground below.
void MatchGround(host::Material& own, const host::Material& ground) {
  if (own.HasProperty("_BumpMapGrnd")) own.SetTexture("_BumpMapGrnd", ground.GetTexture("_Bump"));
  if (own.HasProperty("_LightOffset")) own.SetVector("_LightOffset", ground.GetVector("_LightOffset"));
}

}  // namespace

void RealTimeDecalMaker::Describe(host::Type<RealTimeDecalMaker>& type) {
  type.AuthoredField("targetGround", &RealTimeDecalMaker::targetGround);
  type.Authored("EditorPreview", &RealTimeDecalMaker::EditorPreview);
  type.Authored("GetMainTextureRatio", &RealTimeDecalMaker::GetMainTextureRatio);
  type.AuthoredField("Emit", &RealTimeDecalMaker::Emit);
  type.Authored("VerticesUpdateDelay", &RealTimeDecalMaker::VerticesUpdateDelay);
  type.Authored("inTimer", &RealTimeDecalMaker::inTimer);
  type.Authored("lifeTimer", &RealTimeDecalMaker::lifeTimer);
  type.Authored("outTimer", &RealTimeDecalMaker::outTimer);
  type.Authored("inOutSize", &RealTimeDecalMaker::inOutSize);
  type.Authored("inOutColor", &RealTimeDecalMaker::inOutColor);
}

void RealTimeDecalMaker::Start() {
  EditorPreview = false;
  OwnRenderer().SetCastsShadows(false);
}

void RealTimeDecalMaker::Update() {
  // Clearing Emit midway only pauses: emitting and the timers stay, so setting it again resumes
  // there without a new grid.
  if (Emit && !emitting) BeginEmission();
  if (Emit) AdvanceEmission(host::Time::DeltaTime());
  // The delay is checked before the modulo below, which cannot take zero. With a delay of 5,
  // frames 10 and 15 project, and those between only show the mesh again.
  if (!targetGround || VerticesUpdateDelay <= 0 || built == GridSize()) return;
  if (host::Time::FrameCount() % VerticesUpdateDelay == 0) projectGrid();
  ShowMesh();
}

void RealTimeDecalMaker::OnDrawGizmosSelected(host::Gizmos& gizmos) {
  if (std::exchange(GetMainTextureRatio, false)) FitToMainTexture();
  DrawBox(gizmos);
  if (!EditorPreview) return;
  initGrid();
  DrawGridLines(gizmos);
  if (!targetGround) return;
  projectGrid();
  ShowMesh();
}

void RealTimeDecalMaker::BeginEmission() {
  emitting = true;
  initGrid();
  // Without a fade-in the first branch of AdvanceEmission never runs, so the held size and colour
  // are taken here.
  if (inTimer <= 0) Sample(kHeld);
}

void RealTimeDecalMaker::AdvanceEmission(float seconds) {
  // One stage moves per frame, and time left over at its end is dropped: with inTimer 0.5,
  // currentIn 0.4 and a frame of 0.2, currentIn stops at 0.5 and the curves are read at 0.5. The
  // condition also keeps the divisor above zero.
  if (currentIn < inTimer) {
    currentIn = std::min(currentIn + seconds, inTimer);
    Sample(host::Lerp(0.0f, kHeld, currentIn / inTimer));
  } else if (currentLife < lifeTimer) {
    currentLife = std::min(currentLife + seconds, lifeTimer);
  } else if (currentOut < outTimer) {
    currentOut = std::min(currentOut + seconds, outTimer);
    Sample(host::Lerp(kHeld, 1.0f, currentOut / outTimer));
  } else {
    // The end is sampled here as well, because the branch above never runs when outTimer is not
    // positive.
    Sample(1);
    currentIn = currentLife = currentOut = 0;
    Emit = emitting = false;
  }
}

void RealTimeDecalMaker::Sample(float at) {
  inOutSizeSmpl = inOutSize.Evaluate(at);
  inOutColorSmpl = inOutColor.Evaluate(at);
}

void RealTimeDecalMaker::initGrid() {
  Subd = Subd.Clamped(kFewestPoints, kMostPoints);
  BuildGrid();
  mesh->uv2.resize(built.PointCount());
}

void RealTimeDecalMaker::projectGrid() {
  const host::Matrix4 to_local = GetTransform().WorldToLocal();
  Project(inOutColorSmpl, [&](int point) -> Landing {
    // A ray that misses leaves its point on the bottom of the box, with the grid's own share as
    // second texture coordinates.
    const auto hit = targetGround->Raycast(RayOf(point, inOutSizeSmpl), RayLength());
    mesh->uv2[point] = hit ? hit->uv : built.Share(point);
    // The normal is added as it is in the world, so the box's scale stretches the lift. Content is tuned to that.
    return {hit ? host::MultiplyPoint(to_local, hit->point) + hit->normal * Lift(point) : Bottom(point)};
  });
}

void RealTimeDecalMaker::ShowMesh() {
  host::MeshRenderer& renderer = OwnRenderer();
  renderer.SetSharedMesh(mesh);
  const host::Renderer* const ground = targetGround->Owner().GetComponent<host::Renderer>();
  if (ground && ground->SharedMaterial() && renderer.SharedMaterial()) {
    MatchGround(*renderer.SharedMaterial(), *ground->SharedMaterial());
  }
}

void RealTimeDecalMaker::FitToMainTexture() {
  const std::shared_ptr<host::Material> material = OwnRenderer().SharedMaterial();
  const std::shared_ptr<host::Texture> texture = material ? material->MainTexture() : nullptr;
  if (!texture) return;
  const int width = texture->Width(), height = texture->Height();
  GetTransform().SetLocalScale(width >= height ? host::Vector3(width / height, 1, 1)
                                               : host::Vector3(1, 1, height / width));
}

host::MeshRenderer& RealTimeDecalMaker::OwnRenderer() const { return Owner().GetOrAddComponent<host::MeshRenderer>(); }
