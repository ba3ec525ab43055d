/*
 * Feeds the three index formats good and damaged text and compares what they save with what they
 * should have understood. ExpectRewrites carries most cases: it loads a text into a fresh index,
 * saves it and counts the logged errors. The formats differ in how they treat damage, as some skip
 * a line and others stop reading there. The rest covers loading twice, lookups in the combined
 * bundle index and the two-key dictionary.
 */
#include <sstream>

#include "engine/indices/asset_dependence_indices.h"
#include "engine/indices/asset_file_indices.h"
#include "engine/indices/lua_file_indices.h"
#include "engine/indices/multi_key_dictionary.h"
#include "engine/indices/res_bundle_indices.h"
#include "host/base/files.h"
#include "support/world_test.h"

namespace ZephonEngine {
namespace {

class IndicesTest : public test::WorldTest {
 protected:
  struct Case {
    std::string read;
    std::string written;
    std::size_t errors = 0;
  };

  template <class Index>
  void ExpectRewrites(std::initializer_list<Case> cases) {
    for (const auto& [read, written, errors] : cases) {
      // Errors are counted per case, so those of the case before must go.
      ClearLog();
      Index index;
      index.LoadBytes(read);
      std::ostringstream stream;
      EXPECT_TRUE(index.Save(stream));
      EXPECT_EQ(stream.str(), written) << read;
      EXPECT_EQ(Errors().size(), errors) << read;
    }
  }
};

TEST_F(IndicesTest, TheFileIndexSkipsBadLinesAndDefaultsBadFields) {
  ExpectRewrites<AssetFileIndices>({
      {"F\tD\t20480\tA;B;\tG;\tC;\ten_US\t1.2.0\textra", "F\tD\t20480\tA;B;\tG;\tC;\ten_US\t1.2.0\n"},
      {"F\tD\t 12 \t;;A;;B\t\t\tfr_FR\t1.2", "F\tD\t12\tA;B;\t\t\n"},
      {"F\t\t-5\t\t\t\tzh_CN", "F\t\t-5\t\t\t\tzh_CN\t\n"},
      {"F\tD\t2147483648\t\t\t\t\t1.2.3", "F\tD\t0\t\t\t\t\t1.2.3\n"},
      {"\xEF\xBB\xBF\xC3\xA9\tD\t1\t\t\t", "?\tD\t1\t\t\t\n"},
      {"F\tD\t1\t\t\n\n\tD\t1\t\t\t\nG\tD\t1\t\t\t\nG\tE\t2\t\t\t", "G\tD\t1\t\t\t\nG\tE\t2\t\t\t\n", 2},
  });
}

TEST_F(IndicesTest, TheDependenceIndexSkipsBadLinesButStopsAtABadEntry) {
  ExpectRewrites<AssetDependenceIndices>({
      {"A\tB:2,,C: -1:x,B:3,\tmore\nLeaf\t", "A\tB:3,C:-1\n"},
      {"A\tB:1\nZ\tB:1\nA\tC:1", "A\tC:1\nZ\tB:1\n"},
      {"no tab\n\tB:1\nA\tB:1", "A\tB:1\n", 2},
      {"A\tB:1\nC\tD:1,B:x\nE\tB:1", "A\tB:1\n", 1},
      {"A\tB\nE\tB:1", "", 1},
  });
}

TEST_F(IndicesTest, TheScriptIndexMergesFoldersAndStopsAtDamage) {
  ExpectRewrites<LuaFileIndices>({
      {"UI\ta.lua,D,1;b.lua,E,-3,x;\nNone\t\n\tM.lua,F,2\nUI\ta.lua,G,4;", "UI\ta.lua,G,4;b.lua,E,-3;\n\tM.lua,F,2;\n"},
      {"UI\t,D,1;b.lua,E,2;", "UI\tb.lua,E,2;\n", 1},
      {"UI\ta.lua,D,1;b.lua,E;c.lua,F,1;\nX\td.lua,D,1;", "UI\ta.lua,D,1;\n", 1},
      {"UI\ta.lua,D,1;\n\nX\td.lua,D,1;", "UI\ta.lua,D,1;\n", 1},
  });
}

TEST_F(IndicesTest, AStreamAppendsWhileAPathReplaces) {
  AssetFileIndices index;
  index.LoadBytes("F\tD\t1\t\t\t\nG\tD\t1\t\t\t");
  const std::string path = folder / "new/index.bytes";
  ASSERT_TRUE(index.Save(path));
  index.LoadBytes(host::ReadFile(path));
  // LoadBytes adds to what is there, 2 + 2, while Load below starts afresh.
  EXPECT_EQ(index.AssetList().size(), 4u);
  index.DelAssetInfo(index.AssetList()[0]->FileName());
  // Both entries of that name go, not just the first.
  EXPECT_EQ(index.AssetList().size(), 2u);
  index.Load(path);
  EXPECT_EQ(index.AssetList()[0]->FileName(), "F");
  EXPECT_THROW(index.Load(folder / "missing"), std::system_error);
  // On Linux every write to this device fails as if the disk were full.
  EXPECT_FALSE(index.Save("/dev/full"));
}

TEST_F(IndicesTest, TheLookupFindsEveryOneOfManyAssetsAndLooseFiles) {
  ResBundleIndices lookup;
  for (int i = 0; i < 1000; ++i) {
    lookup.BuildAssetInfo(std::to_string(i), fmt::format("loose/{}", i), AssetInfo::StorageMode::Native, nullptr,
                          nullptr);
  }
  // Looks up only after all thousand are in, so that entries lost while the tables grew would
  // show.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(lookup.GetNativeAssetPath(std::to_string(i), "Assets"), fmt::format("Assets/loose/{}", i));
  }
  EXPECT_EQ(lookup.GetNativeAssetPath("unknown", ""), "unknown");
  EXPECT_THAT(Errors(), testing::IsEmpty());

  // Registering a name again replaces its entry. As a bundled asset "7" has no loose path, so the
  // lookup logs that and uses the name itself.
  lookup.BuildAssetInfo("7", "file", AssetInfo::StorageMode::BundleFile, nullptr, nullptr);
  EXPECT_EQ(lookup.GetNativeAssetPath("7", "Assets"), "Assets/7");
  EXPECT_EQ(CountLogged("Load Not Native. Use Origin: 7"), 1);
}

TEST_F(IndicesTest, AskingAMultiKeyDictionaryAddsNothing) {
  MultiKeyDictionary<int, int, std::string> table;
  table[1][2] = "x";
  EXPECT_TRUE(table.ContainsKey(1, 2));
  // A lookup by operator[] would insert the missing keys, which the size below would reveal.
  EXPECT_FALSE(table.ContainsKey(1, 3) || table.ContainsKey(2, 2));
  EXPECT_EQ(table.size(), 1u);
}

}  // namespace
}  // namespace ZephonEngine
