/*
 * Gives the fuzzer its targets, each a name, a function that makes seeds and a function that feeds
 * one input to a parser. The latter returns whether the input was accepted, and refusing is a
 * normal result. A broken rule shows as std::abort, or as an exception that the target does not
 * expect and lets out. Several targets write their input to the folders of the current
 * environment, so a sandbox has to exist while they run; fuzz/main.cpp replaces it every 5,000
 * runs, and the functions here look up the folder and the engine anew each time.
 */
#include "fuzz/targets.h"

#include <filesystem>
#include <sstream>

#include <fmt/core.h>

#include "engine/index_tasks/load_asset_version_task.h"
#include "engine/indices/asset_dependence_indices.h"
#include "engine/indices/asset_file_indices.h"
#include "engine/indices/lua_file_indices.h"
#include "engine/indices/res_bundle_indices.h"
#include "host/assets/bundle.h"
#include "host/assets/bundle_file.h"
#include "host/assets/decoders.h"
#include "host/base/environment.h"
#include "host/base/files.h"
#include "host/graphics/draw_list.h"
#include "host/graphics/glyph_atlas.h"
#include "host/gui/text_layout.h"
#include "host/io/gzip.h"
#include "host/io/zip_archive.h"
#include "services/request_reader.h"
#include "startup/lua_res_loader.h"
#include "support/client_process.h"
#include "support/engine_test.h"
#include "support/ui_test.h"
#include "update/archives/zip_manager.h"
#include "update/extra_packages/spg_config.h"
#include "update/packages/announcement_getter.h"
#include "update/packages/package_formats.h"
#include "update/packages/update_words.h"
#include "update/server_list/server_list_util.h"
#include "update/window/up_date_config.h"

namespace fuzz {
namespace {

using namespace ZephonEngine;
using Seeds = std::vector<std::string>;

// 16,384 bytes. Larger files are left out of the seeds, from the package and from the source tree
// alike.
constexpr std::size_t kLargestSeed = 16 << 10;

/// The small files of the sample package whose path has that part.
Seeds Packed(std::string_view part) {
  Seeds seeds;
  for (const auto& [name, bytes] : packer::ReadTree(test::BuildPath("package"))) {
    // A part that begins with a slash, such as "/Version.bytes", matches only where a file or
    // folder name starts.
    if (host::Contains(name, part) && bytes.size() <= kLargestSeed) seeds.push_back(bytes);
  }
  return seeds;
}

std::string Scratch(const std::string& name) { return host::Environment::Current().WritableFolder() + "/" + name; }

// Inputs in one sandbox share an engine. The scene is asked, because a static flag would outlive
// the sandbox and leave the next one without an engine.
void NeedEngine() {
  if (!host::SceneObject::Find("GameMain")) test::StartEngine();
}

/// The part before the first line break, and the rest.
std::pair<std::string, std::string> FirstLineAndRest(const std::string& input) {
  // Without a line break, `end` is the size and the rest is empty. The second min keeps substr
  // from throwing: for "ab" it starts at min(3, 2) = 2. "ab\ncd" gives "ab" and "cd".
  const std::size_t end = std::min(input.find('\n'), input.size());
  return {input.substr(0, end), input.substr(std::min(end + 1, input.size()))};
}

Seeds ServerLists() {
  // The fields by platform come in both shapes: platforms joined by '|', and two values joined by
  // a comma.
  return {R"({"status": 200, "data": {"servers": [{
    "ServerID": "1", "ServerName": "Moor", "ServerIP": "10.0.0.1:80", "ServerIP_CDN": "http://10.0.0.2/",
    "AssetIndexMd5": "Android:AB|iOS:CD", "AssetIndexSize": "Android:10", "LuaIndexMd5": "Android:EF,01",
    "LuaIndexSize": "Android:20,30", "ReleaseView": "false", "IsHangUp": "false", "ForcedUpdateVersion": "1.0.0",
    "IsSoftForce": "false", "HangupStartTimePoint": "", "HangupFinishedTimePoint": ""}]}})"};
}

bool ReadServerList(const std::string& input) { return ServerListUtil::ParseJson(input) != nullptr; }

template <class Index>
bool ReadIndex(const std::string& input) {
  Index index;
  // The result is only kept here. What was read before a failure is still saved and looked up,
  // since a half-read index has to survive that too.
  const bool whole = index.LoadBytes(input);
  std::ostringstream saved;
  index.Save(saved);
  // Only the asset file index feeds the bundle lookup, which takes the names in its records apart
  // once more.
  if constexpr (std::same_as<Index, AssetFileIndices>) {
    ResBundleIndices lookup;
    for (const auto& record : index.AssetList()) lookup.BuildBoundFileInfo(record);
    lookup.BuildAssetFromFile();
  }
  return whole && !index.IsEmpty();
}

bool ReadVersionFile(const std::string& input) {
  NeedEngine();
  const std::string path = Scratch("Version.bytes");
  host::WriteFile(path, input);
  const auto task = std::make_shared<LoadAssetVersionTask>(path, path);
  task->Run();
  // The version is looked at only once the task has finished.
  return test::Sandbox::RunUntil([&] { return task->Finished(); }) && !task->AppVersion()->IsEmpty();
}

// Each entry is a name, an offset and a length: "return 1" is bytes 0 to 7 of the pack and "return
// 2" is bytes 8 to 15.
Seeds ScriptPacks() { return {"Main,0,8|Common/Ui,8,8|\nreturn 1return 2"}; }

/// The pack's table of contents, and then the pack.
bool ReadScriptPack(const std::string& input) {
  NeedEngine();
  const auto [table, pack] = FirstLineAndRest(input);
  const std::string folder = host::Environment::Current().BuiltInFolder() + "/Android/";
  // Both word sizes get the same input, so the result does not depend on which pair the loader
  // opens.
  for (const char* word_size : {"32", "64"}) {
    host::WriteFile(folder + "LuaCfg_" + word_size + ".bytes", table);
    host::WriteFile(folder + "LuaPkg_" + word_size + ".bytes", pack);
  }
  LuaResLoader loader;
  // One name is asked for with its extension and one without.
  return loader.ReadFile("Main.lua") && loader.ReadFile("Common/Ui");
}

bool LoadEveryAsset(const std::string& bundle_bytes) {
  const std::shared_ptr<host::Bundle> bundle = host::Bundle::OpenFromMemory(bundle_bytes);
  if (!bundle) return false;
  const auto file = host::BundleFile::FromMemory(bundle_bytes);
  bool any = false;
  // Load stands before `any`, or the first success would short-circuit the loads of all later
  // assets.
  for (const std::string& name : file->Names()) any = bundle->Load(file->Prefix() + name) || any;
  return any;
}

// A bundle's checksums stop nearly every mutation at the door, so what lies inside is a target of its own: the name of
// a document, and then its text.

Seeds Documents() {
  Seeds seeds;
  for (const auto& [name, bytes] : packer::ReadTree(test::BuildPath("source"))) {
    if (!host::IsDocument(name) || bytes.size() > kLargestSeed) continue;
    // Only the file's own name is kept, on a line of its own as ReadDocument expects it.
    seeds.push_back(std::filesystem::path(name).filename().string() + "\n" + bytes);
  }
  return seeds;
}

bool ReadDocument(const std::string& input) try {
  const auto [name, text] = FirstLineAndRest(input);
  // Mutation changes the name too, and one that is no longer a document's is turned away before
  // parsing.
  if (!host::IsDocument(name)) return false;
  // Takes any arguments and gives null, so that nothing DecodeAsset looks up through it is found.
  const auto nowhere = [](auto&&...) { return nullptr; };
  return host::DecodeAsset(host::ParseAsset(name, text), nowhere) != nullptr;
} catch (const std::exception&) {
  return false;
}

Seeds Archives() {
  host::ZipWriter archive;
  archive.Add("stored.txt", "as it is", host::ZipWriter::kStore);
  archive.Add("folder/packed.txt", std::string(100, 'x'));
  return {archive.Finish(), host::Gzip("a message, a message")};
}

// Only std::runtime_error and what derives from it, such as a filesystem error, is a refusal. A
// std::out_of_range is a logic error, so it passes the handler and stops the fuzzer.
bool ReadArchive(const std::string& input) try {
  constexpr std::size_t kLargestMessage = 1 << 20;
  // These two bytes open every gzip stream; any other input is taken for a zip. The limit keeps a
  // small input from unpacking to more than 1 MiB.
  if (input.starts_with("\x1f\x8b")) return !host::Gunzip(input, kLargestMessage).empty();
  const std::string room = Scratch("room");
  // What an earlier input left behind must not set off the check below.
  std::filesystem::remove_all(room);
  host::WriteFile(room + "/archive.zip", input);
  // Whichever way the extraction ends, nothing may have left its folder.
  const std::shared_ptr<void> check(nullptr, [&](void*) {
    // A shared_ptr calls its deleter even for a null pointer, so this runs on return and on
    // exception alike. An entry named "../x" that got through would lie beside "out" and abort
    // here.
    for (const auto& entry : std::filesystem::directory_iterator(room)) {
      if (entry.path().filename() != "archive.zip" && entry.path().filename() != "out") std::abort();
    }
  });
  ZipManager::UnZip(room + "/archive.zip", room + "/out", true);
  return true;
} catch (const std::runtime_error&) {
  return false;
}

Seeds PackageConfigurations() {
  Seeds seeds = Packed("/spgcfg.");
  for (const char* part : {"/version.", "/GameUpdateWords."})
    std::ranges::move(Packed(part), std::back_inserter(seeds));
  // One size is a string and the other a number, so that mutation starts from both spellings.
  seeds.insert(seeds.end(), {R"({"1.0.1": {"size": "10", "md5": "ab"}, "1.0.1-1.2.0": {"size": 20, "md5": "cd"}})",
                             R"({"delete": ["a/b.bundle"]})", R"([{"id": 1, "title": "News", "tag": null}])"});
  return seeds;
}

bool ReadPackageConfiguration(const std::string& input) {
  // Nothing in an input says which configuration it is, so each parser gets every input and has to
  // cope with the formats of the others.
  const std::function<void()> parsers[] = {
      [&] { ParseSpgConfig(input); },
      [&] { ParseVersionMap(input); },
      [&] { ChoosePackages(ParsePackageList(input), 0, UINT32_MAX); },
      [&] { ParseDeleteList(input); },
      [&] { ParseAnnouncements(input); },
      [&] { com::quorra::gameupdate::UpDateConfig::Read(ParseUpdateWords(input, "en")); }};
  const auto accepts = [](const auto& parse) {
    try {
      parse();
      // Only std::invalid_argument is a refusal. Other exceptions leave the target and count as a
      // find.
      return true;
    } catch (const std::invalid_argument&) {
      return false;
    }
  };
  // Counts them all, because any_of would stop at the first parser that accepts and never run the
  // rest.
  return std::ranges::count_if(parsers, accepts) > 0;
}

Seeds RichTexts() {
  // The first text closes <b> and <i> in crossed order, and the second leaves tags open.
  return {"<b>Bold <i>and</b> slanted</i> <color=#FF000080>red</color><br><size=+4>large</size> <u>x</u><s>y</s>",
          "<link=\"a\"><nobr>漢字</nobr><sup><voffset=1em><space=-50%>かんじ</sup></link><sprite=0><#0f0>a-b\tc<sub>"};
}

// ReadRichText gets this from the world, so it does not load a font itself for each input.
struct TextFont {
  std::shared_ptr<host::Font> font = test::UiScreen::LoadFont();
};

bool ReadRichText(const std::string& input) {
  host::TextLayout layout(input, {.size = 12}, true, {host::World::Get<TextFont>().font});
  layout.Arrange({0, 0, 100, 100}, {});
  // The answer is dropped; the call is made only to run the search on whatever layout came out.
  layout.LinkAt({10, 90});
  host::DrawList list(nullptr);
  layout.Draw(list, host::Matrix4(1), host::kWhite, {});
  host::GlyphAtlas::Current().Trim();
  return !list.Sorted().empty();
}

// The local services read the requests of a connection as they arrive, in pieces of any size: the first byte gives the
// size of the pieces, and the rest is the stream.

Seeds ServiceRequests() {
  // The first bytes, 7, 1 and 64, give pieces of 8, 2 and 65 bytes. Two of the streams hold
  // several requests in a row, so the reader has to find where one ends and the next begins.
  return {
      "\x07GET /Android/release.json HTTP/1.1\r\nHost: localhost\r\nRange: bytes=0-99\r\n\r\n"
      "POST /api/v2/translate?a=1 HTTP/1.1\r\nHost: localhost\r\nContent-Length: 5\r\n\r\nq=abc"
      "HEAD /a%20b.bundle HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
      "\x01\r\nGET /x HTTP/1.1\nRange: BYTES=-5, 10-\nExpect: 100-continue\nContent-Length: 2\n\nab"
      "GET /y HTTP/1.1\r\nRange: bytes=100-\r\nConnection: close\r\n\r\n",
      "\x40GET /z HTTP/1.1\r\nRange: items=0-1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\nabc"};
}

/// What a reader made of the stream, fed to it in pieces of that size, with a budget of that many bytes. Aborts where
/// the reader is left holding any of the budget, or a range lies outside its body.
std::string ReadRequests(std::string_view stream, std::size_t piece, std::size_t budget_bytes) {
  constexpr std::size_t kMaxBody = 1024;
  constexpr std::uint64_t kFileSize = 1000;
  using Kind = services::ReadEvent::Kind;
  constexpr std::size_t kAllowances = services::RequestReader::kAllowance;
  // Exactly the allowance of one reader, as there is only one.
  services::ReadBudget allowances(kAllowances);
  services::ReadBudget budget(budget_bytes);
  std::string transcript;
  {
    // The reader lives in a block of its own, so that it is gone before the budgets are checked.
    services::RequestReader reader(1, allowances, budget, [](const services::Request&) { return kMaxBody; });
    for (bool open = true; open;) {
      services::ReadEvent event = reader.Next();
      if (event.kind == Kind::NeedMore) {
        const std::span<char> room = reader.Room();
        const std::size_t count = std::min({room.size(), piece, stream.size()});
        std::copy_n(stream.data(), count, room.data());
        stream.remove_prefix(count);
        // When the stream is used up, `count` is 0 and Received(0) reports the end of the
        // connection, as a recv of 0 would. An empty room gives 0 as well but is no end, so
        // nothing is reported then.
        if (!room.empty()) reader.Received(count);
      } else if (event.kind == Kind::Request) {
        const services::Request& request = event.request;
        transcript += fmt::format("{} {} {} {} {} {}\n", request.method, request.path, request.query, request.body,
                                  event.keep_alive, event.reads_chunks);
        for (const auto& [name, value] : request.headers) transcript += fmt::format("{}: {}\n", name, value);
        for (const auto& range :
             services::ParseRanges(request.Header("Range")).value_or(std::vector<services::RangeBounds>())) {
          const std::optional<services::Span> span = services::Resolve(range, kFileSize);
          // Both ends are inclusive: on 1,000 bytes, "-5" is 995 to 999 and "100-" is 100 to 999.
          // A range that cannot be met may give no span at all.
          if (span && (span->first > span->last || span->last >= kFileSize)) std::abort();
        }
      } else if (event.kind != Kind::Continue) {
        // Whether "100 Continue" is asked for depends on how much of the body came with the head, and is left out.
        transcript += fmt::format("end {}\n", event.status);
        open = false;
      }
    }
  }
  // Whatever the reader took has to be back by now, including after a request that was cut off or
  // refused.
  if (allowances.Taken() != 0 || budget.Taken() != 0) std::abort();
  return transcript;
}

bool ReadServiceRequests(const std::string& input) {
  if (input.empty()) return false;
  // From 1 to 256, never 0, which would look like the end of the connection. Without the cast a
  // byte of 0xFF could be -1 and give just that.
  const std::size_t piece = static_cast<unsigned char>(input.front()) + 1;
  const std::string_view stream = std::string_view(input).substr(1);
  // A budget that the stream cannot reach, and then none beyond each reader's allowance.
  constexpr std::size_t kAmple = std::size_t(1) << 30;
  // Pieces larger than the stream never limit a read, so this transcript is the standard for the
  // next run, which must not depend on where the stream was cut.
  const std::string whole = ReadRequests(stream, stream.size() + 1, kAmple);
  if (ReadRequests(stream, piece, kAmple) != whole) std::abort();
  // With no budget the reader may refuse what it took before, so the transcript is not compared.
  // Only the checks inside ReadRequests count.
  ReadRequests(stream, piece, 0);
  // A transcript that starts with its end line holds no request.
  return !whole.starts_with("end ");
}

// PALEMOOR_FUZZ_TARGET has to equal one of these names.
constexpr Target kTargets[] = {
    {"server_list", ServerLists, ReadServerList},
    {"file_index", [] { return Packed("/FileIndex."); }, ReadIndex<AssetFileIndices>},
    {"script_index", [] { return Packed("/LuaIndex."); }, ReadIndex<LuaFileIndices>},
    {"dependence_index", [] { return Packed("/Dependences."); }, ReadIndex<AssetDependenceIndices>},
    {"version_file", [] { return Packed("/Version.bytes"); }, ReadVersionFile},
    {"script_pack", ScriptPacks, ReadScriptPack},
    {"bundle", [] { return Packed(".bundle"); }, LoadEveryAsset},
    {"document", Documents, ReadDocument},
    {"archive", Archives, ReadArchive},
    {"package_configuration", PackageConfigurations, ReadPackageConfiguration},
    {"rich_text", RichTexts, ReadRichText},
    {"service_requests", ServiceRequests, ReadServiceRequests},
};

}  // namespace

// The array lasts as long as the program, which the fuzzer relies on: it keeps a pointer to its
// target, and compares iterators from separate calls.
std::span<const Target> Targets() { return kTargets; }

}  // namespace fuzz
