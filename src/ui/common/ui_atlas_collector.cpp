/*
 * Edits two parallel lists of names and banks, and hands the pairs to the load manager on Awake.
 * Both edits first bring the bank list to the length of the name list, so that an index means the
 * same pair in each.
 */
#include "ui/common/ui_atlas_collector.h"

#include "host/base/type.h"
#include "resources/facade/load_manager.h"

void UIAtlasCollector::Describe(host::Type<UIAtlasCollector>& type) {
  type.Authored("bankList", &UIAtlasCollector::bankList);
  type.Authored("bankNameList", &UIAtlasCollector::bankNameList);
}

void UIAtlasCollector::AddBank(const std::string& bankName, std::shared_ptr<SpriteBank> bank) {
  bankList.resize(bankNameList.size());
  if (const auto listed = std::ranges::find(bankNameList, bankName); listed != bankNameList.end()) {
    const int index = listed - bankNameList.begin();
    if (bankList[index]) return;
    // The name was listed without a bank. Its entry goes and comes back at the end, so later
    // indices drop by one.
    RemoveBankAtIndex(index);
  }
  bankNameList.push_back(bankName);
  bankList.push_back(std::move(bank));
}

void UIAtlasCollector::RemoveBankAtIndex(int index) {
  if (index < 0 || index >= std::ssize(bankNameList)) throw std::out_of_range("there is no such bank");
  bankList.resize(bankNameList.size());
  bankList.erase(bankList.begin() + index);
  bankNameList.erase(bankNameList.begin() + index);
}

void UIAtlasCollector::Awake() {
  for (std::size_t i = 0; i < std::min(bankNameList.size(), bankList.size()); ++i) {
    ZephonEngine::LoadManager::Instance().AddSpriteBank(bankNameList[i], bankList[i]);
  }
}
