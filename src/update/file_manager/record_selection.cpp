/*
 * Decides whether a new index record replaces the current one, first by version and then by how
 * well its language fits the desired one.
 */
#include "update/file_manager/record_selection.h"

namespace ZephonEngine {
namespace {

// Ordered from worst to best, because FilterLanguage compares the values with ">".
enum class Fit { Foreign, Neutral, Exact };

Fit FilterComputer(const Language* desired, const Language* language) {
  if (language == desired) return Fit::Exact;
  // With an invariant desired language nothing is Foreign: other languages all tie as Neutral.
  return Language::IsInvariant(desired) || Language::IsInvariant(language) ? Fit::Neutral : Fit::Foreign;
}

}  // namespace

int FilterVersion(const Version* selected, const Version* toFilter) {
  // A newcomer that has a version beats a missing one; a newcomer without one loses, even when
  // both are missing.
  if (!selected || !toFilter) return toFilter ? 1 : -1;
  if (selected == toFilter) return 0;
  return *toFilter > *selected ? 1 : -1;
}

int FilterLanguage(const Language* desired, const Language* selected, const Language* toFilter) {
  if (!desired || !selected || !toFilter) return toFilter ? 1 : -1;
  const Fit old_fit = FilterComputer(desired, selected);
  const Fit new_fit = FilterComputer(desired, toFilter);
  if (old_fit == new_fit) return 0;
  return new_fit > old_fit ? 1 : -1;
}

bool DefaultFilter(const VersionControl* old, const Version* newVersion, const Language* newLang,
                   const Language* desired) {
  if (!old) return true;
  // Language counts only on a version tie, so a newer record wins even in a foreign language. On a
  // tie, Neutral against an old Exact gives -1 and the old record stays.
  if (const int by_version = FilterVersion(old->Version(), newVersion)) return by_version > 0;
  return FilterLanguage(desired, old->Language(), newLang) >= 0;
}

}  // namespace ZephonEngine
