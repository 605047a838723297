/*
 * Runs Storage against the real file system, checking both what a call returns and what it leaves
 * on disk. Tests that touch the disk work in a TempFolder of their own, and several list the whole
 * folder afterwards to catch stray temporaries. Failures are provoked with real obstacles: folders
 * in place of files, a file size limit, a child killed during a write. The default folder tests
 * change the process environment instead, and their fixture restores it.
 */
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/KilledMidWrite.h"
#include "tests/support/TempFolder.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Directory iteration has no defined order, so the names are sorted to compare equal to a fixed
// list. Names that start with a dot are included, which is how a leftover temporary shows up.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Storage, WriteThenReadGivesTheSameText) {
  test::TempFolder folder;
  Storage storage(folder.path());
  const std::string path = storage.persistentDataPath() + "/ferrowisp.dat";
  // The NUL is appended as a char because a string literal converted to std::string would stop at
  // it. With the two UTF-8 bytes behind it, a read that stops early or changes bytes gives a
  // different text.
  const std::string text = std::string("{\"level\":0,\"coins\":12.5}\n") + '\0' + "\xC3\xA9";
  EXPECT_FALSE(storage.Exists(path));
  ASSERT_TRUE(storage.WriteAllText(path, text));
  EXPECT_TRUE(storage.Exists(path));
  EXPECT_EQ(storage.ReadAllText(path), text);

  const std::string large(300000, 'x');  // more than one read buffer
  ASSERT_TRUE(storage.WriteAllText(path, large));
  EXPECT_EQ(storage.ReadAllText(path), large);
  // An empty file reads as an empty string, which differs from the nullopt of a failed read.
  ASSERT_TRUE(storage.WriteAllText(path, ""));
  EXPECT_EQ(storage.ReadAllText(path), "");
}

TEST(Storage, OverwriteLeavesNoTemporaryFiles) {
  test::TempFolder folder;
  Storage storage(folder.path());
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(storage.WriteAllText(folder / "save.dat", "v" + std::to_string(i)));
  // Comparing the whole listing catches a leftover of whatever name, not just an expected one.
  EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"save.dat"});
  EXPECT_EQ(storage.ReadAllText(folder / "save.dat"), "v4");
}

TEST(Storage, OverwriteKeepsThePermissions) {
  test::TempFolder folder;
  Storage storage(folder.path());
  const std::string path = folder / "save.dat";
  ASSERT_TRUE(storage.WriteAllText(path, "old"));
  // chmod is not filtered by the umask, so the mode is exactly 0640 before the second write. A
  // replacement file that did not take over the old mode would show up below.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(storage.WriteAllText(path, "new"));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(Storage, FirstWriteCreatesTheDataFolder) {
  test::TempFolder folder;
  Storage storage(folder / "share/ferrowisp/");
  EXPECT_EQ(storage.persistentDataPath(), folder / "share/ferrowisp");
  // Constructing a Storage only tidies the path, here dropping the trailing slash; the first write
  // makes both missing levels, share and ferrowisp.
  EXPECT_FALSE(fs::exists(storage.persistentDataPath())) << "made before the first write";
  ASSERT_TRUE(storage.WriteAllText(storage.persistentDataPath() + "/ferrowisp.dat", "{}"));
  struct stat info {};
  ASSERT_EQ(::stat(storage.persistentDataPath().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // Only the owner may enter or list the created folder. The mask drops the file type bits from
  // st_mode.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(storage.ReadAllText(storage.persistentDataPath() + "/ferrowisp.dat"), "{}");
}

// Callers append "/name" to persistentDataPath(), so it must not end in a slash. For the root this
// leaves an empty string, and "" + "/x" is "/x" rather than "//x".
TEST(Storage, RootFolderJoinsWithOneSlash) {
  EXPECT_EQ(Storage("/").persistentDataPath() + "/x", "/x");
  EXPECT_EQ(Storage("/data//").persistentDataPath(), "/data");
}

TEST(Storage, ReadOfAMissingFileNamesThePath) {
  test::TempFolder folder;
  Storage storage(folder.path());
  std::string error;
  EXPECT_EQ(storage.ReadAllText(folder / "missing.dat", &error), std::nullopt);
  EXPECT_NE(error.find(folder / "missing.dat"), std::string::npos) << error;
  // The message carries the system's reason as well as the path.
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  EXPECT_EQ(storage.ReadAllText(folder / "missing.dat"), std::nullopt);  // no error pointer
}

// Linux lets a folder be opened for reading and fails only at the read itself, so a successful
// open is not proof of a readable file. Exists likewise answers for files and gives false for a
// folder.
TEST(Storage, ReadOfAFolderFails) {
  test::TempFolder folder;
  Storage storage(folder.path());
  std::string error;
  EXPECT_EQ(storage.ReadAllText(folder.path(), &error), std::nullopt);
  EXPECT_NE(error.find(folder.path()), std::string::npos) << error;
  EXPECT_FALSE(storage.Exists(folder.path()));
}

TEST(Storage, DeleteRemovesAndToleratesMissingFiles) {
  test::TempFolder folder;
  Storage storage(folder.path());
  ASSERT_TRUE(storage.WriteAllText(folder / "a.dat", "a"));
  EXPECT_TRUE(storage.Delete(folder / "a.dat"));
  EXPECT_FALSE(storage.Exists(folder / "a.dat"));
  std::string error;
  // A file that is already gone counts as deleted, even when its parent folder is missing too. The
  // error string stays empty through both calls.
  EXPECT_TRUE(storage.Delete(folder / "a.dat", &error));
  EXPECT_TRUE(storage.Delete(folder / "never/there.dat", &error));
  EXPECT_EQ(error, "");
  // The folder is empty, so a plain remove would succeed on it; Delete has to refuse folders
  // explicitly.
  fs::create_directory(folder / "dir");
  EXPECT_FALSE(storage.Delete(folder / "dir", &error));
  EXPECT_NE(error.find(folder / "dir"), std::string::npos) << error;
}

TEST(Storage, WriteOntoAFolderFailsAndCleansUp) {
  test::TempFolder folder;
  Storage storage(folder.path());
  fs::create_directory(folder / "taken");
  std::string error;
  EXPECT_FALSE(storage.WriteAllText(folder / "taken", "text", &error));
  EXPECT_NE(error.find(folder / "taken"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(folder / "taken"));
  // The folder is still there and no temporary was left beside it.
  EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"taken"});
}

TEST(Storage, WriteBelowAFileFails) {
  test::TempFolder folder;
  Storage storage(folder.path());
  ASSERT_TRUE(storage.WriteAllText(folder / "plain", "x"));
  std::string error;
  EXPECT_FALSE(storage.WriteAllText(folder / "plain/sub/save.dat", "text", &error));
  // The full target path begins with this one, so a message naming either the target or the
  // blocking file passes.
  EXPECT_NE(error.find(folder / "plain"), std::string::npos) << error;
  EXPECT_EQ(storage.ReadAllText(folder / "plain"), "x");
}

TEST(Storage, FailedWriteKeepsTheOldContent) {
  // A file size limit makes write() itself fail halfway, for root too.
  test::TempFolder folder;
  Storage storage(folder.path());
  const std::string path = folder / "save.dat";
  ASSERT_TRUE(storage.WriteAllText(path, "old save"));

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit tight = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. The 8 bytes of
  // "old save" would fit in 16, the 4096 new ones do not.
  tight.rlim_cur = 16;
  // By default SIGXFSZ ends the process when a write passes the limit. Once ignored, write()
  // reports "File too large" instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  std::string error;
  // The result is kept and checked only after the limit and handler are back, since the limit
  // covers the whole process, including files the test runner may write.
  const bool written = storage.WriteAllText(path, std::string(4096, 'n'), &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  EXPECT_EQ(storage.ReadAllText(path), "old save");
  EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{"save.dat"});
}

TEST(Storage, MoveReplacesTheTarget) {
  test::TempFolder folder;
  Storage storage(folder.path());
  ASSERT_TRUE(storage.WriteAllText(folder / "new.dat", "new"));
  ASSERT_TRUE(storage.WriteAllText(folder / "save.dat", "old"));
  ASSERT_TRUE(storage.Move(folder / "new.dat", folder / "save.dat"));
  EXPECT_FALSE(storage.Exists(folder / "new.dat"));
  EXPECT_EQ(storage.ReadAllText(folder / "save.dat"), "new");
  // The target folder does not exist yet, so Move has to create it.
  ASSERT_TRUE(storage.Move(folder / "save.dat", folder / "backup/save.dat"));
  EXPECT_EQ(storage.ReadAllText(folder / "backup/save.dat"), "new");

  std::string error;
  EXPECT_FALSE(storage.Move(folder / "gone.dat", folder / "save.dat", &error));
  EXPECT_NE(error.find(folder / "gone.dat"), std::string::npos) << error;
}

TEST(Storage, CopyKeepsTheSource) {
  test::TempFolder folder;
  Storage storage(folder.path());
  ASSERT_TRUE(storage.WriteAllText(folder / "save.dat", "content"));
  ASSERT_TRUE(storage.Copy(folder / "save.dat", folder / "copy/save.dat"));
  EXPECT_EQ(storage.ReadAllText(folder / "save.dat"), "content");
  EXPECT_EQ(storage.ReadAllText(folder / "copy/save.dat"), "content");
  std::string error;
  // A copy that fails for lack of a source must leave the existing target as it was.
  EXPECT_FALSE(storage.Copy(folder / "gone.dat", folder / "copy/save.dat", &error));
  EXPECT_NE(error.find(folder / "gone.dat"), std::string::npos) << error;
  EXPECT_EQ(storage.ReadAllText(folder / "copy/save.dat"), "content");
}

TEST(Storage, DataFolderProblemNamesWhatIsInTheWay) {
  test::TempFolder folder;
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // checks.
  std::ofstream(folder / "plain") << "x";
  fs::create_directory(folder / "made");
  // An empty problem means usable. A folder that does not exist yet is fine if it could be
  // created; otherwise the text names the part of the path that blocks it, and /dev/null shows
  // that something neither file nor folder blocks it too.
  const struct {
    std::string dataFolder;
    std::string problem;
  } cases[] = {
      {folder / "made", ""},
      {folder / "new/deeper", ""},
      {folder / "plain", "it is a file"},
      {folder / "plain/below", "'" + (folder / "plain") + "' is a file"},
      {"/dev/null/below", "'/dev/null' is not a folder"},
  };
  for (const auto& c : cases) {
    const std::string problem = Storage(c.dataFolder).DataFolderProblem();
    if (c.problem.empty()) {
      EXPECT_EQ(problem, "") << c.dataFolder;
    } else {
      EXPECT_EQ(problem, "the data folder '" + c.dataFolder + "' is not usable: " + c.problem);
    }
  }
  EXPECT_FALSE(fs::exists(folder / "new")) << "the check creates nothing";
}

TEST(Storage, DataFolderProblemNamesAFolderThatCannotBeWritten) {
  test::TempFolder folder;
  fs::create_directory(folder / "locked");
  // Without write permission the folder can still be entered and listed, but nothing can be
  // created in it.
  fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // Root passes permission checks regardless of the mode, so the problem could not be provoked.
  if (::access((folder / "locked").c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes anywhere";
  // The folder "sub" does not exist, so the message names its existing parent as the place that
  // cannot be written.
  EXPECT_EQ(Storage(folder / "locked/sub").DataFolderProblem(),
            "the data folder '" + (folder / "locked/sub") + "' is not usable: cannot write in '" +
                (folder / "locked") + "': Permission denied");
}

// A child killed in the middle of writing `path`.
void WriteAndDie(const std::string& path) {
  // The absolute path alone decides where the write goes, so the data folder given here does not
  // matter.
  test::RunKilledMidWrite([&] { Storage("/unused").WriteAllText(path, std::string(4096, 'x')); });
}

TEST(Storage, StaleTemporariesGoAndEverythingElseStays) {
  test::TempFolder folder;
  Storage storage(folder.path());
  const std::string path = folder / "save.dat";
  ASSERT_TRUE(storage.WriteAllText(path, "good"));
  WriteAndDie(path);
  WriteAndDie(path);
  // The third name is save.dat itself. Both writes died before replacing it, which is why it still
  // reads "good" at the end.
  ASSERT_EQ(NamesIn(folder.path()).size(), 3u) << "two interrupted writes left their files";

  // A writer that still runs (process 1 always does) keeps its file, as do other names.
  const std::vector<std::string> kept = {".save.dat.tmp-1-0", ".save.dat.tmp-x-1",
                                         ".other.dat.tmp-99999999-0", "save.dat",
                                         "save.dat.tmp-99999999-0"};
  // Process number 99999999 is above what Linux hands out, so those two files survive by name
  // alone: one belongs to another target, the other lacks the leading dot. The "x" is no process
  // number. save.dat is skipped to keep its content.
  for (const std::string& name : kept) {
    if (name != "save.dat") std::ofstream(folder / name) << "?";
  }
  EXPECT_EQ(storage.RemoveStaleTemporaries(path), 2);
  std::vector<std::string> sorted = kept;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(NamesIn(folder.path()), sorted);
  EXPECT_EQ(storage.ReadAllText(path), "good");
  // A missing folder counts as nothing to remove, not as an error.
  EXPECT_EQ(storage.RemoveStaleTemporaries(folder / "missing/save.dat"), 0);
}

// Sets or clears environment variables for one test and puts them back afterwards.
class StorageDefaultFolder : public ::testing::Test {
 protected:
  // The values are copied because later setenv calls may invalidate the pointers from getenv.
  // nullopt records a variable that was not set, as distinct from one set to an empty text.
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(StorageDefaultFolder, FollowsXdgThenHome) {
  const std::optional<std::string> unset;
  // An absolute XDG_DATA_HOME wins. If it is unset, empty or relative, HOME with .local/share is
  // used, and without a usable HOME the folder is relative to the working directory. Trailing
  // slashes never double up, even for a HOME of "/".
  const struct {
    std::optional<std::string> dataHome, home;
    const char* folder;
  } cases[] = {
      {"/xdg", "/home/p", "/xdg/ferrowisp"},
      {"/xdg/", "/home/p", "/xdg/ferrowisp"},
      {unset, "/home/p", "/home/p/.local/share/ferrowisp"},
      {"", "/home/p", "/home/p/.local/share/ferrowisp"},
      {"relative/data", "/home/p/", "/home/p/.local/share/ferrowisp"},
      {unset, "/", "/.local/share/ferrowisp"},
      {unset, unset, "./ferrowisp-data"},
      {unset, "", "./ferrowisp-data"},
  };
  for (const auto& c : cases) {
    Set("XDG_DATA_HOME", c.dataHome);
    Set("HOME", c.home);
    EXPECT_EQ(Storage::DefaultDataFolder(), c.folder)
        << c.dataHome.value_or("(unset)") << " / " << c.home.value_or("(unset)");
  }
}

}  // namespace
}  // namespace fw
