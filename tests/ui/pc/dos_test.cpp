/*
 * Checks how DOS-style names and patterns find files on a disk that tells upper from lower case. A
 * path goes through resolve, which swaps each part for the spelling on disk, while find lists a
 * directory, matches the names and returns them sorted in their held form. Names from find can
 * therefore go straight back into fileExists or resolve. findFirst and findNext share one running
 * search kept in the Dos object, so a new findFirst replaces the search before it. The last test
 * checks the in-memory disk by itself, since the others rely on its errors.
 */
#include "ui/pc/dos.h"

#include <gtest/gtest.h>

#include "support/error_code.h"
#include "ui/pc/cp437.h"
#include "ui/pc/error.h"

namespace mdx {
namespace {

using test::ErrorCodeOf;

TEST(DosPattern, MatchesAsDosDid) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // Long names are not cut to eight and three characters: "averylongname.gam" matches "*.GAM", and
  // "doc.data" fails "DOC.DAT". A lone "*" takes the whole name, dots included, while a row of "?"
  // without an extension refuses a name that has one.
  const Case cases[] = {
      {"KASP????.GAM", "kasp----.gam", true},
      {"KASP????.GAM", "KASP.GAM", true},        // "?" takes nothing at the end of a part
      {"KASP????.GAM", "KASPAROV1.GAM", false},  // nine characters
      {"????????.GAM", "longername.GAM", false},
      {"????????.GAM", "ab.gam", true},
      {"????????", "abc", true},
      {"????????", "abc.gam", false},  // no extension in the pattern
      {"*.GAM", "averylongname.gam", true},
      {"*.GAM", "game.gm", false},
      {"*.*", "README", true},
      {"*.*", "x.y", true},
      {"*", "anything.at.all", true},
      {"A?C.*", "ac.txt", false},  // "?" cannot take nothing before a letter
      {"A?C.*", "abc.txt", true},
      {"SMIT??89.GAM", "Smith-89.GAM", true},
      {"ASC-*.GAM", "asc-0012.gam", true},
      {"DOC.DAT", "doc.dat", true},
      {"DOC.DAT", "doc.data", false},
      {"G*X.GAM", "gabc.gam", true},  // "*" takes the rest of the part
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

class DosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names mix cases and are not added in sorted order, so a search that returned them as
    // stored, or in plain byte order, would fail the order checks.
    fs.addDirectory("/work/Games");
    for (const char* name :
         {"kasp----.gam", "Smith-89.GAM", "b.gam", "averylongname.gam", ".hidden.gam", "notes.txt"})
      fs.replaceFile(std::string("/work/Games/") + name, "x");
    // A directory whose name fits "*.GAM": only its attribute can keep it out of a search for
    // files.
    fs.addDirectory("/work/Games/sub.gam");
    fs.setReadOnly("/work/Games/b.gam", true);
  }
  // Keeps the order of the search result, so comparing the names also checks the sorting.
  static std::vector<std::string> names(const std::vector<FoundFile>& found) {
    std::vector<std::string> out;
    for (const auto& f : found) out.push_back(f.name);
    return out;
  }
  MemoryFileSystem fs;
  // Built before SetUp fills fs, so look-ups must see files added later. fs has to be declared
  // first because this initialiser uses it.
  Dos dos{fs};
};

TEST_F(DosTest, FindOrdersCaseFoldedAndFiltersByAttribute) {
  using V = std::vector<std::string>;
  // Letter case does not count in the order: by bytes "Smith-89.GAM" would come first, as capital
  // S is below small a. The hidden file and the directory are left out unless asked for, but the
  // read-only b.gam is listed.
  EXPECT_EQ(names(dos.find("games/*.GAM")),
            (V{"averylongname.gam", "b.gam", "kasp----.gam", "Smith-89.GAM"}));
  // "averylongname" has 13 characters, too many for eight "?", so it drops out here.
  EXPECT_EQ(names(dos.find("GAMES/????????.GAM")), (V{"b.gam", "kasp----.gam", "Smith-89.GAM"}));
  EXPECT_EQ(
      names(dos.find("/work/games/*.gam", kAttrHidden | kAttrDirectory)),
      (V{".hidden.gam", "averylongname.gam", "b.gam", "kasp----.gam", "Smith-89.GAM", "sub.gam"}));
  EXPECT_EQ(names(dos.find("Games\\KASP????.GAM")), (V{"kasp----.gam"}));
  // A missing directory gives an empty list, not an error.
  EXPECT_TRUE(dos.find("missing/*.*").empty());

  const auto found = dos.find("games/*.*", kAttrHidden | kAttrDirectory);
  for (const FoundFile& f : found) {
    // The attributes asked for widen the search and do not narrow it: plain files still come back,
    // with the archive bit alone. The directory carries no archive bit.
    const int expected = f.name == "sub.gam"       ? kAttrDirectory
                         : f.name == ".hidden.gam" ? (kAttrArchive | kAttrHidden)
                                                   : kAttrArchive;
    EXPECT_EQ(f.attributes, expected) << f.name;
  }
}

TEST_F(DosTest, FindFirstAndNext) {
  auto first = dos.findFirst("games/s*.gam");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "Smith-89.GAM");
  // sub.gam fits the pattern as well, but it is a directory and the search did not ask for those,
  // so one match is all there is.
  EXPECT_FALSE(dos.findNext());
  EXPECT_FALSE(dos.findFirst("games/zz*.gam"));
  // The read-only bit, which a list leaves out, comes with each entry handed out.
  std::vector<std::string> readOnly;
  for (auto f = dos.findFirst("Games\\*.GAM"); f; f = dos.findNext())
    if (f->attributes & kAttrReadOnly) readOnly.push_back(f->name);
  EXPECT_EQ(readOnly, std::vector<std::string>{"b.gam"});
  fs.replaceFile("/work/x.gam", "x");
  fs.setReadOnly("/work/x.gam", true);
  // A pattern without a directory part searches the working directory, /work here, and the
  // read-only bit must be found for such a bare name too.
  const auto here = dos.findFirst("X.GAM");
  ASSERT_TRUE(here);
  EXPECT_EQ(here->attributes, kAttrArchive | kAttrReadOnly);
}

// Relative paths stay relative: no absolute path is built from the working directory.
TEST_F(DosTest, ResolvesEveryComponentCaseBlind) {
  EXPECT_EQ(dos.resolve("GAMES/KASP----.GAM"), "Games/kasp----.gam");
  // The leading "./" goes, but ".." stays in the path and is not folded away with the part before
  // it.
  EXPECT_EQ(dos.resolve("./games/../Games/b.GAM"), "Games/../Games/b.gam");
  EXPECT_EQ(dos.resolve("/WORK/games\\smith-89.gam"), "/work/Games/Smith-89.GAM");
  EXPECT_EQ(dos.resolve("games/NEW.GAM"), "Games/NEW.GAM");  // a new name keeps its case
  // Dropping "./" must not leave an empty path, so the directory itself comes back as ".".
  EXPECT_EQ(dos.resolve("./"), ".");
  EXPECT_TRUE(dos.fileExists("games/KASP----.GAM"));
  // The name exists, but as a directory, which does not count as a file.
  EXPECT_FALSE(dos.fileExists("games/sub.gam"));
  EXPECT_FALSE(dos.fileExists(""));
  EXPECT_EQ(dos.currentDirectory(), "./");
}

TEST_F(DosTest, NamesAreCodePage437InsideAndUtf8OnDisk) {
  fs.replaceFile("/work/Games/m\xc3\xbcller.gam", "x");  // "müller" on disk
  const auto found = dos.find("games/M\x81LLER.GAM");    // cp437 0x81 is ü
  // The two spellings differ in bytes (0xC3 0xBC on disk, 0x81 in the pattern), so a match shows
  // that disk names are converted before they are compared.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "m\x81ller.gam");
  EXPECT_TRUE(dos.fileExists("games/m\x81ller.gam"));
}

// Names code page 437 cannot show are listed, found and opened by their own bytes, and
// names that differ only there stay apart.
TEST_F(DosTest, NamesOutsideCodePage437KeepTheirBytes) {
  const std::string lodz =
      "\xc5\x81\xc3\xb3"
      "d\xc5\xba";  // "Łódź"
  const std::string moskva = "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0";
  const std::string tokyo = "\xe6\x9d\xb1\xe4\xba\xac";
  fs.addDirectory("/work/" + lodz);
  // Each file holds its own disk name as content, so reading it back shows whether a look-up led
  // to the right file.
  for (const std::string& name :
       std::vector<std::string>{moskva + ".GAM", tokyo + ".gam", "\xc5\x82\xc5\x82.gam",
                                "\xd1\x89\xd1\x89.gam", "\xff.gam"})
    fs.replaceFile("/work/" + lodz + "/" + name, name);
  const std::string dir = HeldName(lodz) + "/";
  EXPECT_EQ(ShownName(dir),
            "?\xa2"
            "d?/");  // ó is cp437 0xA2

  const auto found = dos.find(dir + "*.GAM");
  ASSERT_EQ(found.size(), 5u);
  for (const FoundFile& f : found) {
    EXPECT_TRUE(dos.fileExists(dir + f.name)) << f.name;
    const std::string path = dos.resolve(dir + f.name);
    // The resolved path is the directory, a slash and the disk name, so what follows the first
    // slash must equal the content.
    EXPECT_EQ(fs.readFile(path), path.substr(path.find('/') + 1)) << f.name;
  }
  // One "?" of a pattern is one character, however many bytes it holds; the order is that
  // of the held names.
  EXPECT_EQ(
      names(dos.find(dir + "??.gam")),
      (std::vector<std::string>{HeldName("\xc5\x82\xc5\x82.gam"), HeldName("\xd1\x89\xd1\x89.gam"),
                                HeldName(tokyo + ".gam"), HeldName("\xff.gam")}));
  // The first three bytes are a marker and the two UTF-8 bytes of one letter, so the prefix ends
  // between characters and fits one name only.
  EXPECT_EQ(names(dos.find(dir + HeldName(moskva).substr(0, 3) + "*.gam")),
            (std::vector<std::string>{HeldName(moskva + ".GAM")}));
  // Typed in another letter case, the directory and the ASCII letters are still found.
  EXPECT_TRUE(dos.fileExists(dir + HeldName(tokyo) + ".GAM"));
}

// A file system that counts the calls a look-up makes.
class CountingFileSystem : public MemoryFileSystem {
 public:
  // Counts the call, then answers as the base class does, so results stay the same.
  std::vector<DirEntry> list(const std::string& dir) override {
    ++lists;
    return MemoryFileSystem::list(dir);
  }
  int lists = 0;
};

TEST(DosLookUp, ListsOnlyWhenNeitherSpellingIsThereAndEachDirectoryOnce) {
  CountingFileSystem fs;
  fs.addDirectory("/work/Games/Club");
  fs.replaceFile("/work/Games/Club/kasp----.gam", "");
  // Two names that differ only in case, neither of them the spelling looked up below, so the
  // choice between them is tested.
  fs.replaceFile("/work/MARDOVEX.DAT", "");
  fs.replaceFile("/work/Mardovex.dat", "");
  Dos dos(fs);
  struct Case {
    const char* path;
    const char* resolved;
    int lists;
  } cases[] = {
      {"Games/Club/kasp----.gam", "Games/Club/kasp----.gam", 0},
      {"mardovex.dat", "MARDOVEX.DAT", 0},  // the capitals come first among the spellings
      {"games/club/KASP----.GAM", "Games/Club/kasp----.gam", 3},
      {"GAMES/CLUB/NEW.GAM", "Games/Club/NEW.GAM", 3},
      {"nodir/x.gam", "nodir/x.gam", 1},  // a missing directory is not listed
  };
  for (const Case& c : cases) {
    // One file system serves all rows, so the count starts again for each path.
    fs.lists = 0;
    EXPECT_EQ(dos.resolve(c.path), c.resolved) << c.path;
    EXPECT_EQ(fs.lists, c.lists) << c.path;
  }
}

TEST_F(DosTest, DeleteFile) {
  dos.deleteFile("games/NOTES.TXT");
  EXPECT_FALSE(fs.exists("/work/Games/notes.txt"));
  // The first delete was real: the same name now gives file not found instead of passing silently.
  EXPECT_EQ(ErrorCodeOf([&] { dos.deleteFile("games/notes.txt"); }), kErrorFileNotFound);
}

TEST(MemoryFileSystem, ReplaceKeepsTheOldFileOnFailureAndRefusesReadOnly) {
  MemoryFileSystem fs;
  fs.replaceFile("/work/a.gam", "old");
  fs.failWrites(kErrorDiskFull);
  EXPECT_EQ(ErrorCodeOf([&] { fs.replaceFile("/work/a.gam", "new"); }), kErrorDiskFull);
  EXPECT_EQ(fs.readFile("/work/a.gam"), "old");
  // Write failures are switched off first, so the next error can only come from the read-only
  // mark.
  fs.failWrites(0);
  fs.setReadOnly("/work/a.gam", true);
  EXPECT_EQ(ErrorCodeOf([&] { fs.replaceFile("/work/a.gam", "new"); }), kErrorNoAccess);
  EXPECT_EQ(fs.readFile("/work/a.gam"), "old");
  EXPECT_EQ(ErrorCodeOf([&] { fs.readFile("/work/none.gam"); }), kErrorFileNotFound);
  // A missing directory has its own code, apart from a missing file in a directory that exists.
  // Writing follows the same rule and does not create the directory.
  EXPECT_EQ(ErrorCodeOf([&] { fs.readFile("/work/nodir/none.gam"); }), kErrorPathNotFound);
  EXPECT_EQ(ErrorCodeOf([&] { fs.replaceFile("/work/nodir/x.gam", ""); }), kErrorPathNotFound);
}

}  // namespace
}  // namespace mdx
