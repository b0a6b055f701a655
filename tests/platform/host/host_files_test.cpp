// Whole-file reads under a limit and all-or-nothing writes on a real temporary folder: a write that
// cannot finish leaves no file and no scratch file behind, a refused overwrite leaves the old file,
// a replace swaps the whole file; only regular files are read or replaced, a link's target is
// replaced with the link kept, and a termination signal removes the scratch file; a set of files
// is written whole, or every name keeps what it had.
#include "platform/host/host_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/scratch_file.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/temp_folder.h"

namespace tessalum::test {
namespace {

namespace fs = std::filesystem;

// Drives the whole-file read and write functions in a temporary folder made afresh for each test,
// and checks both the returned problem text, where an empty string means success, and what the
// folder holds afterwards. Tests set up files, links and special entries, call the function, then
// look at contents and names; a leftover scratch file shows up as an extra name. The signal test
// works through forked children, because the signal has to end the process that owns the scratch
// file while the parent looks on.
class HostFilesTest : public ::testing::Test {
 protected:
  // A short folder of /tmp, whatever TMPDIR is: a socket's path must fit its 108 bytes.
  void SetUp() override { folder = scratch.Path(); }
  // Runs before scratch is destroyed. One test takes write permission from the folder, and the
  // entries of a folder without it cannot be removed.
  void TearDown() override { fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add); }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  // A name that cannot be opened gives an empty string, just as an empty file does, so a check for
  // existence has to go through Names or fs.
  std::string Contents(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The names come in directory order, which is unspecified and not sorted. Links are listed under
  // their own names, so a dangling one counts too.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }
  static std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

  // Owns the directory on disk; folder is only its path, set in SetUp.
  test::TempFolder scratch;
  fs::path folder;
};

TEST_F(HostFilesTest, ReadsWholeFilesAndRefusesLargerOnesAndFolders) {
  std::ofstream(folder / "a.bin", std::ios::binary) << std::string(70000, 'x');
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadHostFile(Path("a.bin"), 70000, bytes), "");
  EXPECT_EQ(bytes.size(), 70000u);
  // The limit is inclusive: 70000 bytes passed under 70000 and fail under 69999. The vector still
  // holds the earlier read here, so finding it empty afterwards shows that a refusal clears it.
  EXPECT_EQ(ReadHostFile(Path("a.bin"), 69999, bytes), "file is larger than 69999 bytes");
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadHostFile(Path("missing"), 10, bytes), "No such file or directory");
}

TEST_F(HostFilesTest, ReadsNothingButRegularFilesAndNeverWaits) {
  const NonRegularFiles nonRegular(folder.string());
  for (const NonRegularName& entry : nonRegular.Names()) {
    SCOPED_TRACE(entry.label);
    // Starts with one byte, so that an empty vector afterwards proves the call cleared it.
    std::vector<uint8_t> bytes = {1};
    // A plain blocking open of a FIFO without a writer waits for one, so a reader that did that
    // would hang here instead of returning the problem text.
    EXPECT_EQ(ReadHostFile(nonRegular.Path(entry.name), 100, bytes), entry.problem);
    EXPECT_TRUE(bytes.empty());
  }
  std::ofstream(folder / "font", std::ios::binary) << "font";
  fs::create_symlink("font", folder / "link");
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadHostFile(Path("link"), 100, bytes), "") << "a link to a file reads the file";
  EXPECT_EQ(bytes, Bytes("font"));
}

TEST_F(HostFilesTest, ReplacesOnlyRegularFilesFollowingLinks) {
  const NonRegularFiles nonRegular(folder.string());
  std::ofstream(folder / "font", std::ios::binary) << "old";
  fs::create_symlink("font", folder / "font.lnk");
  struct Case {
    std::string name;
    std::string problem;  // the same with and without replacing
  };
  std::vector<Case> cases = {
      {"idle.fifo", "is a FIFO, not a regular file"},
      {"listen.sock", "is a socket, not a regular file"},
      {"folder.dir", "is a directory, not a regular file"},
      {"dangling.lnk", "is a symbolic link to a file that does not exist"},
      {"loop.lnk", "Too many levels of symbolic links"},
      {"to-fifo.lnk", "is a symbolic link to a FIFO, not to a regular file"},
  };
  // Making a device node normally needs privileges, so this case joins the table only when the
  // node is there.
  if (nonRegular.HasDevice()) cases.push_back({"null.dev", "is a device, not a regular file"});
  // Taken once every entry exists and before the first write, so any name added or lost by a
  // refused write shows in the comparison.
  const auto before = Names();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InspectHostOutput(Path(c.name)).problem, c.problem);
    // symlink_status looks at the link itself. With status, a link that had been swapped for a
    // file could go unnoticed.
    const fs::file_status status = fs::symlink_status(folder / c.name);
    for (ExistingFile existing : {ExistingFile::kRefuse, ExistingFile::kReplace})
      EXPECT_EQ(WriteHostFileWhole(Path(c.name), Bytes("new"), existing), c.problem);
    EXPECT_EQ(fs::symlink_status(folder / c.name).type(), status.type()) << "left as it was";
  }
  EXPECT_EQ(Names(), before) << "no scratch file, nothing made";
  EXPECT_FALSE(fs::exists(folder / "no-such-file")) << "a dangling link's target is not made";

  const HostOutput linked = InspectHostOutput(Path("font.lnk"));
  EXPECT_EQ(linked.problem, "");
  EXPECT_TRUE(linked.exists);
  // The target is a fully resolved path. canonical also resolves links in the temporary folder's
  // own path, which Path("font") would leave in.
  EXPECT_EQ(linked.target, fs::canonical(folder / "font").string());
  // The refusal goes by what the link leads to: font exists, so the link's name counts as taken.
  EXPECT_EQ(WriteHostFileWhole(Path("font.lnk"), Bytes("new"), ExistingFile::kRefuse), "File exists");
  EXPECT_EQ(Contents("font"), "old");
  EXPECT_EQ(WriteHostFileWhole(Path("font.lnk"), Bytes("new"), ExistingFile::kReplace), "");
  EXPECT_TRUE(fs::is_symlink(folder / "font.lnk")) << "the link stays";
  EXPECT_EQ(fs::read_symlink(folder / "font.lnk"), "font");
  EXPECT_EQ(Contents("font"), "new") << "its target is replaced";
  EXPECT_EQ(Names(), before);
}

TEST_F(HostFilesTest, ALinkIntoAnotherFolderIsReplacedThere) {
  fs::create_directory(folder / "fonts");
  std::ofstream(folder / "fonts" / "font", std::ios::binary) << "old";
  // The link text is relative and is resolved from the folder that holds the link, so writing to
  // here must end up in fonts/font.
  fs::create_symlink("fonts/font", folder / "here");
  EXPECT_EQ(WriteHostFileWhole(Path("here"), Bytes("new"), ExistingFile::kReplace), "");
  EXPECT_EQ(Contents("fonts/font"), "new");
  EXPECT_TRUE(fs::is_symlink(folder / "here"));
  // Just the font is left in the target's folder, so no scratch file stayed beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "fonts"), fs::directory_iterator()), 1);
}

// A child makes a scratch file of the folder and is ended by the signal before placing it: every
// signal whose default ends the process (no core is written).
TEST_F(HostFilesTest, TerminationSignalsRemoveTheScratchFile) {
  // Sets both the soft and the hard limit to 0. Forked children inherit them, and an unprivileged
  // process cannot raise the hard limit again, so this lasts for the rest of the test program.
  rlimit noCore{0, 0};
  ASSERT_EQ(::setrlimit(RLIMIT_CORE, &noCore), 0);
  // SIGKILL is not in the list because no handler can run for it. SIGRTMIN and SIGRTMAX stand for
  // the two ends of the real-time range.
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2,
                     SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,
                     SIGSYS, SIGRTMIN, SIGRTMAX}) {
    SCOPED_TRACE(signal);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(signal, SIG_DFL);
      // Made after the signal is back at its default, so that a disposition inherited from the
      // test runner, such as SIGHUP ignored under nohup, does not change the outcome.
      ScratchFile scratch(folder.string());
      // Exit code 3 means the scratch file could not be made or filled, 4 that the child outlived
      // the signal. _exit runs no destructors, so the scratch object's own cleanup cannot stand in
      // for the signal's.
      if (scratch.Fd() < 0 || ::write(scratch.Fd(), "part", 4) != 4) ::_exit(3);
      ::raise(signal);
      ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    // The parent must see death by this very signal. A handler that cleaned up and then called
    // exit would fail the check above.
    EXPECT_EQ(WTERMSIG(status), signal) << "the signal takes its course";
    EXPECT_EQ(Names(), std::vector<std::string>{});
  }
  // An ignored signal stays ignored, and the file is placed.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGHUP, SIG_IGN);
    // The child reports 0 only if it survives the raise and both Close and Place succeed; a
    // scratch file removed by the ignored signal could not be placed.
    ScratchFile scratch(folder.string());
    ::raise(SIGHUP);
    ::_exit(scratch.Close() && scratch.Place(Path("placed"), true) ? 0 : 5);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"placed"});
}

TEST_F(HostFilesTest, RefusedOverwriteKeepsTheOldFileAndReplaceSwapsIt) {
  EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("first"), ExistingFile::kRefuse), "");
  EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("second"), ExistingFile::kRefuse), "File exists");
  EXPECT_EQ(Contents("out"), "first");
  EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("second"), ExistingFile::kReplace), "");
  EXPECT_EQ(Contents("out"), "second");
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
  // The file now in place is the replacement, so its mode is looked at too: the owner must be able
  // to read it.
  const fs::perms perms = fs::status(folder / "out").permissions();
  EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none);
}

TEST_F(HostFilesTest, AWriteThatCannotFinishLeavesNothing) {
  // A folder of that name cannot be replaced by a file.
  fs::create_directory(folder / "taken");
  EXPECT_NE(WriteHostFileWhole(Path("taken"), Bytes("x"), ExistingFile::kReplace), "");
  EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
  EXPECT_NE(WriteHostFileWhole(Path("no-such-folder/out"), Bytes("x"), ExistingFile::kReplace), "");
  // A folder that takes no new names refuses the scratch file (root may write anywhere).
  if (::geteuid() != 0) {
    // Only the write bit goes, so the folder can still be listed and searched and the failure
    // comes from making a new name in it.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(WriteHostFileWhole(Path("out"), Bytes("x"), ExistingFile::kReplace), "Permission denied");
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Names(), std::vector<std::string>{"taken"});
  }
}

TEST_F(HostFilesTest, ASetIsWrittenWholeOrLeavesEveryNameAsItWas) {
  const std::vector<uint8_t> one = Bytes("one");
  const std::vector<uint8_t> two = Bytes("two");
  std::ofstream(folder / "a") << "old a";
  // The list of names must be exactly a, so this also catches a file called new that stayed behind
  // after the second one failed.
  const auto expectUntouched = [&] {
    EXPECT_EQ(Contents("a"), "old a") << "the first file's name keeps its old file";
    EXPECT_EQ(Names(), std::vector<std::string>{"a"}) << "no new file, no scratch file";
  };
  struct Case {
    const char* name;
    std::vector<HostFileBytes> files;
    ExistingFile existing;
    std::string problem;
  };
  // In each case the first file could be written on its own and the second fails, so the reported
  // index is 1 and the first must not stay. The last case spells one file in two ways, which a
  // comparison of path strings would not notice.
  const std::vector<Case> cases = {
      {"second in no folder, replacing", {{Path("a"), one}, {Path("no/such"), two}}, ExistingFile::kReplace, "No such file or directory"},
      {"second in no folder, new first", {{Path("new"), one}, {Path("no/such"), two}}, ExistingFile::kRefuse, "No such file or directory"},
      // The second name leads to the file the first has just taken.
      {"second name taken meanwhile", {{Path("new"), one}, {folder.string() + "/./new", two}}, ExistingFile::kRefuse, "File exists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 9 is no index of a two-file set, so a call that leaves it unset is caught.
    std::size_t failed = 9;
    EXPECT_EQ(WriteHostFilesWhole(c.files, c.existing, failed), c.problem);
    EXPECT_EQ(failed, 1u);
    expectUntouched();
  }
  std::size_t failed = 9;
  const std::vector<HostFileBytes> both = {{Path("a"), one}, {Path("b"), two}};
  // Here the first name is the one taken, so the index is 0 and b must not appear.
  EXPECT_EQ(WriteHostFilesWhole(both, ExistingFile::kRefuse, failed), "File exists");
  EXPECT_EQ(failed, 0u);
  expectUntouched();
  // Mixes a name that exists with a new one: a is swapped and b is made in the same call.
  EXPECT_EQ(WriteHostFilesWhole(both, ExistingFile::kReplace, failed), "");
  EXPECT_EQ(Contents("a"), "one");
  EXPECT_EQ(Contents("b"), "two");
  EXPECT_EQ(Names().size(), 2u) << "no scratch file and no old file kept";
}

}  // namespace
}  // namespace tessalum::test
