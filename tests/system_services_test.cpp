/*
 * Checks the services that reach outside the game: opening links, drawing random numbers and
 * finding the user's data folder. The link tests start a real script in a scratch folder and wait
 * for the file it leaves there. The others compare results with known numbers, with statistical
 * bounds or with environment variables set for the test.
 */
#include "platform/system_services.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <thread>

#include "platform/file_storage.h"
#include "support/memory_services.h"
#include "support/scratch_folder.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Links whose opener is a script that leaves what it prints in the file "opened".
class OpeningLinks : public testing::Test {
 protected:
  BrowserLinks LinksOpenedBy(const std::string& command) {
    folder.Put("opener", "#!/bin/sh\ncd \"${0%/*}\"\n" + command + " >part && mv part opened\n");
    std::filesystem::permissions(folder.path() / "opener", std::filesystem::perms::owner_all);
    return BrowserLinks(log, folder.path() / "opener");
  }

  std::string WaitForOpener() const {
    // Gives up after 2000 waits of 5 ms, about ten seconds; the result is then an empty string,
    // which fails the comparison in the test.
    for (int tries = 0; tries < 2000 && !exists(folder.path() / "opened"); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return folder.Files()["opened"];
  }

  ScratchFolder folder;
  RecordingLog log;
};

TEST_F(OpeningLinks, HandsTheAddressOverAsOneArgumentThatNoShellHasRead) {
  const std::string address = "https://example.org/?a=1&b=$(id);`id`|'\"*";
  // Prints the number of arguments and then the first, so "1:" shows that the address was not
  // split at its & or its quotes.
  LinksOpenedBy(R"(printf '%s:%s' "$#" "$1")").Open(address);
  EXPECT_EQ(WaitForOpener(), "1:" + address);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(OpeningLinks, DoesNotPassOnTheSignalsThatTheGameIgnores) {
  // An ignored signal stays ignored in a program started by exec, unless it is reset first. The
  // old handler comes back right after the launch.
  const auto handler = std::signal(SIGPIPE, SIG_IGN);
  LinksOpenedBy("grep SigIgn /proc/self/status").Open("http://example.org");
  std::signal(SIGPIPE, handler);
  // The size of the literal is 8 with its terminating null, which also skips the tab after the
  // colon. The rest is a hexadecimal mask in which signal n has bit n - 1, so SIGPIPE, 13, is
  // 0x1000.
  const auto ignored = std::stoull(WaitForOpener().substr(std::size("SigIgn:")), nullptr, 16);
  EXPECT_EQ(ignored & (1U << (SIGPIPE - 1)), 0);
}

TEST_F(OpeningLinks, RefusesAllButWebAddresses) {
  using namespace std::string_view_literals;
  BrowserLinks links = LinksOpenedBy("echo");
  // The sv suffix keeps the full length; without it the last address would end at its null
  // character and look valid.
  for (const std::string_view address :
       {""sv, "file:///etc/passwd"sv, "javascript:alert(1)"sv, "--help"sv, "example.org"sv,
        " https://example.org"sv, "https://example.org --option"sv, "https://example.org\n"sv,
        "https://example.org\0/hidden"sv}) {
    links.Open(address);
    // Emptying the log each time ties exactly one error to each address.
    EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("not a web address")))
        << address;
  }
}

TEST_F(OpeningLinks, LogsAnOpenerThatIsMissing) {
  BrowserLinks(log, folder.path() / "missing").Open("https://example.org");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot open https://example.org")));
}

std::vector<int> Draws(std::uint32_t seed, int low, int high, std::size_t count) {
  SeededRandom random(seed);
  std::vector<int> draws(count);
  for (int& draw : draws) draw = random.Range(low, high);
  return draws;
}

TEST(SeededRandom, ReplaysFromItsSeed) {
  // The Mersenne Twister's first numbers for seed 1, modulo 12.
  EXPECT_THAT(Draws(1, 0, 12, 5), ElementsAre(1, 11, 0, 8, 7));
  EXPECT_NE(Draws(2, 0, 12, 5), Draws(1, 0, 12, 5));
}

TEST(SeededRandom, IsUniformOverItsHalfOpenRange) {
  const std::vector<int> draws = Draws(7, -2, 3, 50'000);
  for (int value = -3; value <= 3; ++value) {
    const auto times = static_cast<double>(std::ranges::count(draws, value));
    const bool in_range = -2 <= value && value < 3;
    // 50,000 draws over five values give 10,000 each, with a standard deviation of about 89, so
    // 400 leaves ample room. The values -3 and 3 lie just outside and must not occur.
    EXPECT_NEAR(times, in_range ? 10'000 : 0, in_range ? 400 : 0) << value;
  }

  // A plain remainder would put half of these in the lowest third.
  const std::vector<int> wide = Draws(7, std::numeric_limits<int>::min(), 1 << 30, 9000);
  // The range holds 3 * 2^30 numbers, so its lowest third ends at -2^30. Of 9000 draws 3000 belong
  // there, against about 4500 with a remainder of 32 bits.
  const auto lowest_third = std::ranges::count_if(wide, [](int draw) { return draw < -(1 << 30); });
  EXPECT_NEAR(static_cast<double>(lowest_third), 3000, 200);
}

/// Sets an environment variable for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  // A variable that was not set is removed again, not left empty.
  ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Not copied, so the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserDataFolder, HonoursOnlyAnAbsoluteDataHome) {
  // A fixed home makes the expected fallback the same on every machine.
  const Variable home("HOME", "/home/ann");
  const std::vector<std::pair<const char*, const char*>> cases{
      {"/data", "/data/game"},
      {"", "/home/ann/.local/share/game"},
      {"relative", "/home/ann/.local/share/game"}};
  for (const auto& [data_home, folder] : cases) {
    const Variable variable("XDG_DATA_HOME", data_home);
    EXPECT_EQ(UserDataFolder("game"), folder);
  }
}

}  // namespace
}  // namespace velmora
