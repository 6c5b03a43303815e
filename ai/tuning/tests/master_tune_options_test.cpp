// What the tuning tool does with a command line it cannot read: a message naming the
// option and the usage error status, never an abort.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "testing/temporary_folder.h"

namespace loa::tuning {
namespace {

TEST(MasterTuneOptions, AMistypedNumberIsAUsageError) {
  const struct {
    const char* args;
    const char* shown;
  } cases[] = {
      {"bench --ms 10x", "master_tune: --ms takes a whole number from 1 to"},
      {"generate --games many", "master_tune: --games takes a whole number from 1 to"},
      {"generate --nodes -5", "master_tune: --nodes takes a whole number from 1 to"},
      {"bench --threads 99999999999", "master_tune: --threads takes a whole number from 1 to"},
      {"match --seed ''", "master_tune: --seed takes a whole number from 0 to"},
  };
  const testing::TemporaryFolder folder("loa-master-tune-");
  for (const auto& c : cases) {
    const std::string err = folder.PathOf("stderr");
    const std::string command =
        "'" MASTER_TUNE_PATH "' " + std::string(c.args) + " >/dev/null 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << c.args;
    EXPECT_EQ(WEXITSTATUS(raw), 2) << c.args;
    std::ifstream in(err);
    const std::string shown{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(shown.starts_with(c.shown)) << c.args << ": " << shown;
    EXPECT_EQ(shown.find('\n'), shown.size() - 1) << c.args << ": " << shown;
  }
}

}  // namespace
}  // namespace loa::tuning
