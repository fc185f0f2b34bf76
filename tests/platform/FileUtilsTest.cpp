/*
 * Drives the FileUtils singleton against temporary directories: search order, the overlay root,
 * relative roots, the writable path, and replacing or setting aside files. The fixture resets the
 * singleton around each test, because its roots and search paths are shared state that would
 * otherwise carry over. Tests of writing count the directory's entries afterwards as well as
 * reading the file back, so a stray temporary file fails them. Two plain tests at the end cover
 * the recorded message box and AtomicFile without the fixture.
 */
#include "platform/base/Clock.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileUtils.h"
#include "platform/files/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

using eng::FileUtils;

namespace {

// Gives each test a content root of its own with empty Images and Extra folders. Only Images is on
// the search paths at first, so a test that wants Extra has to add it.
class FileUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Earlier settings are cleared before the new content root is set, so the order of these
        // calls matters.
        fu = FileUtils::getInstance();
        fu->reset();
        fu->setContentRoot(root.path());
        ::mkdir(root.file("Images").c_str(), 0755);
        ::mkdir(root.file("Extra").c_str(), 0755);
    }
    // The directory is a member of the fixture, so it outlives this call and is removed only
    // afterwards.
    void TearDown() override { fu->reset(); }

    TempDir root;
    FileUtils* fu = nullptr;
};

// A path that doesn't exist gives false, the same as one that names a plain file.
bool isDir(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Hidden names are counted too; only "." and ".." are left out. That is what lets a test notice a
// leftover temporary whatever it is called.
int countEntries(const std::string& dir)
{
    int n = 0;
    DIR* d = ::opendir(dir.c_str());
    while (dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            ++n;
    ::closedir(d);
    return n;
}

// Restores one environment variable on scope exit.
struct EnvGuard
{
    explicit EnvGuard(const char* n) : name(n)
    {
        // Null means unset, which is kept apart from set but empty: the first is undone with
        // unsetenv, the second with an empty value.
        const char* v = std::getenv(n);
        had = v != nullptr;
        // The value is copied because the pointer from getenv may not survive the setenv calls
        // that follow.
        if (had)
            old = v;
    }
    ~EnvGuard()
    {
        if (had)
            ::setenv(name, old.c_str(), 1);
        else
            ::unsetenv(name);
    }
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name;
    bool had = false;
    std::string old;
};

} // namespace

TEST_F(FileUtilsTest, ImagesIsSearchedFromTheStart)
{
    EXPECT_EQ(fu->getSearchPaths(), std::vector<std::string>{"Images"});
    root.write("Images/Text_Data.txt", "abc\r\n");
    EXPECT_EQ(fu->fullPathForFilename("Text_Data.txt"), root.file("Images/Text_Data.txt"));
    EXPECT_EQ(fu->getStringFromFile("Text_Data.txt"), "abc\r\n");
    // Three letters plus "\r\n" make 5 bytes: line endings are neither translated nor dropped.
    EXPECT_EQ(fu->getFileSize("Text_Data.txt"), 5);
    EXPECT_TRUE(fu->isFileExist("Text_Data.txt"));
}

TEST_F(FileUtilsTest, AbsentFileHasEmptyPathAndNoData)
{
    EXPECT_EQ(fu->fullPathForFilename("nothing.txt"), "");
    EXPECT_EQ(fu->getStringFromFile("nothing.txt"), "");
    EXPECT_TRUE(fu->getDataFromFile("nothing.txt").empty());
    EXPECT_FALSE(fu->isFileExist("nothing.txt"));
    // Only the size tells an absent file from an empty one: -1 against 0. The string and data
    // readers return an empty result here.
    EXPECT_EQ(fu->getFileSize("nothing.txt"), -1);
    EXPECT_EQ(fu->fullPathForFilename(""), "");
    // a directory is not a file
    EXPECT_EQ(fu->fullPathForFilename("Images"), "");
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder)
{
    root.write("Images/a.txt", "images");
    root.write("Extra/a.txt", "extra");
    root.write("Extra/b.txt", "only extra");

    fu->addSearchPath("Extra");
    // a.txt is in both folders, so the earlier path wins; b.txt is missing from Images, so the
    // search goes on to Extra.
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "images");
    EXPECT_EQ(fu->getStringFromFile("b.txt"), "only extra");

    fu->setSearchPaths({"Extra", "Images"});
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "extra");

    fu->setSearchPaths({"Images"});
    // With true the path goes to the front of the list, so Extra now beats Images.
    fu->addSearchPath("Extra", true);
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "extra");

    // the boot narrows the paths to "Images" alone
    fu->setSearchPaths({"Images"});
    // b.txt is still on disk in Extra; it is not found because setSearchPaths replaces the list
    // instead of adding to it.
    EXPECT_EQ(fu->fullPathForFilename("b.txt"), "");
}

// An overlay laid out like the content root stands in for its files, under
// every relative search path and whatever the search paths become.
TEST_F(FileUtilsTest, OverlayIsSearchedBeforeTheContentRoot)
{
    TempDir overlay;
    ::mkdir(overlay.file("Images").c_str(), 0755);
    ::mkdir(overlay.file("Extra").c_str(), 0755);
    root.write("Images/Map_041.txt", "shipped");
    root.write("Images/Text_Data.txt", "texts");
    root.write("Extra/e.txt", "extra");
    overlay.write("Images/Map_041.txt", "fixture");
    overlay.write("Images/Map_999.txt", "only the overlay");
    overlay.write("Extra/e.txt", "overlay extra");
    overlay.write("Map_041.txt", "beside Images, not below it");

    fu->setOverlayRoot(overlay.path());
    // Map_041.txt exists under both roots and the overlay's copy wins, while Text_Data.txt is only
    // in the content root and is still found there.
    EXPECT_EQ(fu->getStringFromFile("Map_041.txt"), "fixture");
    EXPECT_EQ(fu->getStringFromFile("Map_999.txt"), "only the overlay");
    EXPECT_EQ(fu->getStringFromFile("Text_Data.txt"), "texts");
    // The overlay does hold a file at that place, so the empty result shows the name is refused,
    // not merely absent.
    EXPECT_EQ(fu->fullPathForFilename("../Map_041.txt"), "");
    // the boot narrows the paths: the overlay stays
    fu->setSearchPaths({"Images"});
    EXPECT_EQ(fu->fullPathForFilename("Map_041.txt"), overlay.file("Images/Map_041.txt"));
    // an absolute search path is no root's, and is tried once
    fu->setSearchPaths({root.file("Extra")});
    // The overlay has its own Extra/e.txt, yet the content root's bytes come back, since an
    // absolute path isn't looked up below the overlay.
    EXPECT_EQ(fu->getStringFromFile("e.txt"), "extra");

    fu->reset();
    EXPECT_EQ(fu->getOverlayRoot(), "");
}

// Roots given relative to the working directory, as `--content content` is:
// the full path handed out must read back the same file, as the skeleton
// loader reads its atlas by that path.
TEST_F(FileUtilsTest, RelativeRootsAreTakenFromTheWorkingDirectory)
{
    TempDir work;
    ::mkdir(work.file("pack").c_str(), 0755);
    ::mkdir(work.file("pack/Images").c_str(), 0755);
    ::mkdir(work.file("over").c_str(), 0755);
    ::mkdir(work.file("over/Images").c_str(), 0755);
    work.write("pack/Images/a.atlas", "page.png");
    work.write("over/Images/b.txt", "overlay");
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    // The working directory belongs to the whole process, so it is put back as soon as the roots
    // are set. The lookups below then run from elsewhere and pass only if the roots were made
    // absolute when they were given.
    ASSERT_EQ(::chdir(work.path().c_str()), 0);
    fu->setContentRoot("pack");
    fu->setOverlayRoot("over");
    ASSERT_EQ(::chdir(before), 0);

    EXPECT_EQ(fu->getContentRoot(), work.file("pack"));
    EXPECT_EQ(fu->getOverlayRoot(), work.file("over"));
    std::string full = fu->fullPathForFilename("a.atlas");
    EXPECT_EQ(full, work.file("pack/Images/a.atlas"));
    EXPECT_EQ(fu->getStringFromFile(full), "page.png");
    EXPECT_EQ(fu->getStringFromFile(fu->fullPathForFilename("b.txt")), "overlay");
}

TEST_F(FileUtilsTest, NamesCannotClimbOutOfTheSearchPaths)
{
    root.write("secret.txt", "x");
    // The file really exists one level above Images, so only the refusal of ".." keeps it from
    // being found.
    EXPECT_EQ(fu->fullPathForFilename("../secret.txt"), "");
    // Here "sub" cancels the first "..", and the second one leaves Images.
    EXPECT_EQ(fu->fullPathForFilename("sub/../../secret.txt"), "");
    // but a name with dots inside is an ordinary name
    root.write("Images/a..b.txt", "ok");
    EXPECT_EQ(fu->getStringFromFile("a..b.txt"), "ok");
}

TEST_F(FileUtilsTest, BinaryDataIsReadWhole)
{
    // The length is given because the literal has a zero byte inside; without it the string would
    // end after "a".
    std::string bytes("a\0b\r\n\xff", 6);
    root.write("Images/bin.dat", bytes);
    std::vector<uint8_t> data = fu->getDataFromFile("bin.dat");
    ASSERT_EQ(data.size(), 6u);
    EXPECT_EQ(data[1], 0);
    EXPECT_EQ(data[5], 0xff);
    EXPECT_EQ(fu->getStringFromFile("bin.dat"), bytes);
}

TEST_F(FileUtilsTest, WritablePathFromDataFlagIsCreatedAndEndsWithSlash)
{
    TempDir data;
    // Neither "deep" nor "kzq" exists yet, so both levels have to be created.
    fu->setWritablePath(data.file("deep/kzq"));
    std::string w = fu->getWritablePath();
    EXPECT_EQ(w, data.file("deep/kzq") + "/");
    EXPECT_TRUE(isDir(w));
    // The writable path ends with a slash and the storage directory doesn't, so code joining a
    // name to the latter must add one.
    EXPECT_EQ(fu->getStorageDirectory(), w + "storage");
    EXPECT_NE(fu->getStorageDirectory().back(), '/');
}

TEST_F(FileUtilsTest, TheStartChecksLeaveNothingBehind)
{
    TempDir data;
    fu->setWritablePath(data.file("kzq"));
    std::string error;
    ASSERT_TRUE(fu->checkWritablePath(error)) << error;
    EXPECT_EQ(countEntries(data.file("kzq")), 0); // the probe file is gone again
    EXPECT_EQ(fu->getWritablePath(), data.file("kzq") + "/");
    EXPECT_TRUE(fu->checkContentRoot(error)) << error;
    // This directory holds only "kzq" and no Images folder, so the check fails, and its message
    // has to name the missing folder.
    fu->setContentRoot(data.path());
    EXPECT_FALSE(fu->checkContentRoot(error));
    EXPECT_NE(error.find(data.file("Images")), std::string::npos) << error;
}

TEST_F(FileUtilsTest, WritablePathFallsBackToXdgThenHome)
{
    // Declared before the first setenv, so both variables are restored on leaving the test, even
    // after a failed check.
    EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
    TempDir d;
    ::setenv("XDG_DATA_HOME", d.file("xdg").c_str(), 1);
    // An empty path asks for the default: XDG_DATA_HOME plus "/kzq/", or HOME plus
    // "/.local/share/kzq/" when the first is unset.
    fu->setWritablePath("");
    EXPECT_EQ(fu->getWritablePath(), d.file("xdg") + "/kzq/");
    EXPECT_TRUE(isDir(d.file("xdg/kzq")));

    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", d.file("home").c_str(), 1);
    fu->setWritablePath("");
    EXPECT_EQ(fu->getWritablePath(), d.file("home") + "/.local/share/kzq/");
    EXPECT_TRUE(isDir(d.file("home/.local/share/kzq")));
}

TEST_F(FileUtilsTest, AtomicWriterReplacesTheWholeFile)
{
    TempDir d;
    d.write("Game.txt", "old contents");
    EXPECT_TRUE(fu->writeFileAtomically(d.file("Game.txt"), std::string("new")));
    EXPECT_EQ(d.read("Game.txt"), "new");
    EXPECT_EQ(countEntries(d.path()), 1); // no temporary left behind
}

TEST_F(FileUtilsTest, AtomicWriterKeepsTheOldFileWhenWritingFailsHalfway)
{
    TempDir d;
    std::string old(10000, 'o');
    d.write("Game.txt", old);

    // a stream that takes the first chunk and then fails part-way through the next
    int calls = 0;
    // Has the shape of fwrite. From the second call on it writes half and returns that short
    // count, which the writer must take as failure.
    auto failing = [&calls](const void* data, size_t size, std::FILE* f) -> size_t {
        if (++calls == 1)
            return std::fwrite(data, 1, size, f);
        return std::fwrite(data, 1, size / 2, f);
    };
    std::string next(10000, 'n');
    EXPECT_FALSE(fu->writeFileAtomically(d.file("Game.txt"), next.data(), next.size(), failing));
    // At least two calls prove that the 10000 bytes go out in chunks and that some new data was
    // already written when the failure came.
    EXPECT_GE(calls, 2);
    EXPECT_EQ(d.read("Game.txt"), old);
    EXPECT_EQ(countEntries(d.path()), 1);
}

TEST_F(FileUtilsTest, AtomicWriterFailsCleanlyInAMissingDirectory)
{
    TempDir d;
    // The writer doesn't create parent directories; it reports false instead.
    EXPECT_FALSE(fu->writeFileAtomically(d.file("no/such/Game.txt"), std::string("x")));
}

TEST_F(FileUtilsTest, AFileSetAsideTwiceInOneSecondKeepsBothCopies)
{
    eng::Clock& clock = eng::Clock::instance();
    // A clock held at one moment gives both copies the same time stamp, and the zero offset keeps
    // that stamp independent of the machine's time zone.
    clock.setVirtual(true);
    clock.setTimeZoneOffsetSeconds(0);
    clock.setNow(1781524800.0); // 2026-06-15 12:00:00
    TempDir d;
    testing::internal::CaptureStderr();
    for (const char* bytes : {"first", "second"}) {
        d.write("Game.txt", bytes);
        // Setting aside moves the file away, so the next pass writes a new Game.txt. Its stamped
        // name is already taken, hence the "-2" instead of overwriting "first".
        EXPECT_TRUE(FileUtils::setAside(d.file("Game.txt"), "is cut short (5 of 561 bytes)"));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kzq: " + d.file("Game.txt") + " is cut short (5 of 561 bytes); kept as " + d.file("Game.txt") +
                  ".bad-20260615-120000, going on without it\nkzq: " + d.file("Game.txt") +
                  " is cut short (5 of 561 bytes); kept as " + d.file("Game.txt") +
                  ".bad-20260615-120000-2, going on without it\n");
    clock.setVirtual(false);
    EXPECT_EQ(d.read("Game.txt.bad-20260615-120000"), "first");
    EXPECT_EQ(d.read("Game.txt.bad-20260615-120000-2"), "second");
    EXPECT_EQ(countEntries(d.path()), 2);
}

TEST(MessageBoxTest, HeadlessBoxIsRecorded)
{
    // The records are global, so they are cleared before the test as well as after it.
    eng::clearMessageBoxRecords();
    eng::MessageBox("/path/Text_Data.txt", "파일 없다");
    ASSERT_EQ(eng::messageBoxRecords().size(), 1u);
    EXPECT_EQ(eng::messageBoxRecords()[0].message, "/path/Text_Data.txt");
    EXPECT_EQ(eng::messageBoxRecords()[0].title, "파일 없다");
    eng::clearMessageBoxRecords();
}

TEST(AtomicFileTest, DroppedWithoutCommitKeepsTheOldFile)
{
    TempDir d;
    d.write("Option.txt", "old");
    {
        // The inner scope ends without commit(), so the destructor has to discard "half" and its
        // temporary file.
        eng::AtomicFile f(d.file("Option.txt"));
        ASSERT_NE(f.stream(), nullptr);
        std::fputs("half", f.stream());
    }
    EXPECT_EQ(d.read("Option.txt"), "old");
    EXPECT_EQ(countEntries(d.path()), 1);

    eng::AtomicFile g(d.file("Option.txt"));
    std::fputs("new", g.stream());
    EXPECT_TRUE(g.commit());
    // g is still alive here, so it is commit() that puts the new file in place, not the
    // destructor.
    EXPECT_EQ(d.read("Option.txt"), "new");
}
