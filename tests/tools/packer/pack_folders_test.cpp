/*
 * Runs the packer as a separate program on real folders and checks what is on the disk afterwards,
 * whether it succeeded, refused, failed to write, was signalled or killed, or met another pack.
 * The fixture writes two sources that differ in their scripts, packs the earlier one and records
 * digests of both outputs; a test then packs again and compares snapshots. Stages are caught by
 * waiting for the packer's progress lines and acting on the process from there. Tests that need
 * root, a mount namespace or a tool of the machine skip themselves where it is lacking.
 */
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/file_util.h"
#include "engine/indices/asset_file_indices.h"
#include "host/base/files.h"
#include "host/base/json.h"
#include "host/base/text.h"
#include "host/graphics/texture.h"
#include "host/io/http_client.h"
#include "packer/packer.h"
#include "support/client_process.h"
#include "support/nginx.h"
#include "support/world_test.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::Not;
using ZephonEngine::FileUtil;

#ifdef __SANITIZE_THREAD__
// Decides when the signal test lets go of the lock that it holds: before it waits for the pack to
// end, or after.
constexpr bool kSignalsWaitForLocks = true;
#else
constexpr bool kSignalsWaitForLocks = false;
#endif

/// Every file and folder below one, hidden ones too, with the digests of the files' bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  // Sorted by relative name, so two snapshots compare equal when the same names hold the same
  // bytes. Modes, owners and times do not count: the tests that care about those look at them
  // separately.
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder);
    entries[name] = entry.is_directory() ? "(folder)" : ZephonEngine::FileUtil::GetMD5(entry.path());
  }
  return entries;
}

ino_t Inode(const fs::directory_entry& entry) {
  struct stat status {};
  // `lstat` looks at a symbolic link itself, not at its target. Two names with one number are hard
  // links to one file, as long as both are on the same file system.
  return lstat(entry.path().c_str(), &status) == 0 ? status.st_ino : 0;
}

/// Waits, a minute at most, until the condition holds.
bool Eventually(const std::function<bool()>& condition) {
  // One minute natively, five under an emulator.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(test::RealTimeScale());
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// The user and group that a test as root packs as, where it must not be able to write anywhere.
constexpr uid_t kAuthor = 65534;

/// The packer run as a program on folders, with an earlier output of it in place.
class PackFoldersTest : public test::WorldTest {
 protected:
  // The paths are members with initialisers, so they are set before this body runs. The snapshots
  // must come after `PackEarlier`, which makes both outputs.
  PackFoldersTest() {
    // Bytes that do not compress make the bundling take a moment, and the bundle larger than the limit below.
    std::mt19937 random;
    // 4 MiB, from a generator with its default seed, so the bytes are the same in each run and in
    // both sources.
    noise.resize(4 << 20);
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    WriteTree(source, Source("return 1"));
    WriteTree(earlier_source, Source("return 0"));
    PackEarlier();
    earlier = {Snapshot(package), Snapshot(published)};
  }

  struct Outputs {
    std::map<std::string, std::string> package;
    std::map<std::string, std::string> published;
  };

  // The script is the one thing that differs between the earlier and the new source, and it goes
  // into two files: "return 1" gives "return 1" and, under update, "return 1 + 1". That is enough
  // for every comparison to tell an earlier output from a new one.
  FileTree Source(const std::string& script) const {
    return {{"pack.json", "{}"},
            {"builtin/Config/Words.json", "{}"},
            {"Corvane/Lua/Main.lua", script},
            {"Corvane/Art/t.png", host::Texture(2, 2).ToPng()},
            {"Corvane/Art/Noise.bytes", noise},
            {"Corvane/Font/Sans.ttf.link", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf\n"},
            {"update/Corvane/Lua/Main.lua", script + " + 1"}};
  }

  std::vector<std::string> Arguments(const std::string& from) const {
    return {test::BuildPath("bin/palemoor-pack"), from, "--package", package, "--published", published};
  }
  /// The packer under a shell that runs `prefix` first and passes its standard error on as output. `wrapper` runs the
  /// shell.
  std::vector<std::string> InShell(const std::string& prefix, const std::vector<std::string>& packer = {},
                                   const std::vector<std::string>& wrapper = {}) const {
    // The wrapper stands outermost, so a namespace or a dropped right also covers the shell and
    // its prefix.
    std::vector<std::string> arguments = wrapper;
    for (const char* word : {"/bin/sh", "-c"}) arguments.push_back(word);
    // `exec` puts the packer in the shell's place under the same process number, so a signal sent
    // to the process reaches the packer, and limits or a umask set by the prefix stay in force.
    // The word "sh" after it becomes `$0`, and the rest becomes `"$@"`, which keeps words with
    // blanks whole.
    arguments.push_back(prefix + "exec \"$@\" 2>&1");
    arguments.push_back("sh");
    for (const std::string& word : test::EmulatorCommand()) arguments.push_back(word);
    // No packer words means the usual command line on the new source.
    for (const std::string& word : packer.empty() ? Arguments(source) : packer) arguments.push_back(word);
    return arguments;
  }
  test::Outcome Run(const std::string& from) const { return test::Process(Arguments(from)).Wait(); }

  /// What runs a command in a mount namespace of its own, whose mounts end with it; empty, with the reason in
  /// `refused`, where there is none. As root a mount namespace is enough; elsewhere one's own user namespace may give
  /// one.
  std::vector<std::string> MountNamespace(std::string& refused) const {
    const std::string unshare_program = "/usr/bin/unshare";
    if (!fs::exists(unshare_program)) {
      refused = "mounting in a namespace of its own needs " + unshare_program;
      return {};
    }
    // Filled in before the tries, so it holds text on success too: callers go by whether the
    // returned command is empty.
    refused = "this machine gives no mount namespace to mount in: ";
    for (const char* flags : {"-m", "-rm"}) {
      // Really mounts and unmounts, since the program being there does not mean that the machine
      // lets it mount. The `$0` in the script is `published`, the first word after it.
      const test::Outcome outcome = test::Process({unshare_program, flags, "/bin/sh", "-c",
                                                   "mount -t tmpfs none \"$0\" && umount \"$0\"", published})
                                        .Wait();
      if (outcome.status == 0) return {unshare_program, flags};
      refused += outcome.errors;
    }
    return {};
  }

  // `ASSERT_EQ` returns from the function that it stands in and needs that to return void, so it
  // cannot stand in the constructor. A failure here is recorded, but the caller goes on.
  void PackEarlier() const { ASSERT_EQ(Run(earlier_source).status, 0); }

  /// Gives the test's folder and all that it holds to the author, another user than root, who may not write anywhere,
  /// and returns what runs a command as the author, in no other group. Root only.
  std::vector<std::string> GiveToAuthor() const {
    // The iteration below does not visit the top folder itself, so it is given away first.
    // `lchown` changes a link and not what it points to.
    EXPECT_EQ(lchown(folder.Path().c_str(), kAuthor, kAuthor), 0);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path())) {
      EXPECT_EQ(lchown(entry.path().c_str(), kAuthor, kAuthor), 0) << entry.path();
    }
    // These words go in front of a command, as a wrapper for `InShell`.
    return {"/usr/bin/setpriv", fmt::format("--reuid={}", kAuthor), fmt::format("--regid={}", kAuthor),
            "--clear-groups"};
  }

  /// Each output is the earlier one or the new one, whole.
  void ExpectEarlierOrNew(const Outputs& latest) const {
    // The outputs are judged one by one, so a new published tree beside an earlier package passes.
    // A kill between the two swaps leaves just that.
    EXPECT_THAT(Snapshot(package), AnyOf(Eq(earlier.package), Eq(latest.package)));
    EXPECT_THAT(Snapshot(published), AnyOf(Eq(earlier.published), Eq(latest.published)));
  }

  std::vector<std::string> TopLevel() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
      // Hidden names are listed too, so a tree left at ".package.packing" makes the comparison
      // fail.
      names.push_back(entry.path().filename());
    }
    // A directory is listed in no set order, and `ElementsAre` compares in order.
    std::ranges::sort(names);
    return names;
  }

  const std::string source = folder / "source";
  const std::string earlier_source = folder / "earlier";
  // The same path as the package folder that `Sandbox` gives to the environment.
  const std::string package = folder / "package";
  const std::string published = folder / "published";
  std::string noise;
  Outputs earlier;
};

TEST_F(PackFoldersTest, WhatTheClientCouldNotLoadAndOverlappingFoldersAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    std::string file;
    std::string bytes;
    std::vector<std::string> arguments;
    std::vector<std::string> named;
  };
  const std::string case_source = folder / "case";
  // A row without a file tries its own command line on a good source; a row with one adds that
  // file to the source and uses the usual command line. The second row spells one folder in two
  // ways, so comparing the texts of the paths would miss it. The rows after it put one folder
  // inside another, in either direction.
  const Case cases[] = {
      {"", "", {case_source, "--package", package, "--published", package}, {"--package", "--published", package}},
      {"", "", {case_source, "--package", package, "--published", folder / "./package/"}, {package, "package/"}},
      {"", "", {case_source, "--package", package, "--published", package + "/in"}, {package, package + "/in"}},
      {"", "", {case_source, "--package", case_source + "/out"}, {case_source, case_source + "/out"}},
      {"", "", {case_source, "--package", folder.Path()}, {case_source, folder.Path()}},
      // The names beside the outputs where their new trees are built.
      {"", "", {folder / ".package.packing", "--package", package}, {"builds --package", ".package.packing"}},
      {"",
       "",
       {case_source, "--package", folder / ".published.packing", "--published", published},
       {"builds --published", ".published.packing"}},
      {"Corvane/Lua/Bad.lua", "local a =\n= 1", {}, {"Corvane/Lua/Bad.lua:2:"}},
      {"update/Corvane/Lua/Main.lua", "return (", {}, {"update/Corvane/Lua/Main.lua:1:"}},
      {"Corvane/Art/Bad.png", "no picture", {}, {"Corvane/Art/Bad.png"}},
      {"builtin/UI/Bad.ttf", "no font", {}, {"builtin/UI/Bad.ttf"}},
      {"Corvane/Font/Gone.ttf.link", "/nowhere/Gone.ttf", {}, {"Corvane/Font/Gone.ttf.link", "/nowhere/Gone.ttf"}},
      {"Corvane/Font/Near.ttf.link", "fonts/Near.ttf", {}, {"Corvane/Font/Near.ttf.link", "absolute"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.file.empty() ? row.arguments.back() : row.file);
    FileTree files = Source("return 1");
    // This may add a file or take the place of a good one, as the row for the update script does.
    if (!row.file.empty()) files[row.file] = row.bytes;
    WriteTree(case_source, files);
    // Covers the whole test folder, with sources and outputs, so a stray file anywhere in it
    // shows.
    const auto before = Snapshot(folder.Path());

    std::vector<std::string> arguments = Arguments(case_source);
    // A row's own arguments hold no program name, so it is put in front afterwards.
    if (!row.arguments.empty()) arguments.assign(row.arguments.begin(), row.arguments.end());
    if (!row.arguments.empty()) arguments.insert(arguments.begin(), test::BuildPath("bin/palemoor-pack"));
    const test::Outcome outcome = test::Process(arguments).Wait();

    EXPECT_EQ(outcome.status, 2);
    for (const std::string& name : row.named) EXPECT_THAT(outcome.errors, HasSubstr(name));
    EXPECT_EQ(Snapshot(folder.Path()), before);
    // Removed so that a bad file of this row cannot be what the next one is refused for.
    fs::remove_all(case_source);
  }
}

TEST_F(PackFoldersTest, AWriteThatFailsLeavesTheEarlierOutputsAndNothingBeside) {
  const std::string fresh = folder / "fresh";
  // Outputs that were there, and outputs in folders that the pack has to make.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, package},
      {{test::BuildPath("bin/palemoor-pack"), source, "--package", fresh + "/a/package", "--published",
        fresh + "/b/published"},
       fresh + "/a/package"},
  };
  for (const auto& [arguments, named] : cases) {
    SCOPED_TRACE(named);
    const auto before = Snapshot(folder.Path());
    // Set before the packer starts, so that no write can come first; the shell counts in blocks of 512 bytes or more.
    const test::Outcome outcome = test::Process(InShell("ulimit -f 2048 && ", arguments)).Wait();

    // Passing the limit also raises SIGXFSZ, which ends a process by default. A status of 2 with
    // the text of `EFBIG` shows that the packer gets the failed write and reports it itself.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.output,
                AllOf(HasSubstr("palemoor-pack: cannot write"), HasSubstr(named), HasSubstr(std::strerror(EFBIG))));
    // In the second case the snapshot has no "fresh" at all, so the parent folders that the pack
    // made must be gone too, not just its trees.
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

TEST_F(PackFoldersTest, ALooseFileChangedWhileItIsPackedIsPublishedUnderTheDigestOfItsBytes) {
  const std::string tune = source + "/loose/Audio/Tune.bnk";
  host::WriteFile(tune, "first tune");
  test::Process paused(InShell(""));
  ASSERT_TRUE(paused.AwaitOutput("palemoor-pack: bundling"));
  // Stopped after reading and checking, with the copy still to come. The new text has 19 bytes and
  // the old one 10, so a size or digest kept from before the pause would not fit the bytes that
  // are copied.
  paused.Signal(SIGSTOP);
  host::WriteFile(tune, "second tune, longer");
  paused.Signal(SIGCONT);
  ASSERT_EQ(paused.Wait().status, 0);

  const FileTree packaged = Below(ReadTree(package), "packaged/Android");
  const auto version = host::Split(packaged.at("Version/Version.bytes"), '|');
  const FileTree served = Below(ReadTree(published), "Android");
  const host::Value release = host::ParseJson(host::ReadFile(published + "/" + Release::kFileName));
  // Each output names its index in its own way: the package by the first part of its version file,
  // the published tree by its release summary.
  const std::pair<const FileTree*, std::string> outputs[] = {{&packaged, std::string(version.front())},
                                                             {&served, release["AssetIndexMd5"].AsText()}};
  for (const auto& [files, index_md5] : outputs) {
    ZephonEngine::AssetFileIndices index;
    ASSERT_TRUE(index.LoadBytes(files->at(FileUtil::VersionedName("Version/FileIndex.bytes", index_md5))));
    for (const auto& record : index.AssetList()) {
      const std::string name(record->FileName());
      // Some names stay plain, but in the package alone. The published tree has each file under a
      // name made from its digest.
      const bool plain = files == &packaged && FileUtil::KeepsPlainName(name);
      const auto file = files->find(plain ? name : FileUtil::VersionedName(name, record->Md5()));
      ASSERT_NE(file, files->end()) << name;
      // The digest is taken anew from the stored bytes, so the index, the file's name and its
      // content must all agree.
      EXPECT_EQ(FileUtil::GetMD5OfBytes(file->second), record->Md5()) << name;
    }
  }
}

TEST_F(PackFoldersTest, AFileLargerThanAnIndexCanStateIsRefusedBeforeItIsCopied) {
  const std::string movie = source + "/loose/Movie/Intro.mp4";
  // `resize_file` needs a file that exists, so an empty one is written first.
  host::WriteFile(movie, "");
  // Sparse, so that it takes no room and no time.
  fs::resize_file(movie, std::uintmax_t{1} << 31);
  const test::Outcome outcome = Run(source);

  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.errors, HasSubstr("'loose/Movie/Intro.mp4' is 2147483648 bytes, more than the 2147483647"));
  EXPECT_EQ(Snapshot(package), earlier.package);
  EXPECT_EQ(Snapshot(published), earlier.published);
  // No building tree may be left beside the outputs, not even an empty one.
  EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "package", "published", "source"));
}

TEST_F(PackFoldersTest, APackKilledAtAnyStageLeavesEachOutputWholeAndTheNextPackClearsUp) {
  // A whole pack first, to learn what the new outputs look like. The loop then starts from the
  // earlier ones each time.
  ASSERT_EQ(Run(source).status, 0);
  const Outputs latest{Snapshot(package), Snapshot(published)};
  // What goes to the folders is what the same source gives in memory.
  const Packed packed = Pack(ReadTree(source));
  EXPECT_EQ(ReadTree(package), packed.package);
  EXPECT_EQ(ReadTree(published), packed.published);

  // In the order that the packer goes through them. The published tree is replaced before the
  // package.
  const std::string stages[] = {"reading",
                                "checking",
                                "bundling the package's",
                                "bundling the published tree's",
                                "writing " + package,
                                "writing " + published,
                                "replacing " + published,
                                "replacing " + package};
  for (const std::string& stage : stages) {
    SCOPED_TRACE(stage);
    PackEarlier();
    test::Process killed(InShell(""));
    // The packer runs on while the line is being read, so the signal may land later than the named
    // stage. That is why either whole output is accepted afterwards.
    ASSERT_TRUE(killed.AwaitOutput("palemoor-pack: " + stage));
    // SIGKILL cannot be handled, so the killed pack clears up nothing and may leave its building
    // trees behind.
    killed.Signal(SIGKILL);
    killed.Wait();
    ExpectEarlierOrNew(latest);

    // The next pack must cope with those leftovers: it succeeds, gives the same outputs as an
    // undisturbed one, and leaves no other name in the folder.
    ASSERT_EQ(Run(source).status, 0);
    EXPECT_EQ(Snapshot(package), latest.package);
    EXPECT_EQ(Snapshot(published), latest.published);
    EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "package", "published", "source"));
  }
}

TEST_F(PackFoldersTest, ThePublishedTreeIsInPlaceBeforeThePackageIsReplaced) {
  ASSERT_EQ(Run(source).status, 0);
  const Outputs latest{Snapshot(package), Snapshot(published)};
  PackEarlier();
  test::Process killed(InShell(""));
  // The line for the package comes after the swap of the published tree, so that tree must be the
  // new one. Whether the package was swapped before the kill arrived is open, and both results
  // pass.
  ASSERT_TRUE(killed.AwaitOutput("palemoor-pack: replacing " + package));
  killed.Signal(SIGKILL);
  killed.Wait();

  EXPECT_EQ(Snapshot(published), latest.published);
  EXPECT_THAT(Snapshot(package), AnyOf(Eq(earlier.package), Eq(latest.package)));
}

TEST_F(PackFoldersTest, ASignalRemovesWhatThePackMadeAndLeavesTheOutputsAsTheyWere) {
  const std::string fresh = folder / "fresh";
  const std::vector<std::string> into_fresh{test::BuildPath("bin/palemoor-pack"),
                                            source,
                                            "--package",
                                            fresh + "/a/package",
                                            "--published",
                                            fresh + "/b/published"};
  struct Case {
    int signal;
    std::string stage;
    bool fresh = false;
    /// Held by the test, as by another pack.
    bool locked = false;
  };
  // Each row stops the pack at another stage. Those marked fresh write below folders that do not
  // exist yet, so the handling of the signal has to remove the parents as well. The last row stops
  // a pack that has not got its lock.
  const Case cases[] = {
      {SIGINT, "bundling the package's"},
      {SIGTERM, "bundling the published tree's", true},
      {SIGHUP, "writing " + package},
      {SIGINT, "writing " + fresh + "/b/published", true},
      {SIGTERM, "waiting for another pack into '" + folder.Path() + "'", false, true},
  };
  // Copied whole into each output as it is written, so that the signal comes during a copy that takes a while.
  for (const char* large : {"builtin/Movie.bytes", "server/Movie.bytes"}) {
    host::WriteFile(source + "/" + large, "");
    // 96 MiB without data blocks: making the files takes no time, but copying them does.
    fs::resize_file(source + "/" + large, 96 << 20);
  }
  for (const Case& row : cases) {
    SCOPED_TRACE(row.stage);
    const auto before = Snapshot(folder.Path());
    // Opened in each row, though one row alone locks it. A `flock` belongs to the open file and
    // lasts until its last descriptor closes. With `O_CLOEXEC` the started pack does not keep a
    // copy, so closing it here really frees the lock.
    const int other = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    if (row.locked) {
      ASSERT_EQ(flock(other, LOCK_EX), 0);
    }
    test::Process stopped(InShell("", row.fresh ? into_fresh : std::vector<std::string>{}));
    ASSERT_TRUE(stopped.AwaitOutput("palemoor-pack: " + row.stage));
    stopped.Signal(row.signal);
    // The thread sanitizer holds a signal back until a blocking call that it does not know, such as the wait for a
    // lock, returns: there the lock must go first, and the signal is handled before the pack goes on.
    if (kSignalsWaitForLocks) close(other);
    const test::Outcome outcome = stopped.Wait();
    // Without the sanitizer the lock is held until the pack has ended, which shows that the signal
    // broke off the wait and not the lock becoming free.
    if (!kSignalsWaitForLocks) close(other);

    // The shell's way to tell of a signal: SIGINT, number 2, gives 130, and SIGTERM, number 15,
    // gives 143.
    EXPECT_EQ(outcome.status, 128 + row.signal);
    EXPECT_THAT(outcome.output, HasSubstr("palemoor-pack: stopped by SIG"));
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

// Stricter than the test with SIGKILL: a signal that can be handled must not leave one output new
// and the other earlier, so the pack either puts back what it swapped or finishes.
TEST_F(PackFoldersTest, ASignalDuringTheSwapsLeavesBothOutputsEarlierOrBothNew) {
  ASSERT_EQ(Run(source).status, 0);
  const Outputs latest{Snapshot(package), Snapshot(published)};
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    PackEarlier();
    test::Process stopped(InShell(""));
    ASSERT_TRUE(stopped.AwaitOutput("palemoor-pack: replacing " + published));
    stopped.Signal(signal);
    const test::Outcome outcome = stopped.Wait();

    const Outputs after{Snapshot(package), Snapshot(published)};
    // 0 when the signal came too late to stop the pack. The check below then finds both outputs
    // new.
    EXPECT_THAT(outcome.status, AnyOf(0, 128 + signal));
    EXPECT_TRUE((after.package == earlier.package && after.published == earlier.published) ||
                (after.package == latest.package && after.published == latest.published));
    EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "package", "published", "source"));
  }
}

TEST_F(PackFoldersTest, AMountedOutputIsRefusedBeforeEitherOutputIsTouched) {
  std::string refused;
  const std::vector<std::string> unshare = MountNamespace(refused);
  // An empty command means that neither way to a namespace worked, and `refused` then says why.
  if (unshare.empty()) GTEST_SKIP() << refused;

  // Each mount lives in the packer's own namespace, and ends with it.
  const std::pair<std::string, std::string> cases[] = {
      {"mount -t tmpfs none " + published + " && ", published},
      {"mount --bind " + published + " " + published + " && ", published},
      {"mount --bind " + package + " " + package + " && ", package},
  };
  for (const auto& [mount, named] : cases) {
    SCOPED_TRACE(mount);
    const auto before = Snapshot(folder.Path());
    // The mount runs in the prefix, inside the namespace that `unshare` made, so the snapshots
    // taken out here see the plain folders.
    const test::Outcome outcome = test::Process(InShell(mount, {}, unshare)).Wait();

    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.output,
                AllOf(HasSubstr("'" + named + "' is a mount point"), HasSubstr("give a folder below the mount point")));
    // The folder that is not mounted counts as well: when one output is refused, the other must
    // not have been replaced.
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

TEST_F(PackFoldersTest, AnotherUsersOutputInAStickyFolderIsRefusedBeforeAnythingIsWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "giving an output to another user needs root";
  const std::string shared = folder / "shared";
  const std::string output = shared + "/package";
  fs::create_directory(shared);
  // Everyone may write here, but the sticky bit lets an entry be renamed or removed only by its
  // owner, the folder's owner, or a process with the right `CAP_FOWNER`.
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  // Makes the output that is then given away. It has to exist, since a new name in a sticky folder
  // is open to everyone.
  ASSERT_EQ(test::Process({test::BuildPath("bin/palemoor-pack"), source, "--package", output}).Wait().status, 0);
  // Neither the output nor the folder is this user's.
  ASSERT_EQ(chown(output.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chown(shared.c_str(), 65533, 65533), 0);
  const auto before = Snapshot(shared);

  // Root without the right to rename what others own in a sticky folder is as any other author there.
  std::vector<std::string> arguments{"/usr/bin/setpriv", "--bounding-set=-fowner"};
  // The emulator stands between `setpriv` and the packer, because `setpriv` is a program of the
  // machine itself.
  for (const std::string& word : test::EmulatorCommand()) arguments.push_back(word);
  for (const std::string& word :
       std::vector<std::string>{test::BuildPath("bin/palemoor-pack"), source, "--package", output}) {
    arguments.push_back(word);
  }
  const test::Outcome outcome = test::Process(arguments).Wait();

  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.errors, AllOf(HasSubstr("'" + output + "'"), HasSubstr("sticky folder '" + shared + "'")));
  // Without this progress line the refusal came before the writing stage, and not from a rename
  // that failed at the end.
  EXPECT_THAT(outcome.errors, Not(HasSubstr("writing")));
  EXPECT_EQ(Snapshot(shared), before);
}

TEST_F(PackFoldersTest, AnEarlierTreeThatCannotBeRemovedIsAWarningOnceTheNewOneIsInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "a folder that another user wrote needs root to make";
  // A folder of the earlier package that this author may not empty, as one that another user wrote: the packer opens
  // only its own user's folders to itself.
  const std::string locked = package + "/builtin";
  ASSERT_EQ(chown(locked.c_str(), 65534, 65534), 0);
  // A folder without write permission cannot be emptied by someone who is neither its owner nor
  // allowed to pass over modes. The package folder around it stays writable, so the swap itself
  // can go through.
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  // Root, without the right to pass over modes, is as any other author here.
  test::Process pack(InShell("", {}, {"/usr/bin/setpriv", "--bounding-set=-dac_override"}));
  const test::Outcome outcome = pack.Wait();
  const std::string left = folder / ".package.packing";
  // Succeeds only when the earlier tree lies under that name, so it also checks where it was left.
  // It makes the folder writable again for the cleaning up.
  ASSERT_EQ(chmod((left + "/builtin").c_str(), 0755), 0);

  // The new trees are in place by then, so what is left over does not make the pack fail.
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr(fmt::format("warning: cannot remove the earlier tree of '{}', which is left "
                                                    "at '{}': Permission denied",
                                                    package, left)));
  // The warning concerns the earlier tree alone: both outputs have changed.
  EXPECT_NE(Snapshot(package), earlier.package);
  EXPECT_NE(Snapshot(published), earlier.published);
}

TEST_F(PackFoldersTest, AnOutputKeepsTheModeOwnerAndGroupOfItsTopFolder) {
  // Another owner and group only where this user may give them.
  const bool root = geteuid() == 0;
  // A plain user keeps its own ids, which still checks the modes.
  const uid_t owner = root ? 65534 : geteuid();
  const gid_t group = root ? 65534 : getegid();
  // Two modes that a new folder would not get by itself: 02750 with the set-group-id bit, and 0700
  // without anything for others.
  const std::pair<std::string, mode_t> cases[] = {{published, 02750}, {package, 0700}};
  for (const auto& [output, mode] : cases) {
    ASSERT_EQ(chown(output.c_str(), owner, group), 0);
    ASSERT_EQ(chmod(output.c_str(), mode), 0);
  }
  ASSERT_EQ(Run(source).status, 0);

  for (const auto& [output, mode] : cases) {
    SCOPED_TRACE(output);
    struct stat after {};
    ASSERT_EQ(stat(output.c_str(), &after), 0);
    // The mask drops the bits for the file's type and keeps the permissions with the set-id and
    // sticky bits, so 02750 is compared whole.
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_EQ(after.st_uid, owner);
    EXPECT_EQ(after.st_gid, group);
  }
  EXPECT_EQ(ReadTree(published), Pack(ReadTree(source)).published);
}

TEST_F(PackFoldersTest, AnOwnerOrGroupOfTheTopFolderThatTheAuthorMayNotGiveIsAWarningOnceTheNewTreeIsInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "a folder of a group that its owner is not in needs root to make";
  // As a web root that an administrator gave to a server's group, or to another user, and left open to the author.
  constexpr uid_t kOtherUser = 12345;
  constexpr gid_t kOtherGroup = 12345;
  // This comes before the next lines, since it sets the owner and group of everything in the
  // folder and would undo them.
  const std::vector<std::string> as_author = GiveToAuthor();
  // The author owns this folder but is not in its group, and an owner may give a folder only to a
  // group that it belongs to.
  ASSERT_EQ(chown(published.c_str(), kAuthor, kOtherGroup), 0);
  ASSERT_EQ(chmod(published.c_str(), 02750), 0);
  // Here the owner is someone else, and giving a folder to another user takes a right that the
  // author lacks. The open mode below still lets the author write in it.
  ASSERT_EQ(chown(package.c_str(), kOtherUser, kAuthor), 0);
  ASSERT_EQ(chmod(package.c_str(), 0777), 0);
  const test::Outcome outcome = test::Process(InShell("", {}, as_author)).Wait();

  // Two warnings and a status of 0: a lost owner or group does not undo a good pack.
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_THAT(outcome.output, HasSubstr(fmt::format("warning: '{}' could not keep the group {} of the earlier tree",
                                                    published, kOtherGroup)));
  EXPECT_THAT(outcome.output, HasSubstr(fmt::format("warning: '{}' could not keep the owner {} of the earlier tree",
                                                    package, kOtherUser)));
  EXPECT_EQ(ReadTree(published), Pack(ReadTree(source)).published);
}

// A failing pack removes the parent folders that it made, while others may be about to use them.
// Several packs of both kinds race for the same new parents, over many rounds, since the order in
// which they meet changes.
TEST_F(PackFoldersTest, PacksThatFailBesideGoodOnesIntoNewParentsNeverMakeTheGoodOnesFail) {
  const std::string small = folder / "small";
  // Small enough to pack quickly, yet its 4096 bytes of filler are more than the one block of 512
  // or 1024 bytes that a failing pack may write.
  WriteTree(
      small,
      {{"pack.json", "{}"}, {"Corvane/Lua/Main.lua", "return 1"}, {"Corvane/Art/Filler.bytes", noise.substr(0, 4096)}});
  const std::string parent = folder / "fresh/x/y";
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<test::Process>> good;
    std::vector<std::unique_ptr<test::Process>> failing;
    for (int pack = 0; pack < 3; ++pack) {
      const std::vector<std::string> into{test::BuildPath("bin/palemoor-pack"), small, "--package",
                                          fmt::format("{}/p{}", parent, pack)};
      // A write of more than one block fails.
      failing.push_back(std::make_unique<test::Process>(
          InShell("ulimit -f 1 && ",
                  {test::BuildPath("bin/palemoor-pack"), small, "--package", fmt::format("{}/f{}", parent, pack)})));
      // All six packs of a round are started before the first is waited for, so they overlap.
      good.push_back(std::make_unique<test::Process>(InShell("", into)));
    }
    // The failing packs must fail by themselves with a status of 2, or the round would have tested
    // nothing.
    for (const auto& pack : failing) EXPECT_EQ(pack->Wait().status, 2);
    for (const auto& pack : good) {
      const test::Outcome outcome = pack->Wait();
      EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
    EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "fresh", "package", "published", "small", "source"));
    std::vector<std::string> outputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(parent)) outputs.push_back(entry.path().filename());
    std::ranges::sort(outputs);
    // The failing packs leave no "f0" to "f2" here, and none leaves a hidden building tree.
    EXPECT_THAT(outputs, ElementsAre("p0", "p1", "p2"));
    // Removed so that the next round has to make all three levels anew.
    fs::remove_all(folder / "fresh");
  }
}

TEST_F(PackFoldersTest, ALinkToNothingAtOrAboveAnOutputIsRefusedAndKept) {
  const std::string dangling = folder / "dangling";
  // "nowhere" does not exist, so the link points to nothing.
  fs::create_directory_symlink(folder / "nowhere", dangling);
  // The link once as the output itself and once as a folder above it, each with its own message.
  const std::pair<std::string, std::string> cases[] = {
      {dangling, "'" + dangling + "' is a link to nothing"},
      {dangling + "/below/package", "cannot create '" + dangling + "/below'"},
  };
  for (const auto& [output, message] : cases) {
    SCOPED_TRACE(output);
    const test::Outcome outcome =
        test::Process({test::BuildPath("bin/palemoor-pack"), source, "--package", output}).Wait();
    EXPECT_EQ(outcome.status, 2);
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    // "dangling" is still there and "nowhere" is not: the link was neither replaced nor followed
    // to make its target.
    EXPECT_THAT(TopLevel(), ElementsAre("dangling", "device", "earlier", "package", "published", "source"));
  }
}

TEST_F(PackFoldersTest, APackThatWaitedForOneThatFailedHoldsTheFolderThatTheFailedOneRemoved) {
  const std::string fresh = folder / "fresh";
  const std::vector<std::string> into_fresh{test::BuildPath("bin/palemoor-pack"),
                                            source,
                                            "--package",
                                            fresh + "/package",
                                            "--published",
                                            fresh + "/published"};
  // The limit makes this pack fail, but only when it writes. At the bundling stage it still holds
  // the lock of the folder that it made.
  test::Process failing(InShell("ulimit -f 2048 && ", into_fresh));
  ASSERT_TRUE(failing.AwaitOutput("palemoor-pack: bundling"));
  // Stopped, it cannot fail before the second pack has begun to wait for its lock.
  failing.Signal(SIGSTOP);
  test::Process waiting(InShell("", into_fresh));
  ASSERT_TRUE(waiting.AwaitOutput("palemoor-pack: waiting for another pack into '" + fresh + "'"));
  failing.Signal(SIGCONT);
  EXPECT_EQ(failing.Wait().status, 2);

  // The failed pack removed the folder that it had made, while the other waited for its lock there.
  ASSERT_TRUE(waiting.AwaitOutput("palemoor-pack: bundling"));
  // Stopped, so that it cannot finish and free its lock before the lock is tried below.
  waiting.Signal(SIGSTOP);
  const int third = open(fresh.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(third, 0);
  // Tries the lock of the folder that stands at the path now, without waiting. Had the second pack
  // kept just the lock of the removed folder, this one would be free and a third pack could write
  // beside it.
  EXPECT_NE(flock(third, LOCK_EX | LOCK_NB), 0);
  close(third);
  waiting.Signal(SIGCONT);
  EXPECT_EQ(waiting.Wait().status, 0);
}

TEST_F(PackFoldersTest, APackWaitsWhileAnotherWritesBesideTheSameOutputs) {
  // The lock of the folder that holds both outputs, as another pack would hold it.
  const int other = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  test::Process waiting(InShell(""));
  ASSERT_TRUE(waiting.AwaitOutput("palemoor-pack: waiting for another pack into '" + folder.Path() + "'"));
  // While the pack waits it has changed nothing: the earlier package is in place, and no building
  // tree stands beside it.
  EXPECT_EQ(Snapshot(package), earlier.package);
  EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "package", "published", "source"));

  // Closing the descriptor frees the lock, and the waiting pack goes on to a normal end.
  close(other);
  EXPECT_EQ(waiting.Wait().status, 0);
  EXPECT_EQ(ReadTree(package), Pack(ReadTree(source)).package);
}

TEST_F(PackFoldersTest, AWebServerOfAnotherUserServesEveryPublishedFileOfATreeSharedWithItsGroupOrAcl) {
  if (geteuid() != 0) GTEST_SKIP() << "a web server whose workers are another user, and a group given away, need root";
  const std::string worker = "www-data";
  if (!getpwnam(worker.c_str())) GTEST_SKIP() << "there is no user " << worker << " to serve as";
  const std::string setfacl = "/usr/bin/setfacl";
  const std::string getfacl = "/usr/bin/getfacl";
  if (!fs::exists(setfacl) || !fs::exists(getfacl)) GTEST_SKIP() << "sharing through an ACL needs the package acl";
  // A loose file beside the bundles, which both outputs hold too.
  host::WriteFile(source + "/loose/Audio/Tune.bnk", "tune");
  struct Case {
    std::string sharing;
    std::string umask;
    /// Alike in both outputs, the bundles and loose files are one file with two names.
    bool linked;
  };
  // Three ways to let the worker read: everyone may, its group may, or an ACL names it. `{0}` is
  // the published folder, `{1}` the worker and `{2}` the program `setfacl`. In the last two the
  // access to the published tree differs from the package's, so one file cannot serve as both.
  const Case cases[] = {
      {"chmod 0755 {0}", "022", true},
      {"chgrp -R {1} {0} && chmod 2750 {0}", "027", false},
      {"chmod 0750 {0} && {2} -R -m u:{1}:rX {0} && {2} -R -d -m u:{1}:rX {0}", "027", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.sharing);
    // An output keeps the access of the one it replaces, so the sharing of the row before must go
    // with its folder.
    fs::remove_all(published);
    PackEarlier();
    const test::Outcome shared =
        test::Process({"/bin/sh", "-c", fmt::format(fmt::runtime(row.sharing), published, worker, setfacl)}).Wait();
    if (shared.status != 0) GTEST_SKIP() << "this file system does not take the sharing: " << shared.errors;
    // Lists the owner, the group, the mode and any ACL in one text, so a single comparison covers
    // all of them.
    const auto top_access = [&] { return test::Process({getfacl, "-p", published}).Wait().output; };
    const std::string before = top_access();
    // A umask of 027 takes everything from others, so in those rows the worker can read new files
    // only through the group or the ACL.
    const test::Outcome outcome = test::Process(InShell("umask " + row.umask + " && ")).Wait();
    ASSERT_EQ(outcome.status, 0) << outcome.output;

    EXPECT_EQ(top_access(), before);
    std::set<ino_t> packaged;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(package)) {
      // The file numbers of the package, to find the published files that are the same file under
      // a second name.
      if (entry.is_regular_file()) packaged.insert(Inode(entry));
    }
    const test::Nginx nginx(folder, worker);
    int served = 0;
    int linked = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(published)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().lexically_relative(published);
      try {
        EXPECT_EQ(host::HttpClient::Fetch({.url = nginx.Url() + "/" + name}).body, host::ReadFile(entry.path()));
        // Counted only when the fetch did not throw. The check that it is above 0 keeps an empty
        // tree from passing.
        ++served;
      } catch (const host::WebError& error) {
        // Records the failure and goes on, so one run names each file that the worker cannot read.
        ADD_FAILURE() << name << ": " << error.what() << " " << error.StatusCode();
      }
      linked += packaged.contains(Inode(entry)) ? 1 : 0;
    }
    EXPECT_GT(served, 0);
    // At least one shared file is expected in the first row, and none in the others.
    EXPECT_EQ(linked > 0, row.linked) << linked << " of " << served << " published files are the package's too";
  }
}

TEST_F(PackFoldersTest, EveryPackIntoAReadOnlyOutputSucceedsAndLeavesNothingBeside) {
  // Root may write anywhere: the author is another user, who owns the folders.
  const std::vector<std::string> as_author = geteuid() == 0 ? GiveToAuthor() : std::vector<std::string>{};
  // Packed in memory, as the measure for what each run puts on the disk.
  const Packed packed = Pack(ReadTree(source));
  const auto read_only = [&](const std::string& how) {
    for (const std::string& output : {package, published}) {
      // The output is the word after the script, and so its `$0`.
      ASSERT_EQ(test::Process({"/bin/sh", "-c", how + " \"$0\"", output}).Wait().status, 0);
    }
  };
  // First the top folder alone is closed to writing, then everything in the tree, which makes the
  // earlier tree harder to remove.
  for (const std::string how : {"chmod 0555", "chmod -R a-w"}) {
    SCOPED_TRACE(how);
    read_only(how);
    // The second pack meets an output that a pack made while keeping the read-only mode, not one
    // that `chmod` prepared.
    for (int pack = 0; pack < 2; ++pack) {
      const test::Outcome outcome = test::Process(InShell("", {}, as_author)).Wait();
      EXPECT_EQ(outcome.status, 0) << outcome.output;
      EXPECT_THAT(outcome.output, Not(HasSubstr("warning")));
      EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "package", "published", "source"));
    }
    EXPECT_EQ(ReadTree(package), packed.package);
    EXPECT_EQ(ReadTree(published), packed.published);
    // The top folder was 0555 before, and taking write permission away again does not change it,
    // so this holds for both ways.
    EXPECT_EQ(fs::status(published).permissions(), fs::perms(0555));
  }

  // The trees that a signal's handler removes are read-only too: the new ones, given the earlier mode for the swaps
  // and put back, or the earlier ones once both are swapped.
  test::Process stopped(InShell("", {}, as_author));
  ASSERT_TRUE(stopped.AwaitOutput("palemoor-pack: replacing " + published));
  stopped.Signal(SIGINT);
  // The signal may come before the swaps are settled or after, so both ends are right. What
  // matters is that no read-only tree is left beside the outputs.
  EXPECT_THAT(stopped.Wait().status, AnyOf(0, 128 + SIGINT));
  EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "package", "published", "source"));
}

TEST_F(PackFoldersTest, AnOutputFromAnOverlaysLowerLayerIsRefusedBeforeBundlingOrWhereThatIsHiddenAtTheSwap) {
  std::string refused;
  const std::vector<std::string> unshare = MountNamespace(refused);
  if (unshare.empty()) GTEST_SKIP() << refused;
  // A blank, which the mount table writes in octal.
  const std::string lower = folder / "image layer";
  const std::string upper = folder / "upper";
  const std::string work = folder / "work";
  const std::string merged = folder / "merged";
  fs::create_directories(lower);
  fs::create_directories(merged);
  // The copy plays the part of an output that came with an image: in the merged folder it is seen,
  // but it lies in the lower layer.
  fs::copy(published, lower + "/published", fs::copy_options::recursive);
  const std::string overlay = fmt::format("mount -t overlay overlay -o 'lowerdir={},upperdir={},workdir={}' {} && ",
                                          lower, upper, work, merged);
  const std::string from_image = merged + "/published";
  const std::string made_there = merged + "/made";
  // Packs once into the overlay during the setup, so that the last row replaces an output that was
  // made there.
  const std::string fresh_pack =
      fmt::format("{} {} --package {} >/dev/null && ", test::BuildPath("bin/palemoor-pack"), source, made_there);
  struct Case {
    std::string setup;
    std::string output;
    int status;
    std::vector<std::string> said;
    bool bundled;
  };
  const std::string advice = "give a folder made in the container";
  // An overlay may refuse with `EXDEV` to rename a folder that is in its lower layer, which is
  // what the first three rows come down to. `chmod` in the second copies the folder up without
  // taking it out of the lower layer. In the last the folder exists in the upper layer alone, and
  // the swap works.
  const Case cases[] = {
      {"", from_image, 2, {"cannot replace '" + from_image + "': it comes from a lower layer", advice}, false},
      // Copied up, so in both layers.
      {"chmod 0755 " + from_image + " && ", from_image, 2, {"cannot replace '" + from_image + "'", advice}, false},
      // Where the lower layer cannot be seen from here, as in a container, only the swap finds it.
      {"mount -t tmpfs none '" + lower + "' && ",
       from_image,
       2,
       {"cannot put in place '" + from_image + "': " + std::strerror(EXDEV), advice},
       true},
      {"mkdir " + made_there + " && " + fresh_pack, made_there, 0, {"replacing " + made_there}, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.setup);
    // Both are made anew for each row, since the upper layer keeps what was changed through the
    // merged folder.
    fs::remove_all(upper);
    fs::remove_all(work);
    fs::create_directories(upper);
    fs::create_directories(work);
    const auto before = Snapshot(package);
    const std::vector<std::string> packer{
        test::BuildPath("bin/palemoor-pack"), source, "--package", package, "--published", row.output};
    const test::Outcome outcome = test::Process(InShell(overlay + row.setup, packer, unshare)).Wait();

    EXPECT_EQ(outcome.status, row.status) << outcome.output;
    for (const std::string& said : row.said) EXPECT_THAT(outcome.output, HasSubstr(said));
    // Tells an early refusal from one at the swap: the progress line for bundling is there only in
    // the latter.
    EXPECT_EQ(outcome.output.find("palemoor-pack: bundling") != std::string::npos, row.bundled) << outcome.output;
    if (row.status != 0) {
      EXPECT_EQ(Snapshot(package), before);
      // The overlay ended with its namespace, so "merged" is a plain folder again here.
      EXPECT_THAT(TopLevel(), ElementsAre("device", "earlier", "image layer", "merged", "package", "published",
                                          "source", "upper", "work"));
      // What the pack wrote through the overlay landed in the upper layer, so a building tree that
      // was left behind would be found there.
      for (const auto& [name, kind] : Snapshot(upper)) EXPECT_THAT(name, Not(HasSubstr(".packing")));
    }
  }
}

TEST_F(PackFoldersTest, ASignalWhileThePictureLibrarysErrorsAreTakenIsStillToldOnStandardError) {
  // Large enough to take a while to decode, which the library's errors are taken from standard error for.
  host::WriteFile(source + "/Corvane/Art/Large.png", host::Texture(4096, 4096).ToPng());
  const auto before = Snapshot(folder.Path());
  test::Process stopped(InShell(""));
  // The shell was replaced by `exec`, so this process number is the packer's, and descriptor 2 is
  // its standard error.
  const std::string standard_error = fmt::format("/proc/{}/fd/2", stopped.Id());
  // Taken, it is a file without a name.
  ASSERT_TRUE(Eventually([&] {
    std::error_code gone;
    // The kernel adds this ending to the link of an open file that has no name any more. A pipe,
    // as standard error is before, does not have it.
    return fs::read_symlink(standard_error, gone).native().ends_with(" (deleted)");
  }));
  stopped.Signal(SIGINT);
  const test::Outcome outcome = stopped.Wait();

  EXPECT_EQ(outcome.status, 128 + SIGINT);
  // At the moment of the signal, descriptor 2 leads to that nameless file. The text must still
  // arrive in the output that the test reads.
  EXPECT_THAT(outcome.output, HasSubstr("palemoor-pack: stopped by SIGINT"));
  EXPECT_EQ(Snapshot(folder.Path()), before);
}

}  // namespace
}  // namespace packer
