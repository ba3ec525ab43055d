/*
 * Checks how script calls turn text keys into finished strings. The fixture loads content, hot fix
 * and default tables with overlapping keys, so the returned text shows which table answered.
 * Expect runs pairs of a Lua call and its result in order on one system, so a test changes that
 * system after the cases that need the full tables.
 */
#include "localization/service/localization_system.h"
#include "support/world_test.h"

namespace {

class TextLookupTest : public test::WorldTest {
 protected:
  TextLookupTest() {
    Lua(R"(
      system = LocalizationSystem.Instance
      system:InitContentTable({
        gold = "Gold: {0}", versus = "{0} vs {1}", done = "Done", hero = "Edda", blanked = "content", empty = "",
        item = "{n} item", item_s = "{n} items", fixed = "content", overridden = "content", number = 7,
        skill = "<b>[{power}]</b> {Burn}", term_burn = "burning", twice = "{ a }{-}",
        ruby = "<ruby value=abc>X</ruby> <ruby value=abc>漢字</ruby> <ruby value=>no</ruby>",
      })
      system:InitHotFixContentTable({fixed = "hot fix", overridden = "hot fix", blanked = ""})
      system:InitHotFixDefaultContentTable({fallback = "default hot fix"})
      system:InitDefaultContentTable({fallback = "default", blanked = "default", empty = ""})
      system:AddChangedTempData({
        {language = "en", data = {{key = "overridden", value = "first"}, {key = "overridden", value = "override"}}},
        {language = "de_de", data = {{key = "done", value = "Fertig"}}},
      })
    )");
  }

  void Expect(std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [call, text] : cases)
      EXPECT_EQ(Lua<std::string>(fmt::format("return system:{}", call)), text) << call;
  }
};

TEST_F(TextLookupTest, TablesAreTriedInOrder) {
  // Changed data answers first, then hot fix, content, default hot fix and default. The empty hot
  // fix for blanked hides its content but lets the default through, while a key that is empty in
  // both its tables stays empty instead of turning into its own name.
  Expect({{"GetLocalizeValue('overridden')", "override"},
          {"GetLocalizeValue('fixed')", "hot fix"},
          {"GetLocalizeValue('done')", "Done"},
          {"GetLocalizeValue('number')", "7"},
          {"GetLocalizeValue('blanked')", "default"},
          {"GetLocalizeValue('fallback')", "default hot fix"},
          {"GetLocalizeValue('empty')", ""},
          {"GetLocalizeValue('unknown', 1)", "unknown"},
          {"GetParameterString('fixed')", "content"},
          {"GetParameterString('fallback')", "default hot fix"}});

  // The hot fix table survives this. An unknown key then serves as its own template, so a_{0} with
  // b gives a_b.
  Lua("system:ClearAll(); system:InitContentTable(nil)");
  Expect({{"GetLocalizeValue('overridden')", "hot fix"}, {"GetLocalizeValue('a_{0}', 'b')", "a_b"}});
}

TEST_F(TextLookupTest, ArgumentsFillPlaceholdersAndChooseThePlural) {
  // Plain lookup fills one placeholder, numbered or named, appends further arguments and skips
  // nil; versus needs two and gives back its key. Arguments inside a table are looked up first, so
  // hero becomes Edda while the unknown wolf stays. A count of 3 selects item_s.
  Expect({{"GetLocalizeValue('gold', 5, '!')", "Gold: 5!"},
          {"GetLocalizeValue('gold', {'hero'})", "Gold: Edda"},
          {"GetLocalizeValue('done', 'x', nil, 1.5)", "Donex1.5"},
          {"GetLocalizeValue('twice', 'x')", "x{-}"},
          {"GetLocalizeValue('versus', 1, 2)", "versus"},
          {"GetLocalizeValue('item', '3')", "3 items"},
          {"GetLocalizeValue('item', 1)", "1 item"},
          {"GetLocalizeValue('item')", "{n} item"},
          {"GetLocalizeValue('gold', LocalizationParam.New('item', 2))", "Gold: 2 items"},
          {"GetLocalizeWithMultiValue('versus', {[0] = 'hero', [1] = 'wolf'})", "Edda vs wolf"},
          {"GetLocalizeWithMultiValueWithTable('item', {n = 4}, '!')", "4 items!"},
          {"GetLocalizeWithMultiValueWithTable('item', {n = 4, 1})", "4 item"},
          {"GetLocalizeWithMultiValueWithTable('item')", "item"},
          {"GetTextKeyWithDesKey('skill', {power = 3}, {Burn = 'term_burn'})", "<b>[3]</b> burning"},
          {"GetTextKeyWithDesKeyWithoutRichText('skill', {power = 3})", "3 {Burn}"}});
  EXPECT_THAT(Errors(), testing::ElementsAre("Please check Terminology"));
  // The nil key keeps gold. Passing the parameter as its own argument must not recurse, so the
  // inner text keeps its placeholder unfilled.
  EXPECT_EQ(Lua<std::string>("local p = LocalizationParam.New('gold'); p:SetTextKey(nil, p); local text = p.Text;"
                             "p:SetTextKey(nil); return text"),
            "Gold: Gold: {0}");

  // The plural is still chosen when keys are shown instead of text, hence item_s for 4.
  Lua("Host.Preferences.SetInt('isTranslateKey', 0); system:UpdateTranslateKeyState()");
  Expect({{"GetLocalizeValue('gold', 5)", "gold"},
          {"GetLocalizeWithMultiValueWithTable('item', {n = 4}, '!')", "item_s"}});
}

TEST_F(TextLookupTest, RubyBecomesSpacingTags) {
  // The spacing fits 0.99em per base character and 0.33em per ruby character: the shift back is
  // half their sum, the space after it half their difference. Two characters under abc give (1.98
  // + 0.99) / 2 = 1.485 and (1.98 - 0.99) / 2 = 0.495, so characters are counted, not bytes.
  Expect({{"GetLocalizeValue('ruby')",
           "<space=0em>X<sup><voffset=1em><space=-0.99em>abc</sup><space=0em> "
           "<space=0em>漢字<sup><voffset=1em><space=-1.485em>abc</sup><space=0.495em> <ruby value=>no</ruby>"}});
}

}  // namespace
