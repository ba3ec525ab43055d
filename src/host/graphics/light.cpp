/*
 * Binds each field of a light twice, under a lower-case authored name and a capitalised field
 * name.
 */
#include "host/graphics/light.h"

#include "host/base/type.h"

namespace host {

void Light::Describe(Type<Light>& type) {
  type.Authored("color", &Light::color);
  type.Authored("intensity", &Light::intensity);
  type.Authored("shadows", &Light::shadows);
  type.Field("Color", &Light::color);
  type.Field("Intensity", &Light::intensity);
  type.Field("Shadows", &Light::shadows);
}

}  // namespace host
