/*
 * Holds cloth settings and measures the object's motion as its present position less a remembered
 * one, which clearing moves up to the present.
 */
#include "host/motion/cloth.h"

#include "host/base/type.h"
#include "host/scene/transform.h"

namespace host {

// The settings go in twice, under an authored name and a script name, both bound to the same
// member.
void Cloth::Describe(Type<Cloth>& type) {
  type.Authored("externalAcceleration", &Cloth::external_acceleration);
  type.Authored("randomAcceleration", &Cloth::random_acceleration);
  type.Authored("solverFrequency", &Cloth::solver_frequency);
  type.Field("ExternalAcceleration", &Cloth::external_acceleration);
  type.Field("RandomAcceleration", &Cloth::random_acceleration);
  type.Field("SolverFrequency", &Cloth::solver_frequency);
  type.Method("ClearTransformMotion", &Cloth::ClearTransformMotion);
}

Vector3 Cloth::TransformMotion() const { return GetTransform().Position() - settled_at_; }

void Cloth::ClearTransformMotion() { settled_at_ = GetTransform().Position(); }

}  // namespace host
