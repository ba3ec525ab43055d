#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/component.h"

class SpriteBank;

/// Registers the sprite banks that a template carries, so that their sprites can be found by name. Main thread only.
class UIAtlasCollector final : public host::Component {
 public:
  static void Describe(host::Type<UIAtlasCollector>& type);

  /// A name that is listed with a bank keeps that one.
  void AddBank(const std::string& bankName, std::shared_ptr<SpriteBank> bank);
  /// Throws `std::out_of_range`.
  void RemoveBankAtIndex(int index);

  /// These go index by index.
  std::vector<std::shared_ptr<SpriteBank>> bankList;
  std::vector<std::string> bankNameList;

 private:
  void Awake() override;
};
