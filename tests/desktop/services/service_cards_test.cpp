/*
 * Clicks through the cards that the desktop services draw and checks their texts, layout and
 * effect on the game beneath. The fixture boots a scene whose backdrop is one large button, so a
 * click that gets past a card raises a counter. Services() builds the four services for the boot
 * and leaves plain pointers for the tests. Tests open a card through its service, step a frame so
 * that it is drawn, then find its objects by slash-separated path and click their centres. Most
 * results are read after a further step, because dialog actions and the removal of cards take
 * effect with the frame.
 */
#include <gtest/gtest.h>

#include "desktop/services/card.h"
#include "desktop/services/card_dialogs.h"
#include "desktop/services/clipboard_share.h"
#include "desktop/services/local_leaderboard.h"
#include "desktop/services/placeholder_video.h"
#include "engine/scene/time.h"
#include "engine/services/services_module.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::desktop::Card;
using velmora::desktop::CardDialogs;
using velmora::desktop::ClipboardShare;
using velmora::desktop::LocalLeaderboard;
using velmora::desktop::PlaceholderVideo;
using velmora::testing::LogCapture;
using velmora::testing::Rasterise;
using velmora::testing::UiTest;

namespace {

constexpr Color32 kGameColour(115, 190, 102, 255);

/// The desktop forms that draw cards, booted over a game whose whole screen is one button.
class ServiceCardsTest : public UiTest {
protected:
    // The services module owns these four services; the pointers are set in Services() during the
    // boot.
    CardDialogs* dialogs = nullptr;
    PlaceholderVideo* video = nullptr;
    ClipboardShare* share = nullptr;
    LocalLeaderboard* board = nullptr;
    std::vector<std::string> clipboard;
    // Clicks that reached the backdrop. It should stay at 0 while a card covers the screen.
    int gameClicks = 0;
    LogCapture log;

    void SetUp() override {
        // The canvas size of 576 by 1024 given to this call is repeated in ExpectTidy and Picture,
        // so the three must change together.
        Boot(
            [this](Scene& scene, RectTransform& root) {
                // Anchors from corner to corner with no offset stretch the backdrop over the whole
                // canvas, leaving no spot where a stray click would go uncounted.
                RectTransform& backdrop = Make(scene, "Game", root, {0, 0}, {1, 1}, {}, {});
                backdrop.object().Add<Image>().color = Color(kGameColour);
                backdrop.object().Add<Button>().onClick.AddListener([this] { ++gameClicks; });
                Text& title =
                    Make(scene, "Title", backdrop, {0, 1}, {1, 1}, {0, -120}, {0, 120}).object().Add<Text>();
                title.text("VELMORA");
                title.font(Card::kFont);
                title.fontSize(88);
                title.alignment(TextAnchor::MiddleCenter);
                title.color = Color::white();
                Make(scene, "Bar", backdrop, {0, 0}, {1, 0}, {0, 60}, {0, 120}).object().Add<Image>().color =
                    Color(0.2f, 0.55f, 0.9f, 1);
            },
            {576, 1024}, {[this] { return Services(); }});
    }

    // Inside the fixture and its tests this name hides engine::Services, which is why the tests
    // spell out engine::Services::Back().
    std::unique_ptr<Module> Services() {
        ServiceSet set;
        auto madeDialogs = std::make_unique<CardDialogs>();
        auto madeVideo = std::make_unique<PlaceholderVideo>();
        auto madeShare = std::make_unique<ClipboardShare>([this](const std::string& text) {
            clipboard.push_back(text);
            return true;
        });
        auto madeBoard = std::make_unique<LocalLeaderboard>(Loop::dataFolder() + "/leaderboard.json");
        // The pointers have to be taken before the moves below, which leave the unique_ptrs empty.
        dialogs = madeDialogs.get();
        video = madeVideo.get();
        share = madeShare.get();
        board = madeBoard.get();
        set.dialogs = std::move(madeDialogs);
        set.rewardedVideo = std::move(madeVideo);
        set.share = std::move(madeShare);
        set.leaderboard = std::move(madeBoard);
        return std::make_unique<ServicesModule>(std::move(set));
    }

    SceneObject* Find(std::string_view path) { return game->scene().Find(path); }
    RectTransform& RectOf(std::string_view path) {
        SceneObject* found = Find(path);
        if (found == nullptr) ADD_FAILURE() << "no " << path;
        return static_cast<RectTransform&>(found->transform());
    }
    Vector2 CentreOf(std::string_view path) { return RectOf(path).worldRect().center(); }
    /// Every text the object and its children show, one a line.
    std::string TextsOf(std::string_view path) {
        // A missing object gives an empty string rather than a failure. Texts come in the order of
        // GetComponentsInChildren, and the exact comparisons in the tests depend on that order.
        std::string all;
        if (SceneObject* found = Find(path)) {
            for (Text* text : found->GetComponentsInChildren<Text>()) all += text->text() + "\n";
        }
        return all;
    }
    /// Every text below the object fits its box, and every button is a big enough target inside the screen.
    void ExpectTidy(std::string_view path) {
        SceneObject* found = Find(path);
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_NE(found, nullptr) << path;
        for (Text* text : found->GetComponentsInChildren<Text>()) {
            // Only text set to truncate is held to its box. Text that may overflow passes without
            // a look at its layout.
            bool bounded = text->verticalOverflow() == Text::VerticalWrapMode::Truncate;
            EXPECT_TRUE(!bounded || text->layout().fits) << path << ": " << text->text();
        }
        Rect screen(0, 0, 576, 1024);
        for (Button* button : found->GetComponentsInChildren<Button>()) {
            Rect area = static_cast<RectTransform&>(button->transform()).worldRect();
            // The shorter side counts, so a wide but flat button fails too.
            EXPECT_GE(std::min(area.width, area.height), 64) << button->object().name;
            EXPECT_TRUE(screen.Contains(area.min()) && screen.Contains(area.max())) << button->object().name;
        }
    }
    void Picture(const std::string& name) {
        // A frame passes first, so that the picture shows changes made just before the call.
        Step();
        Keep(*Rasterise(overlay(), 576, 1024), name);
    }
};

}  // namespace

TEST_F(ServiceCardsTest, EachDialogButtonAnswersOnceAndTakesItsCardAway) {
    std::vector<std::string> pressed;
    // The positive button is given first but drawn last: the texts below list STAY before LEAVE.
    dialogs->Show({"Leave the game?",
                   "Your flight so far is kept for the next time you play.",
                   {"LEAVE", [&] { pressed.push_back("leave"); }},
                   DialogButton{"STAY", [&] { pressed.push_back("stay"); }}});
    // An empty title adds no line of its own, as the "No Connection!\nOK\n" expected further down
    // shows.
    dialogs->Show({"", "No Connection!", {"OK", [&] { pressed.push_back("ok"); }}, std::nullopt});
    Step();
    ExpectTidy("Dialog");
    EXPECT_EQ(TextsOf("Dialog"),
              "Leave the game?\nYour flight so far is kept for the next time you play.\nSTAY\nLEAVE\n");
    Picture("card_dialog");

    // Presses on the dim or the panel answer nothing, and nothing reaches the game below.
    Click({288, 1000});
    Click(CentreOf("Dialog/Card/Panel/Message"));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_EQ(gameClicks, 0);
    ASSERT_NE(dialogs->open(), nullptr);
    EXPECT_EQ(dialogs->open()->title, "Leave the game?");

    // Each button object is named after its label, so the label serves as the last part of the
    // path.
    Click(CentreOf("Dialog/Card/Panel/Buttons/STAY"));
    Step();
    EXPECT_EQ(pressed, std::vector<std::string>{"stay"});
    EXPECT_EQ(TextsOf("Dialog"), "No Connection!\nOK\n") << "the waiting dialog follows at once";
    ExpectTidy("Dialog");
    Picture("card_dialog_one_button");

    // The centre is stored because the button is gone when the same spot is clicked a second time.
    Vector2 ok = CentreOf("Dialog/Card/Panel/Buttons/OK");
    Click(ok);
    Step();
    EXPECT_EQ(pressed, (std::vector<std::string>{"stay", "ok"}));
    EXPECT_EQ(Find("Dialog"), nullptr);
    EXPECT_EQ(dialogs->open(), nullptr);
    // This click falls where OK used to be. It reaches the backdrop, and the count of pressed
    // actions stays at two.
    Click(ok);
    EXPECT_EQ(gameClicks, 1) << "with the card gone the game has its input back";
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(ServiceCardsTest, TheDialogCardOutlivesAReloadAndComesBackWhenDestroyedFromOutside) {
    int answered = 0;
    dialogs->Show({"", "EXIT ?", {"YES", [&] { ++answered; }}, std::nullopt});
    Step();
    // The reload replaces the game's scene content while the dialog is still unanswered.
    game->scene().Reload();
    Step();
    ASSERT_NE(Find("Dialog"), nullptr) << "kept through the reload";
    // Removes the card behind the service's back. The dialog itself is still pending, so the
    // service has to draw it again.
    Destroy(*Find("Dialog"));
    // The first frame carries out the destruction and the second makes the new card.
    Step(2);
    ASSERT_NE(Find("Dialog"), nullptr) << "made again at the start of the next frame";
    Click(CentreOf("Dialog/Card/Panel/Buttons/YES"));
    Step();
    // The new card still holds the original action, and it runs once despite the card having been
    // drawn twice.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(ServiceCardsTest, ALongMessageShrinksToFitAndTheCardStaysOnTheScreen) {
    std::string message;
    // Twelve copies of a 51-character sentence make a message of 612 characters.
    for (int i = 0; i < 12; ++i) message += "Die Verbindung zum Server ist unterbrochen worden. ";
    // Both actions are left empty, as this test looks at the layout and presses nothing.
    dialogs->Show({"Netzwerkfehler", message, {"ERNEUT VERSUCHEN", {}}, DialogButton{"ABBRECHEN", {}}});
    Step();
    ExpectTidy("Dialog");
    Rect card = RectOf("Dialog/Card").worldRect();
    EXPECT_GE(card.yMin(), 0);
    EXPECT_LE(card.yMax(), 1024);
    // A size below 32 shows that the text was shrunk and not merely cut off; ExpectTidy has
    // already checked that it fits.
    EXPECT_LT(Find("Dialog/Card/Panel/Message")->GetComponent<Text>()->cachedFontSize(), 32);
    Picture("card_dialog_long");
}

TEST_F(ServiceCardsTest, TheVideoClosedEarlyRewardsNothingAndCountsInRealTime) {
    std::vector<std::string> reports;
    video->onRewarded.AddListener([&](std::string placement) { reports.push_back("rewarded " + placement); });
    video->onClosed.AddListener([&] { reports.push_back("closed"); });
    video->Init("key");
    // With the time scale at zero, scaled time stands still, so a countdown that moves must be
    // running on real time.
    Time::timeScale(0);  // the game stands still while a video plays
    video->Show("continue_by_video");
    game->Run(1.5);
    // After 1.5 of 3 seconds there are 1.5 left, shown rounded up as 2.
    EXPECT_EQ(Find("Video placeholder/Countdown/Sweep")->GetComponent<Text>()->text(), "2");
    EXPECT_NE(TextsOf("Video placeholder").find("stands in for a video"), std::string::npos);
    ExpectTidy("Video placeholder");
    EXPECT_EQ(Find("Video placeholder/Back"), nullptr) << "no way back but the close button before the end";
    Picture("card_video");

    Click(CentreOf("Video placeholder/Close"));
    // Together with the 1.5 s before the click this runs far beyond the video's length, so a late
    // reward would show up in the list.
    game->Run(4);
    EXPECT_EQ(reports, std::vector<std::string>{"closed"});
    EXPECT_EQ(Find("Video placeholder"), nullptr);
    // The close button took its click for itself; the backdrop got none.
    EXPECT_EQ(gameClicks, 0);
    EXPECT_TRUE(video->isAvailable());
}

TEST_F(ServiceCardsTest, TheVideoWatchedToTheEndRewardsBeforeItCloses) {
    std::vector<std::string> reports;
    video->onEnded.AddListener([&] { reports.push_back("ended"); });
    video->onRewarded.AddListener([&](std::string placement) { reports.push_back("rewarded " + placement); });
    video->onClosed.AddListener([&] { reports.push_back("closed"); });
    video->Init("key");
    video->Show("reward_coins");
    // Just past three seconds: the end and the reward are reported while the card is still up, and
    // "closed" is missing until the player acts.
    game->Run(3.1);
    EXPECT_EQ(reports, (std::vector<std::string>{"ended", "rewarded reward_coins"}));
    EXPECT_NE(Find("Video placeholder"), nullptr) << "it waits for the player to close it";
    Picture("card_video_rewarded");

    // This button exists only once the video has ended; the early-close test checks that it is
    // absent before.
    Click(CentreOf("Video placeholder/Back"));
    Step();
    EXPECT_EQ(reports, (std::vector<std::string>{"ended", "rewarded reward_coins", "closed"}));
    EXPECT_EQ(Find("Video placeholder"), nullptr);
}

TEST_F(ServiceCardsTest, TheShareCardSaysWhereThePictureIsAndCloses) {
    // With a path this long the note needs line breaks, and it may only break where the name stays
    // readable.
    share->ShareImage("/home/player/.local/share/Tornquill/Velmora/share.jpg", "Velmora", "I rescued 12");
    Step();
    EXPECT_EQ(clipboard, std::vector<std::string>{"I rescued 12"});
    std::string path = Find("Share/Card/Panel/Note")->GetComponent<Text>()->text();
    EXPECT_NE(path.find("/\n"), std::string::npos) << "a long path breaks after a slash: " << path;
    // Taking the breaks out must give back the exact path, which shows that nothing was shortened
    // or replaced.
    std::erase(path, '\n');
    EXPECT_EQ(path, "/home/player/.local/share/Tornquill/Velmora/share.jpg");
    EXPECT_TRUE(share->cardOpen());
    ExpectTidy("Share");
    Picture("card_share");

    Click(CentreOf("Share/Card/Panel/Buttons/CLOSE"));
    // The state changes with the click itself, while the card's object is only gone after the step
    // below.
    EXPECT_FALSE(share->cardOpen());
    Step();
    EXPECT_EQ(Find("Share"), nullptr);
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(ServiceCardsTest, TheBackKeyClosesOrAnswersOnlyTheTopmostCard) {
    std::vector<std::string> pressed;
    // The order of these three calls matters: share card at the bottom, achievements view above
    // it, dialog on top. The back key has to undo them from the top.
    share->ShareImage("/tmp/share.jpg", "Velmora", "");
    board->ShowAchievements();
    dialogs->Show(
        {"", "EXIT ?", {"YES", [&] { pressed.push_back("yes"); }}, DialogButton{"NO", [&] {
                                                                                    pressed.push_back("no");
                                                                                }}});
    Step();
    // The result tells whether a card took the key. For a dialog with two buttons the key counts
    // as the negative one, here "NO".
    ASSERT_TRUE(engine::Services::Back());  // the dialog, opened last
    Step();
    EXPECT_EQ(pressed, std::vector<std::string>{"no"});
    EXPECT_EQ(dialogs->open(), nullptr);
    EXPECT_NE(Find("ACHIEVEMENTS"), nullptr);
    EXPECT_TRUE(share->cardOpen());

    // With the dialog answered, the view is the topmost card; the share card below must not close
    // with it.
    ASSERT_TRUE(engine::Services::Back());
    Step();
    EXPECT_EQ(Find("ACHIEVEMENTS"), nullptr);
    EXPECT_TRUE(share->cardOpen()) << "the card under the view";
    // A card opened now lies over the share card, though that one is older than the view just closed.
    dialogs->Show({"", "No Connection!", {"OK", [&] { pressed.push_back("ok"); }}, std::nullopt});
    ASSERT_TRUE(engine::Services::Back());  // a one-button dialog: its button
    Step();
    // A single-button dialog runs its only action on the back key, whereas Press(false) on such a
    // dialog does nothing.
    EXPECT_EQ(pressed, (std::vector<std::string>{"no", "ok"}));
    EXPECT_TRUE(share->cardOpen());

    ASSERT_TRUE(engine::Services::Back());
    EXPECT_FALSE(share->cardOpen());
    video->Init("key");
    video->Show("continue_by_video");
    Step();
    // Going back during a video closes it at once, long before its three seconds are over.
    ASSERT_TRUE(engine::Services::Back());
    EXPECT_FALSE(video->showing());
    Step();
    EXPECT_FALSE(engine::Services::Back()) << "nothing open: the game has the key";
}

TEST_F(ServiceCardsTest, TheViewsListWhatWasReported) {
    // Reported out of order, so that the ranking seen in the view must come from sorting.
    for (std::int64_t score : {5, 12, 9}) board->ReportScore(score, "best_rescued", {});
    board->ReportAchievement("first_landing", 100, {});
    board->ReportAchievement("stage_5", 40, {});
    board->ShowLeaderboard();
    Step();
    // The title and the board's id come first, then three texts a row: rank, score and name. The
    // second row reads 2, 9, Local player.
    EXPECT_EQ(
        TextsOf("LEADERBOARD"),
        "LEADERBOARD\nbest_rescued\n1\n12\nLocal player\n2\n9\nLocal player\n3\n5\nLocal player\nCLOSE\n");
    ExpectTidy("LEADERBOARD");
    Picture("card_leaderboard");
    Click(CentreOf("LEADERBOARD/Card/Panel/Buttons/CLOSE"));
    Step();
    EXPECT_EQ(Find("LEADERBOARD"), nullptr);

    board->ShowAchievements();
    Step();
    // These look for fragments instead of the full text, so the order of the achievements is left
    // open.
    EXPECT_NE(TextsOf("ACHIEVEMENTS").find("stage_5\n"), std::string::npos);
    EXPECT_NE(TextsOf("ACHIEVEMENTS").find("40%"), std::string::npos);
    ExpectTidy("ACHIEVEMENTS");
    Picture("card_achievements");
}

TEST_F(ServiceCardsTest, ALongLeaderboardScrollsInsideTheCard) {
    // Three boards with ten scores each give thirty rows, more than the list can show at once.
    for (const char* id : {"best_rescued", "best_stage", "most_coins"}) {
        for (std::int64_t score = 1; score <= 10; ++score) board->ReportScore(score * 100, id, {});
    }
    board->ShowLeaderboard();
    Step();
    ExpectTidy("LEADERBOARD");
    Rect view = RectOf("LEADERBOARD/Card/Panel/List").worldRect();
    // The visible part of the list is capped, with half a unit of slack for rounding in the
    // layout.
    EXPECT_LE(view.height, Card::kMaxListHeight + 0.5f);
    Rect card = RectOf("LEADERBOARD/Card").worldRect();
    // Capping the list is what keeps the whole card between the lower and upper edge of the
    // canvas.
    EXPECT_GE(card.yMin(), 0);
    EXPECT_LE(card.yMax(), 1024);
    Picture("card_leaderboard_long");
}
