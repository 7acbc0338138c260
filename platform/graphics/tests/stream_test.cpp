// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/graphics/stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/graphics/errors.h"

namespace kapto {
namespace {

// More pieces than one system call takes, some of them empty: a file and a
// memory stream store the same bytes in order.
TEST(WriteGather, StoresEveryPieceInOrderBeyondOneSystemCall) {
  // Sizes run 0 to 6 in turn, so every seventh piece is empty and the total is 8994 bytes. Linux
  // takes at most 1024 pieces in one gathered write, so 3000 need several calls.
  std::vector<std::vector<std::uint8_t>> data;
  for (int i = 0; i < 3000; ++i)
    data.emplace_back(static_cast<std::size_t>(i % 7), static_cast<std::uint8_t>(i));
  // The spans only point into `data`, which must stay unchanged while they are in use.
  std::vector<std::span<const std::uint8_t>> pieces(data.begin(), data.end());
  std::vector<std::uint8_t> expected;
  for (const auto& piece : data) expected.insert(expected.end(), piece.begin(), piece.end());

  TMemoryStream memory;
  memory.WriteGatherBuffer(pieces);
  EXPECT_EQ(memory.Data(), expected);

  const auto path =
      std::filesystem::temp_directory_path() / ("kapto-gather-" + std::to_string(::getpid()));
  {
    TFileStream file(path.string(), TFileMode::fmCreate);
    file.WriteGatherBuffer(pieces);
    // Close() has to come before the read below, because the path gets the new file only then.
    file.Close();
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}), expected);
  std::filesystem::remove(path);
}

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so compare with text that is not empty.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is in the file when Put
  // returns.
  std::ofstream(path, std::ios::binary) << text;
}

fs::perms Mode(const fs::path& path) {
  // status() follows links, so for a link this is the mode of its target.
  return fs::status(path).permissions();
}

// A created file takes the path's place only when closed; what the path
// held before decides the new file's mode and where it lands.
class FileReplacement : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs and tests that overlap out of each other's
    // folder.
    dir_ = fs::temp_directory_path() /
           ("kapto-replace-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    // A plain create asks for 0666; the mask 027 leaves 0640, the owner-write, group-read mode the
    // cases expect. The mask belongs to the whole process, so TearDown puts the old one back.
    oldMask_ = ::umask(027);
  }
  void TearDown() override {
    ::umask(oldMask_);
    fs::remove_all(dir_);
  }
  // The folder's entries, names only, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // Directory iteration has no set order; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
  }
  static void Save(const fs::path& path, const std::string& text) {
    TFileStream file(path.string(), TFileMode::fmCreate);
    file.WriteBuffer(text.data(), text.size());
    file.Close();
  }

  fs::path dir_;
  mode_t oldMask_ = 0;
};

TEST_F(FileReplacement, PlacesTheNewFileAsThePathDirects) {
  using fs::perms;
  struct TCase {
    const char* name;
    std::function<void(const fs::path& dir)> before;  // what the folder holds
    const char* saveAs;
    const char* written;  // where the new bytes must be
    perms mode;
    // The full listing after the save, so a temporary file left behind fails the case.
    std::vector<std::string> entries;
  };
  const TCase cases[] = {
      {"a new file gets what a plain create gives",
       [](const fs::path&) {},
       "a.bmp",
       "a.bmp",
       perms::owner_read | perms::owner_write | perms::group_read,
       {"a.bmp"}},
      {"a replaced file keeps its mode",
       [](const fs::path& dir) {
         Put(dir / "a.bmp", "old");
         // Mode 0604 differs both ways from the 0640 of a plain create, so it can only come from
         // the old file.
         fs::permissions(dir / "a.bmp",
                         perms::owner_read | perms::owner_write | perms::others_read);
       },
       "a.bmp",
       "a.bmp",
       perms::owner_read | perms::owner_write | perms::others_read,
       {"a.bmp"}},
      {"a link keeps pointing at its target, which is replaced",
       [](const fs::path& dir) {
         fs::create_directory(dir / "real");
         Put(dir / "real" / "b.bmp", "old");
         fs::permissions(dir / "real" / "b.bmp", perms::owner_read | perms::owner_write);
         // A relative target counts from the link's own folder, not from the working directory.
         fs::create_symlink("real/b.bmp", dir / "link.bmp");
       },
       "link.bmp",
       "real/b.bmp",
       perms::owner_read | perms::owner_write,
       {"link.bmp", "real"}},
      {"a link to a link",
       [](const fs::path& dir) {
         Put(dir / "b.bmp", "old");
         fs::create_symlink("b.bmp", dir / "middle.bmp");
         // This link is absolute and the middle one relative, so both kinds are followed in one
         // chain.
         fs::create_symlink(dir / "middle.bmp", dir / "link.bmp");
       },
       "link.bmp",
       "b.bmp",
       perms::owner_read | perms::owner_write | perms::group_read,
       {"b.bmp", "link.bmp", "middle.bmp"}},
      {"a link to nothing yet creates its target",
       [](const fs::path& dir) { fs::create_symlink("b.bmp", dir / "link.bmp"); },
       "link.bmp",
       "b.bmp",
       perms::owner_read | perms::owner_write | perms::group_read,
       {"b.bmp", "link.bmp"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, or files of the one before would show in Entries().
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.before(dir_);
    Save(dir_ / c.saveAs, "new bytes");
    EXPECT_EQ(Contents(dir_ / c.written), "new bytes");
    EXPECT_EQ(Mode(dir_ / c.written), c.mode);
    EXPECT_EQ(Entries(), c.entries);
    // Where the saved path is still a link, reading through it must reach the new bytes as well.
    if (fs::is_symlink(dir_ / c.saveAs)) {
      EXPECT_EQ(Contents(dir_ / c.saveAs), "new bytes");
    }
  }
}

// Until Close() the old file is what the path holds; a stream dropped
// without it, as when a write raised, leaves nothing behind.
TEST_F(FileReplacement, TheOldFileStaysUntilClose) {
  Put(dir_ / "a.gif", "old");
  {
    TFileStream file((dir_ / "a.gif").string(), TFileMode::fmCreate);
    file.WriteBuffer("new", 3);
    EXPECT_EQ(Contents(dir_ / "a.gif"), "old");
    // The unfinished file lives in the same folder, under a name of its own.
    EXPECT_EQ(Entries().size(), 2u);  // the new file beside it
  }
  EXPECT_EQ(Contents(dir_ / "a.gif"), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.gif"});
}

TEST_F(FileReplacement, TargetsThatCannotBeReplaced) {
  fs::create_directory(dir_ / "folder");
  // A link to itself never resolves, which the system reports as too many levels.
  fs::create_symlink("loop.bmp", dir_ / "loop.bmp");
  // The message, then what the system said about the path.
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {{"folder", "Is a directory"},
               {"no/such/dir/a.bmp", "No such file or directory"},
               {"loop.bmp", "Too many levels of symbolic links"}};
  for (const auto& c : cases) {
    const std::string path = (dir_ / c.name).string();
    try {
      // The error must come from the constructor, before anything is written; getting past this
      // line is the failure.
      TFileStream file(path, TFileMode::fmCreate);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot create file " + path + "\n" + path + ": " + c.reason);
      // SystemReason() holds just the second line of the message, without the "Cannot create file"
      // part.
      EXPECT_EQ(e.SystemReason(), path + ": " + c.reason);
    }
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "loop.bmp"}));
  // The new file must not have landed inside the folder that had the requested name.
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
}

// A device has nothing a rename could replace: it is written in place.
TEST_F(FileReplacement, ADeviceIsWrittenInPlace) {
  Save("/dev/null", "bytes");
  // Had the save renamed a file over it, the path would now be a regular file.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace kapto
