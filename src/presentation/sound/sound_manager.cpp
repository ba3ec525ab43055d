/*
 * Forwards sound calls to the host's sound engine, with the listener object standing in for an
 * emitter that is not given, and keeps two of the player's choices in the preferences. PostEvent
 * returns the playing id that StopPlay and isTheSoundsLoop take. In a development build it also
 * files a description under that id in theCurSounds, which the listing methods read and the stop
 * methods trim. In other builds that record stays empty, and so do both listings.
 */
#include "presentation/sound/sound_manager.h"

#include <ctime>

#include <fmt/chrono.h>

#include "host/base/environment.h"
#include "host/base/type.h"
#include "host/base/world.h"
#include "host/io/preferences.h"
#include "host/script/script_handles.h"
#include "resources/facade/load_manager.h"

namespace {

// The choices persist under these keys, so a changed key loses what was stored under the old one.
constexpr const char* kMusicClosedKey = "TSY_ClosedTheMusic";
constexpr const char* kClickSoundClosedKey = "TSY_ClosedTheClickSound";

host::SoundEngine& Engine() { return host::SoundEngine::Current(); }

}  // namespace

void SoundManager::Describe(host::Type<SoundManager>& type) {
  using host::Overload;
  type.StaticProperty("Instance", &Instance);
  type.Property("IsCloseTheMusic", &SoundManager::IsCloseTheMusic);
  type.Property("IsCloseTheClickSound", &SoundManager::IsCloseTheClickSound);
  type.Method("CloseTheMusic", &SoundManager::CloseTheMusic);
  type.Method("CloseTheClickSound", &SoundManager::CloseTheClickSound);
  type.Method("SetVolume", &SoundManager::SetVolume);
  type.Method("PostEvent", &SoundManager::PostEvent);
  // Overload picks one member by its parameter types, because the bare name of an overloaded
  // method is ambiguous here.
  type.Method("SetSwitch", Overload<std::string_view, std::string_view, Emitter>(&SoundManager::SetSwitch));
  type.Method("SetSwitch", Overload<std::uint32_t, std::uint32_t, Emitter>(&SoundManager::SetSwitch));
  type.Method("SetState", Overload<std::string_view, std::string_view>(&SoundManager::SetState));
  type.Method("SetState", Overload<std::uint32_t, std::uint32_t>(&SoundManager::SetState));
  type.Method("StopPlay", &SoundManager::StopPlay);
  type.Method("StopAll", &SoundManager::StopAll);
  type.Method("ClearAllCurSoundsData", &SoundManager::ClearAllCurSoundsData);
  type.Method("GetTheSoundsPlaying", &SoundManager::GetTheSoundsPlaying);
  type.Method("GetTheSoundsPlayingList", &SoundManager::GetTheSoundsPlayingList);
  type.Method("LoadBank", &SoundManager::LoadBank);
}

SoundManager& SoundManager::Instance() { return host::World::Get<SoundManager>(); }

// The stored choice is not applied here: the scripts do that once they run.
SoundManager::SoundManager() { SetVolume(1); }

// A restart destroys the listener with its scene, so it is looked up again once it is gone.
host::SceneObject* SoundManager::Listener() {
  if (!soundGo) soundGo = host::SceneObject::FindWithTag("AudioListener");
  return soundGo.Get();
}

bool SoundManager::IsCloseTheMusic() const { return host::Preferences::GetInt(kMusicClosedKey) == 1; }

bool SoundManager::IsCloseTheClickSound() const { return host::Preferences::GetInt(kClickSoundClosedKey) == 1; }

// Without an emitter SetVolume works on the listener object, so a sound posted on its own emitter
// keeps its level. The bool is stored as 1 or 0, which matches the test in IsCloseTheMusic.
void SoundManager::CloseTheMusic(bool isClosed) {
  SetVolume(isClosed ? 0 : 1);
  host::Preferences::SetInt(kMusicClosedKey, isClosed);
}

void SoundManager::CloseTheClickSound(bool isClosed) { host::Preferences::SetInt(kClickSoundClosedKey, isClosed); }

host::SoundResult SoundManager::SetVolume(float volume, Emitter emitter) {
  return Engine().SetOutputVolume(OrListener(emitter), Listener(), volume);
}

std::uint32_t SoundManager::PostEvent(std::string_view eventName, Emitter emitter) {
  // Resolved once, so that the post and the description name the same object.
  host::SceneObject* const object = OrListener(emitter);
  const std::uint32_t id = Engine().PostEvent(eventName, object);
  if (host::Environment::Current().development_build) {
    // The part labelled gameObjectID holds the object's name, or nothing when there is no object.
    theCurSounds.Add(id, fmt::format("[{:%m/%d/%Y %H:%M:%S}][gameObjectID is : {} ][ eventName is : {}]",
                                     fmt::localtime(std::time(nullptr)), object ? object->Name() : "", eventName));
  }
  return id;
}

host::SoundResult SoundManager::SetSwitch(std::string_view switchGroup, std::string_view switchState, Emitter emitter) {
  return Engine().SetSwitch(switchGroup, switchState, OrListener(emitter));
}

host::SoundResult SoundManager::SetSwitch(std::uint32_t switchGroupId, std::uint32_t switchStateId, Emitter emitter) {
  return Engine().SetSwitch(switchGroupId, switchStateId, OrListener(emitter));
}

host::SoundResult SoundManager::SetState(std::string_view stateGroup, std::string_view state) {
  // Names become ids here and go through the numeric overload, whereas SetSwitch hands its names
  // to the engine as they are.
  return SetState(host::SoundIdOf(stateGroup), host::SoundIdOf(state));
}

host::SoundResult SoundManager::SetState(std::uint32_t stateGroupId, std::uint32_t stateId) {
  return Engine().SetState(stateGroupId, stateId);
}

void SoundManager::StopPlay(std::uint32_t soundID) {
  Engine().Stop(soundID);
  // Harmless in a build that records nothing, since Remove ignores an unknown id.
  theCurSounds.Remove(soundID);
}

void SoundManager::StopAll() {
  Engine().StopAll();
  ClearAllCurSoundsData();
}

bool SoundManager::isTheSoundsLoop(std::uint32_t theSoundID) const {
  // Tests that there is a position, not its value, so a sound still at position 0 counts as
  // playing.
  return Engine().PlayPosition(theSoundID).has_value();
}

std::string SoundManager::GetTheSoundsPlaying() const {
  std::string playing;
  for (const auto& [id, description] : theCurSounds.InOrder()) {
    // Sounds that ended by themselves stay recorded, so the engine is asked about each id. The
    // separator also follows the last entry.
    if (isTheSoundsLoop(id)) playing += description + ";   ";
  }
  return playing;
}

std::vector<std::string> SoundManager::GetTheSoundsPlayingList() const {
  std::vector<std::string> descriptions;
  for (const auto& record : theCurSounds.InOrder()) descriptions.push_back(record.second);
  return descriptions;
}

void SoundManager::Records::Add(std::uint32_t id, std::string description) {
  // Posts with ids 7, 0, 9, 0 leave the records 7, 0, 9: the second 0 is dropped along with its
  // description.
  if (places_.contains(id)) return;
  // The map holds list iterators, which stay valid while other records come and go. A vector would
  // not give that.
  places_.emplace(id, records_.emplace(records_.end(), id, std::move(description)));
}

void SoundManager::Records::Remove(std::uint32_t id) {
  const auto place = places_.find(id);
  if (place == places_.end()) return;
  // The list entry goes first, because its iterator is read from the map entry that the next line
  // destroys.
  records_.erase(place->second);
  places_.erase(place);
}

void SoundManager::Records::Clear() {
  records_.clear();
  // Both containers must be emptied together, or the map would keep iterators to destroyed
  // records.
  places_.clear();
}

void SoundManager::LoadBank(std::vector<std::string> bankNameList, LoadBankHandler onFinish) {
  // The lambda owns the handler, so it can run after this call has returned. It drops the object
  // it is passed and accepts an empty handler.
  const auto finished = [onFinish = std::move(onFinish)](host::Object*) {
    if (onFinish) onFinish();
  };
  ZephonEngine::LoadManager::Instance().AddPoolTemplate(std::move(bankNameList), finished, nullptr,
                                                        ZephonEngine::LoadPriority::High, 0);
}
