/*
 * Keeps a list of posted sounds and judges by the clock alone whether each has ended. Ended sounds
 * are not removed when their time is up, so readers of the list must filter them. Calls that need
 * an emitter go through `CheckEmitter` first, which makes `Initialize` a precondition for them.
 */
#include "host/audio/sound_engine.h"

#include <algorithm>

#include "host/audio/sound_emitter.h"
#include "host/base/game_time.h"
#include "host/base/world.h"

namespace host {

SoundEngine& SoundEngine::Current() { return World::Get<SoundEngine>(); }

SoundEngine::PlayingId SoundEngine::PostEvent(std::string_view event, SceneObject* emitter) {
  if (event.empty() || CheckEmitter(emitter) != SoundResult::Success) return kNoSound;
  // Ended sounds are cleared only when the next push would have to reallocate, which keeps the
  // list from growing without a sweep on each post.
  if (sounds_.size() == sounds_.capacity()) std::erase_if(sounds_, HasEnded);
  // The counter is raised before use, so the first id is 1 and differs from `kNoSound`.
  sounds_.push_back({++last_id_, SoundIdOf(event), emitter, Time::UnscaledNow()});
  return last_id_;
}

std::optional<double> SoundEngine::PlayPosition(PlayingId id) const {
  const auto sound = std::ranges::find(sounds_, id, &Sound::id);
  if (sound == sounds_.end() || HasEnded(*sound)) return std::nullopt;
  return Time::UnscaledNow() - sound->start_time;
}

void SoundEngine::Stop(PlayingId id) {
  std::erase_if(sounds_, [&](const Sound& sound) { return sound.id == id; });
}

std::vector<SoundEngine::Sound> SoundEngine::Playing() const {
  // Sounds are in order of start and all last equally long, so the ended ones are at the front.
  // With starts 0, 1 and 2 at time 2.5, only the first has ended and the other two are returned.
  return {std::ranges::find_if_not(sounds_, HasEnded), sounds_.end()};
}

SoundResult SoundEngine::SetSwitch(SoundId group, SoundId value, SceneObject* emitter) {
  const SoundResult result = CheckEmitter(emitter);
  if (result == SoundResult::Success) emitter->GetOrAddComponent<SoundEmitter>().switches[group] = value;
  return result;
}

SoundResult SoundEngine::SetOutputVolume(SceneObject* emitter, const SceneObject* listener, float volume) {
  // A missing listener is treated like a missing emitter and gives `Fail`; the listener has no
  // other use here.
  const SoundResult result = CheckEmitter(listener ? emitter : nullptr);
  if (result == SoundResult::Success) emitter->GetOrAddComponent<SoundEmitter>().volume = volume;
  return result;
}

SoundResult SoundEngine::SetState(SoundId group, SoundId state) {
  if (!initialized_) return SoundResult::NotInitialized;
  states_[group] = state;
  return SoundResult::Success;
}

SoundId SoundEngine::State(SoundId group) const {
  const auto found = states_.find(group);
  return found == states_.end() ? 0 : found->second;
}

void SoundEngine::LoadBankAsync(std::string_view name) {
  Bank& bank = banks_[SoundIdOf(name)];
  // Only the first load notes the frame, so further loads do not delay a bank that is on its way.
  if (bank.loads++ == 0) bank.requested_frame = Time::FrameCount();
}

void SoundEngine::UnloadBank(std::string_view name) {
  const auto bank = banks_.find(SoundIdOf(name));
  // An unknown name is ignored. An entry goes when its count reaches 0, so a later load starts
  // anew with its own frame.
  if (bank != banks_.end() && --bank->second.loads == 0) banks_.erase(bank);
}

bool SoundEngine::IsBankLoaded(std::string_view name) const {
  const auto bank = banks_.find(SoundIdOf(name));
  // A bank requested in frame 10 counts as loaded from frame 11.
  return bank != banks_.end() && Time::FrameCount() > bank->second.requested_frame;
}

bool SoundEngine::HasEnded(const Sound& sound) { return Time::UnscaledNow() - sound.start_time >= kSoundSeconds; }

// An engine that has not started is reported before a bad emitter. Templates fail like null.
SoundResult SoundEngine::CheckEmitter(const SceneObject* emitter) const {
  if (!initialized_) return SoundResult::NotInitialized;
  return emitter && !emitter->IsTemplate() ? SoundResult::Success : SoundResult::Fail;
}

}  // namespace host
