/*
 * Checks what the game writes to its analytics log and how it treats push messages, whether they
 * come from the launch settings or as files in the inbox folder. The fixture boots a real game on
 * a temporary data folder, and the tests judge it from outside: by the log read back as JSON, the
 * active scene and the files left behind. A message that asks for an update shows itself by
 * opening the main menu, so several tests use the scene to tell whether a message was acted on.
 * The last test calls the message parser directly, without a game.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/platform/launch_settings.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "sdk/analytics/analytics_sdk.hpp"
#include "sdk/analytics/messaging.hpp"
#include "sdk/analytics/push_message.hpp"
#include "services/analytics_controller.hpp"
#include "shell/save/pref_keys.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The real game from its first scene, far enough into the levels that the
// intro hands over to a gameplay scene, with chosen launch settings.
class Analytics : public ::testing::Test {
 protected:
  // The launch settings and the reached level go in before Boot, so start-up already finds them.
  // The 0.1 s at the end counts towards the times the tests wait for afterwards.
  void Start(const std::string& push = "") {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    auto launch = std::make_shared<LaunchSettings>();
    launch->push = push;
    engine_->services().Provide(launch);
    engine_->services().prefs().SetInt(keys::kMaxLevel, 100);
    engine_->Boot();
    Run("wait 0.1");
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  AnalyticsController& controller() { return *AnalyticsController::instance; }
  std::string Scene() { return engine_->activeScene().name(); }
  bool UpdateNoticeUp() { return engine_->Find("Canvas/UpdateNotice") != nullptr; }

  // Every line of the service's debug view so far.
  std::vector<json> Log() {
    // Reads the whole file again on each call. A log that cannot be read gives an empty list,
    // while a line that is not JSON makes parse throw and so fails the test.
    std::ifstream in(dir_.path() / analytics::AnalyticsSdk::kLogFile);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }
  // The events logged while `fn` runs, without their times.
  std::vector<json> EventsDuring(const std::function<void()>& fn) {
    // The events are found by position, so the log must only grow while fn runs, and an event must
    // have reached the file by the time fn returns: no frame is stepped here.
    const std::size_t before = Log().size();
    fn();
    std::vector<json> events;
    const auto lines = Log();
    for (std::size_t i = before; i < lines.size(); ++i)
      if (lines[i].contains("event"))
        events.push_back({{"event", lines[i]["event"]}, {"params", lines[i]["params"]}});
    return events;
  }
  // Accepted and refused messages together, in the order they were logged.
  std::vector<json> Pushes() {
    std::vector<json> out;
    for (const auto& line : Log())
      if (line.contains("push") || line.contains("push_rejected")) out.push_back(line);
    return out;
  }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next frame can look at it. A stream creates no folders: the inbox must exist, which is why
  // tests call Start first.
  void Drop(const std::string& name, const std::string& text) {
    std::ofstream(dir_.path() / analytics::Messaging::kInboxFolder / name) << text;
  }

  // Members are destroyed in reverse order, so the engine goes before the registry it needs and
  // before its data folder is removed.
  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(Analytics, StartingUpSetsTheUserUpSubscribesAndLogsIn) {
  Start();
  std::vector<json> lines = Log();
  // The times differ from run to run and would spoil the exact comparison.
  for (auto& line : lines) line.erase("t");
  const std::vector<json> expected = {
      {{"setting", "analytics_collection_enabled"}, {"value", true}},
      {{"user_property", "sign_up_method"}, {"value", "Google"}},
      {{"setting", "user_id"}, {"value", "uber_user_510"}},
      {{"setting", "session_timeout_seconds"}, {"value", 1800}},
      {{"event", "login"}, {"params", json::object()}},
      {{"subscribe", "TestTopic"}},
  };
  // Guards the iterator range below. Only the first six lines and their order are fixed; whatever
  // is logged after them is left open.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<json>(lines.begin(), lines.begin() + 6), expected);
}

TEST_F(Analytics, ALargeLogIsSetAsideAtStartUp) {
  const fs::path log = dir_.path() / analytics::AnalyticsSdk::kLogFile;
  // One byte more than 1 MiB, 1048577 in all. The content is blank lines, which Log could not
  // parse, so the check on the first entry also shows that a new file was begun.
  std::ofstream(log) << std::string((1 << 20) + 1, '\n');
  Start();
  // The suffix is added to a copy of the path, so log keeps its name. The equal size shows that
  // the old file was kept whole.
  EXPECT_EQ(fs::file_size(fs::path(log) += ".old"), (1u << 20) + 1);
  EXPECT_EQ(Log().front()["setting"], "analytics_collection_enabled");
}

TEST_F(Analytics, EveryEventCarriesItsNameAndParameters) {
  Start();
  // Builds the expected event for a level: ("level_start", 7) gives level 7 and level_name
  // "level_7".
  const auto level = [](const char* name, int n) {
    return json{{"event", name},
                {"params", {{"level", n}, {"level_name", "level_" + std::to_string(n)}}}};
  };
  // Each call is paired with the one event it must log. The percentage is a float widened to
  // double, so the expected value is widened the same way; a plain 0.4 would not compare equal.
  const struct {
    std::function<void(AnalyticsController&)> call;
    json event;
  } cases[] = {
      {[](auto& c) { c.AnalyticsLogin(); }, {{"event", "login"}, {"params", json::object()}}},
      {[](auto& c) { c.AnalyticsLevelStarted(7); }, level("level_start", 7)},
      {[](auto& c) { c.AnalyticsRewardedNotLoaded(12); }, level("rewarded_not_loaded", 12)},
      {[](auto& c) { c.AnalyticsChallengeCompleted(4); }, level("Challenge_Completed", 4)},
      {[](auto& c) { c.NotificationClicked(); },
       {{"event", "notification_clicked"}, {"params", {{"clicked", 1.0}}}}},
      {[](auto& c) { c.HintNotificationClicked(); },
       {{"event", "hint_notification_clicked"}, {"params", {{"clicked", 1.0}}}}},
      {[](auto& c) { c.MoreGamesClicked(); },
       {{"event", "More_Games_clicked"}, {"params", {{"clicked", 1.0}}}}},
      {[](auto& c) { c.AnalyticsProgress(); },
       {{"event", "progress"}, {"params", {{"percent", static_cast<double>(0.4f)}}}}},
      {[](auto& c) { c.AnalyticsScore(); }, {{"event", "post_score"}, {"params", {{"score", 42}}}}},
      {[](auto& c) { c.AnalyticsGroupJoin(); },
       {{"event", "join_group"}, {"params", {{"group_id", "spoon_welders"}}}}},
      {[](auto& c) { c.AnalycticsNotificationData("12:30"); },
       {{"event", "NotificationData"}, {"params", {{"notificationData", "12:30"}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event.dump());
    // Comparing whole lists also catches an event that is sent twice or not at all.
    EXPECT_EQ(EventsDuring([&] { c.call(controller()); }), std::vector<json>{c.event});
  }
  // The click and percent values are floating point in the log, not whole numbers.
  const auto clicked = EventsDuring([&] { controller().NotificationClicked(); });
  // The JSON library treats 1 and 1.0 as equal, so the comparisons above would accept a whole
  // number; the stored type has to be checked separately.
  EXPECT_TRUE(clicked.at(0)["params"]["clicked"].is_number_float());
}

TEST_F(Analytics, LevelUpMilestonesSendASecondEventOfTheirOwn) {
  Start();
  // The milestones follow no single step: 15 is one but 55 is not, and 90 is one but 100 is not.
  const struct {
    int level;
    bool milestone;
  } cases[] = {{0, true},   {10, true}, {11, false}, {15, true},  {49, false}, {50, true},
               {55, false}, {60, true}, {90, true},  {99, false}, {100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const std::string n = std::to_string(c.level);
    const json params = {{"level", c.level}, {"level_name", "level_" + n}};
    std::vector<json> expected = {{{"event", "level_up"}, {"params", params}}};
    // The general event comes first. Level 10 logs level_up and then level_up_10 with the same
    // parameters, while level 11 logs level_up alone.
    if (c.milestone) expected.push_back({{"event", "level_up_" + n}, {"params", params}});
    EXPECT_EQ(EventsDuring([&] { controller().AnalyticsLevelUp(c.level); }), expected);
  }
}

TEST_F(Analytics, AFailedDependencyCheckSkipsTheSetUpButLeavesEveryEventCallable) {
  // The debug view cannot be written: a folder stands where the file goes.
  fs::create_directories(dir_.path() / analytics::AnalyticsSdk::kLogFile);
  // With a working set-up this message would open the main menu, so staying out of it shows that
  // the set-up was skipped.
  Start(R"({"data": {"update": "1"}})");
  controller().AnalyticsLevelUp(10);
  controller().AnalyticsProgress();
  controller().ToggleTokenOnInit();
  // Longer than the 1.9 s within which the update test below sees the main menu.
  Run("wait 2.5");
  // No message listener was set up, so the update request never arrives.
  EXPECT_NE(Scene(), "Main Menu");
  // The folder standing in the way must not be replaced or set aside either.
  EXPECT_TRUE(fs::is_directory(dir_.path() / analytics::AnalyticsSdk::kLogFile));
}

TEST_F(Analytics, MessagesFromTheLaunchOptionAndTheInboxAreBothLogged) {
  Start(R"({"notification": {"title": "Hi", "body": "News"}, "from": "srv", "data": {"k": "v"}})");
  Drop("message-1", R"({"link": "https://example.com/n", "data": {"a": "b"}})");
  Run("wait 1.1");
  const auto pushes = Pushes();
  // Must stop the test on a wrong count, because the entries are indexed below. The launch message
  // is expected first, being there from the start.
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[0]["source"], "launch");
  EXPECT_EQ(pushes[0]["push"], json({{"notification", {{"title", "Hi"}, {"body", "News"}}},
                                     {"from", "srv"},
                                     {"data", {{"k", "v"}}}}));
  EXPECT_EQ(pushes[1]["source"], "inbox");
  EXPECT_EQ(pushes[1]["file"], "message-1");
  EXPECT_EQ(pushes[1]["push"], json({{"link", "https://example.com/n"}, {"data", {{"a", "b"}}}}));
  // Each file is taken once.
  EXPECT_TRUE(fs::is_empty(dir_.path() / analytics::Messaging::kInboxFolder));
  // A further wait shows that neither message is logged again, and that data without an update key
  // leaves the scene alone.
  Run("wait 2");
  EXPECT_EQ(Pushes().size(), 2u);
  EXPECT_NE(Scene(), "Main Menu");
}

TEST_F(Analytics, AnUpdateEntryOpensTheMainMenuWithItsUpdateNotice) {
  // At launch it waits for the intro to hand over, then replaces the level.
  Start(R"({"data": {"update": "anything"}})");
  // With the 0.1 s from Start this is 1.4 s, just before the intro hands over at 1.5 s; the next
  // wait ends at 1.9 s, after it.
  Run("wait 1.3");
  EXPECT_EQ(Scene(), "Intro");
  Run("wait 0.5");
  EXPECT_EQ(Scene(), "Main Menu");
  EXPECT_TRUE(UpdateNoticeUp());
  // Later, from the inbox, while a level is on screen.
  Run("tap Canvas/UpdateNotice/Card/Later");
  // Leaves the main menu, so that finding it again below can only be the work of the second
  // message.
  engine_->LoadScene("Level Menu");
  Run("wait 0.2");
  Drop("update", R"({"data": {"update": ""}})");
  Run("wait 1.1");
  EXPECT_EQ(Scene(), "Main Menu");
  EXPECT_TRUE(UpdateNoticeUp());
}

TEST_F(Analytics, AnUpdateEntryOfAnyKindOfValueOpensTheUpdateNotice) {
  Start();
  Run("wait 2");
  // Covers each kind of JSON value: numbers, booleans, null, text, an array and an object. The key
  // alone decides, so even false and null open the notice.
  for (const char* value : {"1", "0", "true", "false", "null", "2.5", "\"\"", "[1]", "{}"}) {
    SCOPED_TRACE(value);
    // Starts each round away from the main menu; otherwise the scene left by the previous value
    // would satisfy the check.
    engine_->LoadScene("Level Menu");
    Run("wait 0.2");
    Drop("update", std::string(R"({"data": {"update": )") + value + "}}");
    Run("wait 1.1");
    EXPECT_EQ(Scene(), "Main Menu");
    EXPECT_TRUE(UpdateNoticeUp());
    // EXPECT_TRUE lets the loop go on after a failure, so the tap is made only when there is a
    // notice to close.
    if (UpdateNoticeUp()) Run("tap Canvas/UpdateNotice/Card/Later");
  }
}

TEST_F(Analytics, KeysThatOnlyLookLikeUpdateOnlyLog) {
  // The key must match exactly: a capital, a space on either side or an extra letter makes it
  // another key. All four sit in one message, hence a single log entry.
  Start(R"({"data": {"Update": "1", " update": "1", "updates": "1", "update ": "1"}})");
  Run("wait 2.5");
  EXPECT_EQ(Pushes().size(), 1u);
  EXPECT_NE(Scene(), "Main Menu");
}

// Everything in a push message and every name in the inbox comes from outside:
// none of it may reach a path, a command or the saves.
TEST_F(Analytics, HostileMessagesAndFileNamesChangeNothing) {
  const fs::path outside = dir_.path() / "outside.txt";
  std::ofstream(outside) << "keep me";
  Start(R"($(touch pwned); rm -rf / #)");
  Run("wait 2");
  // Taken once the intro is over, so a later change of scene could only come from the messages.
  const std::string scene = Scene();
  const fs::path inbox = dir_.path() / analytics::Messaging::kInboxFolder;
  const std::string paths =
      R"({"from": "../../prefs.sqlite", "link": "file:///etc/passwd",
          "data": {"../../outside.txt": "'; DROP TABLE prefs; --", "update\u0000": "1",
                   "cmd": "`reboot` $(id) | tee /tmp/x && echo \"quoted\" \n ok"}})";
  Drop("$(touch pwned)", paths);
  Drop("'; rm -rf x; '", R"({"data": {"a": "b"})");                // unfinished
  Drop("a\nb", std::string("{\"data\": {\"k\": \"\xff\xfe\"}}"));  // not UTF-8
  Drop("big", "{\"data\": {\"k\": \"" + std::string(20 * 1024, 'x') + "\"}}");
  // Holds a valid update, so reading this file too early would show in the scene as well as in the
  // folder listing.
  Drop(".partial", R"({"data": {"update": "1"}})");
  fs::create_symlink(outside, inbox / "link");
  // Opening a FIFO for reading normally blocks until something writes to it, so a game that tried
  // to read this one would hang.
  ASSERT_EQ(::mkfifo((inbox / "fifo").c_str(), 0600), 0);
  fs::create_directory(inbox / "folder");
  const int coins = engine_->services().prefs().GetInt(keys::kCoins, -1);
  Run("wait 2.5");

  EXPECT_EQ(Scene(), scene);
  EXPECT_EQ(engine_->services().prefs().GetInt(keys::kCoins, -1), coins);
  EXPECT_EQ(engine_->services().prefs().GetInt(keys::kMaxLevel), 100);
  std::ifstream kept(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  // A command run from the text would leave its file in the working folder, which may be the data
  // folder or the test's own, so both are checked.
  EXPECT_FALSE(fs::exists(dir_.path() / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
  // Taken: the files. Left: the link (neither followed nor removed), the file
  // still being written, the FIFO and the folder.
  std::set<std::string> left;
  // A directory is listed in no fixed order; the set makes the comparison independent of it.
  for (const auto& e : fs::directory_iterator(inbox)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{".partial", "fifo", "folder", "link"}));
  // Logged: the readable message; refused: the launch text and the broken and
  // oversized ones.
  int logged = 0, refused = 0;
  // The condition picks which counter to increment. The four refusals are the launch text, the
  // unfinished message, the one that is not UTF-8 and the big one.
  for (const auto& p : Pushes()) (p.contains("push") ? logged : refused)++;
  EXPECT_EQ(logged, 1);
  EXPECT_EQ(refused, 4);
}

// The inbox is the data folder's own folder: in its place, a link to another
// folder is neither read nor emptied, and neither is a link to a message.
TEST_F(Analytics, AnInboxThatIsALinkIsNeitherReadNorEmptied) {
  test::TempDir elsewhere;
  const fs::path message = elsewhere / "message";
  const fs::path unrelated = elsewhere / "notes.txt";
  // An update request, so following the link would show as a change to the main menu, even if the
  // file itself were left in place.
  std::ofstream(message) << R"({"data": {"update": "1"}})";
  std::ofstream(unrelated) << "keep me";
  // Put in place before Start, so the game meets the link from its first frame.
  fs::create_directory_symlink(elsewhere.path(), dir_.path() / analytics::Messaging::kInboxFolder);
  Start();
  Run("wait 3");
  EXPECT_TRUE(fs::exists(message));
  EXPECT_TRUE(fs::exists(unrelated));
  EXPECT_TRUE(Pushes().empty());
  EXPECT_NE(Scene(), "Main Menu");

  // Once the link is replaced by a folder of its own, a link to a message in it
  // is left as it is, and so is the message.
  fs::remove(dir_.path() / analytics::Messaging::kInboxFolder);
  fs::create_directory(dir_.path() / analytics::Messaging::kInboxFolder);
  fs::create_symlink(message, dir_.path() / analytics::Messaging::kInboxFolder / "link");
  Run("wait 3");
  EXPECT_TRUE(fs::exists(message));
  EXPECT_TRUE(fs::is_symlink(dir_.path() / analytics::Messaging::kInboxFolder / "link"));
  EXPECT_TRUE(Pushes().empty());
  EXPECT_NE(Scene(), "Main Menu");
}

TEST_F(Analytics, AMessageWithMembersOfTheWrongKindIsTakenAndItsFaultsLogged) {
  Start(R"({"notification": "Hi", "from": 7, "data": {"update": {"now": true}}})");
  Run("wait 2.5");
  const auto pushes = Pushes();
  ASSERT_EQ(pushes.size(), 1u);
  // The members of the wrong kind are dropped, but the update key survives without its value, and
  // that is enough to open the main menu below.
  EXPECT_EQ(pushes[0]["push"], json({{"data", {{"update", ""}}}}));
  // One problem each for the notification that is text, the sender that is a number and the update
  // value that is an object.
  EXPECT_EQ(pushes[0]["push_problems"].size(), 3u);
  EXPECT_EQ(Scene(), "Main Menu");
}

TEST(PushMessage, ReadsOnlyAWellFormedObjectOfTextData) {
  using Data = std::vector<std::pair<std::string, std::string>>;
  // The expected data is in key order, not in the order of the text: n, f, b, z comes back as b,
  // f, n, z. Plain values turn into text without a problem, while a nested object or array keeps
  // its key, loses its value and counts as one problem.
  const struct {
    const char* text;
    Data data;
    std::size_t problems;
  } cases[] = {
      {R"({"data": {"s": "x"}})", {{"s", "x"}}, 0},
      {R"({"data": {"n": 5, "f": 2.5, "b": true, "z": null}})",
       {{"b", "true"}, {"f", "2.5"}, {"n", "5"}, {"z", "null"}},
       0},
      {R"({"data": {"o": {"a": "b"}, "a": [1]}})", {{"a", ""}, {"o", ""}}, 2},
      {R"({"data": "update"})", {}, 1},
      {R"({"notification": [], "from": 1, "link": false})", {}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> problems;
    const auto m = analytics::ParsePushMessage(c.text, &problems);
    // Problems inside a message do not make it unreadable: a result is still returned, and it must
    // exist before it is read below.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->data, c.data);
    EXPECT_EQ(problems.size(), c.problems);
    EXPECT_FALSE(m->notification);
    EXPECT_EQ(m->from, "");
    EXPECT_EQ(m->link, "");
  }
  // One bad member does not cost the others: the title is kept while the numeric body is left
  // empty. The problem list may be omitted.
  const auto m = analytics::ParsePushMessage(R"({"notification": {"title": "T", "body": 3}})");
  ASSERT_TRUE(m);
  ASSERT_TRUE(m->notification);
  EXPECT_EQ(m->notification->title, "T");
  EXPECT_EQ(m->notification->body, "");
  // Refused outright, with no result at all: text that is not complete JSON, or whose top level is
  // not an object.
  for (const char* bad : {"", "update", "[1]", "\"update\"", "{\"data\": "})
    EXPECT_FALSE(analytics::ParsePushMessage(bad)) << bad;
  // Well-formed, so only its size can refuse it: the wrapping adds eight characters to a value
  // that already fills the limit.
  EXPECT_FALSE(analytics::ParsePushMessage("{\"a\":\"" +
                                           std::string(analytics::kMaxPushBytes, 'x') + "\"}"));
}

}  // namespace
}  // namespace zv
