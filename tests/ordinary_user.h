#pragma once
// Permission tests must see the system as an ordinary user sees it: root
// reads, writes and replaces anything, and the tests run as root in CI. Run
// as root, the part of a test that needs an ordinary user runs in a child
// process that has dropped to the user "nobody" for good (as setpriv
// --reuid=nobody --regid=nogroup would); run as any other user, it simply runs.

#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct OrdinaryUser {
  uid_t uid;
  gid_t gid;
  // A group the user belongs to besides its own, so that a test can give a
  // file a group other than the user's primary one.
  gid_t extraGroup;
};

inline OrdinaryUser TheOrdinaryUser() {
  // Each look-up reuses the same static record: take each value at once.
  auto groupId = [](const char* name, gid_t otherwise) {
    const group* found = ::getgrnam(name);
    return found ? found->gr_gid : otherwise;
  };
  const passwd* user = ::getpwnam("nobody");
  const uid_t uid = user ? user->pw_uid : 65534;
  return {uid, groupId("nogroup", 65534), groupId("users", 100)};
}

// A group the user a body runs as belongs to besides its own: the extra
// group when run as root, else one of this user's other groups, if any.
inline std::optional<gid_t> SecondGroupOfOrdinaryUser() {
  if (::geteuid() == 0) return TheOrdinaryUser().extraGroup;
  const int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(count > 0 ? static_cast<size_t>(count) : 0);
  if (count > 0 && ::getgroups(count, groups.data()) == count) {
    for (gid_t g : groups) {
      if (g != ::getegid()) return g;
    }
  }
  return std::nullopt;
}

// Hands a folder made by the test to the user the body runs as, so that the
// body may create, rename and remove files in it as its owner.
inline void GiveToOrdinaryUser(const std::string& folder) {
  if (::geteuid() != 0) return;
  const OrdinaryUser user = TheOrdinaryUser();
  ASSERT_EQ(::chown(folder.c_str(), user.uid, user.gid), 0) << folder << ": " << std::strerror(errno);
}

inline int ThreadCount() {
  int count = 0;
  if (DIR* tasks = ::opendir("/proc/self/task")) {
    while (const dirent* entry = ::readdir(tasks)) count += entry->d_name[0] != '.';
    ::closedir(tasks);
  }
  return count;
}

// Runs body as an ordinary user. As root it runs in a forked child that can
// never become root again; its gtest failures are printed as they happen and
// fail the test here. What the body changes in memory stays in the child:
// check results inside the body, or on the disk afterwards.
inline void RunAsOrdinaryUser(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  // A forked child holds only the thread that forked it: with more threads
  // a lock one of them held could stay locked in the child for ever.
  ASSERT_EQ(ThreadCount(), 1) << "cannot fork safely to run as an ordinary user";
  constexpr int kCannotDrop = 97, kSkipped = 98, kThrew = 99;
  const OrdinaryUser user = TheOrdinaryUser();
  std::fflush(nullptr);  // nothing buffered may be printed twice
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << std::strerror(errno);
  if (child == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test killed on timeout takes it along
    const gid_t groups[] = {user.extraGroup};
    if (::setgroups(1, groups) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0 ||
        ::setresuid(user.uid, user.uid, user.uid) != 0) {
      std::perror("dropping to an ordinary user");
      ::_exit(kCannotDrop);
    }
    // A change of user makes the process undumpable; the sanitizers read
    // /proc/self for their reports.
    ::prctl(PR_SET_DUMPABLE, 1);
    int code = 0;
    try {
      body();
      code = ::testing::Test::IsSkipped() ? kSkipped : ::testing::Test::HasFailure() ? 1 : 0;
    } catch (...) {
      code = kThrew;
    }
    std::fflush(nullptr);
    ::_exit(code);  // no exit handlers: they belong to the parent
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    ASSERT_EQ(errno, EINTR) << std::strerror(errno);
  }
  if (WIFSIGNALED(status)) {
    ADD_FAILURE() << "the part run as an ordinary user was killed by signal " << WTERMSIG(status);
    return;
  }
  switch (WEXITSTATUS(status)) {
    case 0: return;
    case kCannotDrop: ADD_FAILURE() << "cannot become the user nobody"; return;
    case kSkipped: ADD_FAILURE() << "the part run as an ordinary user skipped"; return;
    case kThrew: ADD_FAILURE() << "the part run as an ordinary user threw"; return;
    default: ADD_FAILURE() << "the part run as an ordinary user failed (its failures are above)";
  }
}

}  // namespace test_support
