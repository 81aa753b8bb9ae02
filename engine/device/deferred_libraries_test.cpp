#include "engine/device/deferred_libraries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

#include "engine/device/log.h"
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A library renamed by an update, or a function added to the forwards with a misspelt name,
// would otherwise only show when a player first hears no sound or sees no text.
TEST(DeferredLibraries, EachOpensAndHasEveryForwardedFunction) {
  EXPECT_THAT(CheckDeferredLibraries(), IsEmpty());
  EXPECT_THAT(OpenedDeferredLibraries(), SizeIs(DeferredLibraries().size()));
}

// The package names in the Depends field as CPack is told them (versions and alternatives
// aside).
std::set<std::string> PackageDepends() {
  std::ifstream file(MIRUMOA_PACKAGE_CONFIG);
  std::stringstream text;
  text << file.rdbuf();
  std::smatch field;
  const std::string config = text.str();
  if (!std::regex_search(config, field,
                         std::regex(R"re(CPACK_DEBIAN_PACKAGE_DEPENDS "([^"]*)")re")))
    return {};
  std::set<std::string> names;
  static const std::regex name(R"re(([a-z0-9][a-z0-9+.-]*)\s*(\([^)]*\))?\s*([,|]|$))re");
  const std::string depends = field[1];
  for (auto it = std::sregex_iterator(depends.begin(), depends.end(), name);
       it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  return names;
}

// The package dpkg says installed `path`; empty without dpkg. Asked by the file's own path: the
// loader's may pass through /lib, which merged systems link to /usr/lib.
std::string OwningPackage(const std::string& path) {
  std::error_code error;
  const std::string file = std::filesystem::canonical(path, error).string();
  const std::string command = "dpkg-query -S '" + file + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  char line[512] = {};
  if (!std::fgets(line, sizeof line, pipe.get())) return {};
  std::string owner(line);
  return owner.substr(0, owner.find_first_of(":,"));
}

// The package's Depends come from the program's links, which these libraries are not among: a
// library forgotten there is missing on a player's machine, with no text or no sound.
TEST(DeferredLibraries, ThePackageDependsOnEachByTheNameDebianInstallsItUnder) {
  const std::set<std::string> depends = PackageDepends();
  ASSERT_THAT(depends, Contains("fonts-noto-cjk"))
      << "no Depends read from " << MIRUMOA_PACKAGE_CONFIG;
  for (const DeferredLibrary& library : DeferredLibraries()) {
    SCOPED_TRACE(std::string(library.file));
    EXPECT_THAT(depends, Contains(std::string(library.package)));
    // The package named is the one that installed the file this machine opens.
    const std::string path = testing::LoadedPath(library.file);
    ASSERT_FALSE(path.empty());
    const std::string owner = OwningPackage(path);
    if (owner.empty()) continue;  // not a Debian system, or installed by hand
    EXPECT_EQ(owner, library.package) << path;
  }
}

TEST(DeferredLibraries, AMissingOneIsLoggedAndToldNamingItsPackage) {
  struct Told {
    std::string file, package, why;
  };
  std::vector<Told> told;
  SetMissingLibraryListener([&told](const DeferredLibrary& library, const std::string& why) {
    told.push_back({std::string(library.file), std::string(library.package), why});
  });
  ExpectLoggedError("libmirumoa-absent.so.0");
  const DeferredLibrary missing{"libmirumoa-absent.so.0", "libmirumoa-absent0", LibraryRole::kText};
  EXPECT_FALSE(testing::OpenLikeDeferred(missing));
  SetMissingLibraryListener(nullptr);

  ASSERT_THAT(told, SizeIs(1));
  EXPECT_EQ(told[0].package, "libmirumoa-absent0");
  EXPECT_THAT(told[0].why, HasSubstr("libmirumoa-absent.so.0"));
  EXPECT_THAT(TakeLogLines(),
              Contains(AllOf(HasSubstr("libmirumoa-absent.so.0"), HasSubstr("no text"),
                             HasSubstr("package libmirumoa-absent0"))));
  EXPECT_THAT(MissingLibraryMessage(missing), HasSubstr("libmirumoa-absent0"));
}

}  // namespace
}  // namespace engine
