#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/audio/sound_engine.h"

/// The facade over the sound engine, and the keeper of the player's two sound preferences. It outlives a restart. A
/// missing emitter means the listener object. Main thread only.
class SoundManager final : public host::Object {
 public:
  using Emitter = const host::Ref<host::SceneObject>&;
  using LoadBankHandler = std::function<void()>;

  static void Describe(host::Type<SoundManager>& type);
  static SoundManager& Instance();

  SoundManager();

  bool IsCloseTheMusic() const;
  bool IsCloseTheClickSound() const;
  /// Silences what is posted without an emitter.
  void CloseTheMusic(bool isClosed);
  /// Only stores the choice: it is for the places that post such sounds to test it.
  void CloseTheClickSound(bool isClosed);

  host::SoundResult SetVolume(float volume, Emitter emitter = {});
  std::uint32_t PostEvent(std::string_view eventName, Emitter emitter = {});
  host::SoundResult SetSwitch(std::string_view switchGroup, std::string_view switchState, Emitter emitter = {});
  host::SoundResult SetSwitch(std::uint32_t switchGroupId, std::uint32_t switchStateId, Emitter emitter = {});
  host::SoundResult SetState(std::string_view stateGroup, std::string_view state);
  host::SoundResult SetState(std::uint32_t stateGroupId, std::uint32_t stateId);
  void StopPlay(std::uint32_t soundID);
  void StopAll();

  /// True while the sound still plays.
  bool isTheSoundsLoop(std::uint32_t theSoundID) const;

  // Only a development build records what it posts.
  void ClearAllCurSoundsData() { theCurSounds.Clear(); }
  std::string GetTheSoundsPlaying() const;
  /// Also those that have ended.
  std::vector<std::string> GetTheSoundsPlayingList() const;

  /// Pools the banks as assets. `onFinish` runs inside this call when they all are already.
  void LoadBank(std::vector<std::string> bankNameList, LoadBankHandler onFinish);

 private:
  host::SceneObject* Listener();
  host::SceneObject* OrListener(Emitter emitter) { return emitter ? emitter.Get() : Listener(); }

  /// Descriptions by playing id, in the order of posting, which the ids do not give: every failed post has id 0.
  class Records {
   public:
    using Record = std::pair<std::uint32_t, std::string>;

    /// An id already recorded keeps its first description and its place.
    void Add(std::uint32_t id, std::string description);
    void Remove(std::uint32_t id);
    void Clear();
    const std::list<Record>& InOrder() const { return records_; }

   private:
    std::list<Record> records_;
    std::unordered_map<std::uint32_t, std::list<Record>::iterator> places_;
  };

  host::Ref<host::SceneObject> soundGo;
  Records theCurSounds;
};
