/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

namespace host {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace host
