// The play screens as the scene builds them, through the real loop: every button and switch does
// something, and in every language each screen lies inside the screen, its texts fit their boxes and its
// buttons do not overlap, on a phone's screen, a tall one and a tablet's. With VELMORA_UI_PICTURES naming
// a folder it also writes each screen as a picture, for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/combat/fight.h"
#include "core/combat/fight_timer.h"
#include "engine/base/file.h"
#include "engine/graphics/animation.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/text_asset.h"
#include "engine/services/application.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "meta/localisation/local.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/infinity_hand.h"
#include "meta/screens/level_notification.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/powerup_ui.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/start_game_arrows.h"
#include "meta/screens/tap_to_action_region.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"
#include "support/fake_services.h"
#include "widgets/toggle.h"
#include "world/world.h"

using namespace engine;

namespace velmora::testing {
namespace {

/// A bright field colour behind the interface, as the ground shows through it.
constexpr Color32 kField(118, 186, 104, 255);

class PlayScreensTest : public UiTest {
protected:
    /// Builds the canvas and the play screens with the string table, translates into `lang` as the game
    /// does at start-up and lets the screens hide themselves.
    void BootScreens(SystemLanguage device, Vector2 screen = {576, 1024}) {
        _screen = screen;
        Modules modules{[] { return std::make_unique<InputModule>(); },
                        [screen] { return std::make_unique<UIModule>(screen); }, services.Module()};
        game = std::make_unique<Harness>(
            [this](Scene& scene) {
                std::optional<std::string> table = ReadFile("assets/strings.json");
                Assets::Add("strings", std::make_unique<TextAsset>(table.value_or("")));
                world::World built{scene, "assets/"};
                world::BuildPlayScreens(built);
                local = scene.CreateObject("Local").Add<Local>();
                local->jsonData = Assets::Load<TextAsset>("strings");
            },
            std::move(modules));
        services.application->languageValue = device;
        Step();
        local->Init();
        Local::LocalizeAll();
        UIManager::Instance()->Init();
        Step();
    }

    /// Every graphic drawn now, with its world rectangle.
    std::vector<Graphic*> Drawn() {
        std::vector<Graphic*> drawn;
        for (Graphic* graphic : game->scene().FindObjectsOfType<Graphic>()) {
            if (graphic->isActiveAndEnabled()) drawn.push_back(graphic);
        }
        return drawn;
    }

    /// What a player sees now lies inside the screen, each text fits its box and no two buttons overlap.
    void ExpectLaidOut(const std::string& what) {
        Rect screen(-0.5f, -0.5f, _screen.x + 1, _screen.y + 1);
        for (Graphic* graphic : Drawn()) {
            if (graphic->color.a <= 0) continue;
            Rect area = graphic->rectTransform().worldRect();
            // A widget parked wholly off the screen is how some of them hide; one cut off is a fault.
            if (area.width <= 0 || area.height <= 0 || !area.Overlaps(Rect(0, 0, _screen.x, _screen.y)))
                continue;
            EXPECT_TRUE(screen.Contains(area.min()) && screen.Contains(area.max()))
                << what << ": " << graphic->object().name << " lies outside the screen";
            if (auto* text = dynamic_cast<Text*>(graphic); text && !text->text().empty()) {
                EXPECT_TRUE(text->layout().fits)
                    << what << ": \"" << text->text() << "\" does not fit its box";
            }
        }
        std::vector<RhombButton*> buttons;
        for (RhombButton* button : game->scene().FindObjectsOfType<RhombButton>()) {
            if (button->isActiveAndEnabled() && button->animate) buttons.push_back(button);
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                Rect a = buttons[i]->rect()->worldRect(), b = buttons[j]->rect()->worldRect();
                EXPECT_FALSE(a.Overlaps(b))
                    << what << ": " << buttons[i]->object().name << " overlaps " << buttons[j]->object().name;
            }
        }
    }

    void Picture(const std::string& name) {
        Step();
        Keep(*Rasterise(overlay(), static_cast<int>(_screen.x), static_cast<int>(_screen.y), kField), name);
    }

    // The states a player meets, one at a time.
    void ShowRun() {
        LevelProgressUI& bar = *UIManager::LevelUI();
        bar.SetStageLabel(2);
        bar.SetLevel(1, 4);
        bar.SetAircraftLabel(6);
        bar.SetCurrentProgressSlider(0.6f);
        bar.SetMaxProgressSlider(0.8f);
        UIManager::GamePlayUI()->Show();
        UIManager::Instance()->LifeBar()->lives(2);
        UIManager::Powerup()->ShowFreeze();
        Fight fight;
        fight.duration = 75;
        Timer().OnFightStarted(fight);
        game->Run(1);
    }
    FightTimer& Timer() { return *game->scene().FindObjectOfType<FightTimer>(true); }
    // Clips are stepped by the graphics, which the test leaves out: it samples them instead.
    static void Sample(Animation& animation, float seconds) { animation.Sample(seconds); }
    void ShowBanner() {
        UIManager::LevelNotification()->Play(1);
        Sample(*UIManager::LevelNotification()->anim, 0.5f);
    }
    void HideBanner() { Sample(*UIManager::LevelNotification()->anim, 5); }
    void ShowMenuHints() {
        UIManager::LevelUI()->SetBarPosition(true, true);
        UIManager::InfinityHand()->Appear(0);
        UIManager::StartGameArrows()->anim->Play("ArrowsAppear");
        UIManager::StartGameArrows()->anim->Sample(1);
        game->Run(1.3);
    }
    void ShowTutorialGoal() {
        TutorialUI& tutorial = *UIManager::TutorialUI();
        tutorial.SetInitialState();
        tutorial.goalLabel->text(Local::Localize("MOVE") + " . " + Local::Localize("TAG") + " . " +
                                 Local::Localize("LAND"));
        tutorial.targetGoalLabelAlpha = 1;
        tutorial.leftArrow->SetActive(true);
        tutorial.rightArrow->SetActive(true);
        tutorial.arrowAnimation->Play("ArrowsAppear");
        tutorial.arrowAnimation->Sample(1);
        game->Run(1.1);
    }
    void ShowTutorialEnd() {
        UIManager::TutorialUI()->SwitchToEndGroup();
        game->Run(1.1);
    }

    FakeServices services;
    Ref<Local> local;

private:
    Vector2 _screen;
};

TEST_F(PlayScreensTest, EveryButtonAndSwitchDoesSomething) {
    BootScreens(SystemLanguage::English);
    // A button's own empty listener is always there; a bound one comes on top of it.
    for (RhombButton* button : game->scene().FindObjectsOfType<RhombButton>(true))
        EXPECT_GE(button->m_clickEvent.listenerCount(), 2) << button->object().name << " is dead";
    for (Morvane::MVNToggle* toggle : game->scene().FindObjectsOfType<Morvane::MVNToggle>(true))
        EXPECT_GE(toggle->onToggleChange().listenerCount(), 1) << toggle->object().name << " is dead";
    EXPECT_EQ(game->scene().FindObjectsOfType<RhombButton>(true).size(), 9u);
    EXPECT_EQ(game->scene().FindObjectsOfType<Morvane::MVNToggle>(true).size(), 5u);
}

TEST_F(PlayScreensTest, TheRegistryKnowsEveryPlayScreenAndTheyStartHidden) {
    BootScreens(SystemLanguage::English);
    UIManager& ui = *UIManager::Instance();
    EXPECT_TRUE(ui._levelUI && ui._gamePlayUI && ui.lifeBar && ui._pauseUI && ui._continueUI &&
                ui._settingsUI && ui._tutorialUI && ui._levelNotification && ui._infinityHand &&
                ui._startGameArrows && ui.centerMessage && ui.fightUI);
    EXPECT_NE(UIManager::Powerup(), nullptr);
    EXPECT_EQ(ui.LifeBar()->hearts.size(), static_cast<std::size_t>(LifeBar::kStartLives));
    EXPECT_FALSE(UIManager::PauseUI()->object().activeSelf());
    EXPECT_FALSE(UIManager::ContinueUI()->object().activeSelf());
    EXPECT_FALSE(UIManager::SettingsUI()->object().activeSelf());
    EXPECT_FALSE(UIManager::GamePlayUI()->object().activeSelf());
    // Nothing of a hidden screen is drawn at start: only the level bar.
    Rect bar = UIManager::LevelUI()->currentProgressSlider->GetComponent<RectTransform>()->worldRect();
    std::unique_ptr<Texture2D> picture = Rasterise(overlay(), 576, 1024, kField);
    int stray = 0;
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 576; ++x) {
            bool onBar = bar.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            stray += !onBar && !(Color32(picture->GetPixel(x, y)) == kField);
        }
    }
    EXPECT_EQ(stray, 0) << "pixels besides the level bar's show at start";
}

TEST_F(PlayScreensTest, TheFreezeButtonSlidesInsideTheRightEdgeAndAnswersAPress) {
    BootScreens(SystemLanguage::English);
    UIManager::GamePlayUI()->Show();
    UIManager::Powerup()->ShowFreeze();
    game->Run(1);
    Rect freeze = UIManager::Powerup()->freezeTransform->worldRect();
    EXPECT_LE(freeze.xMax(), 576 + 0.5f);
    EXPECT_GE(freeze.xMin(), 576 - 200);
    // A press gives the heavy pulse, also with no freeze to start.
    Click(UIManager::Powerup()->freezeTransform->Find("Button")->position());
    const auto& sent = services.haptics->feedback;
    EXPECT_NE(std::find(sent.begin(), sent.end(), HapticType::ImpactHeavy), sent.end());
}

struct Case {
    SystemLanguage device;
    const char* code;
};
constexpr Case kLanguages[] = {{SystemLanguage::English, "en"},
                               {SystemLanguage::German, "de"},
                               {SystemLanguage::Russian, "ru"},
                               {SystemLanguage::Japanese, "ja"}};
constexpr Vector2 kScreens[] = {{576, 1024}, {480, 1040}, {768, 1024}};

TEST_F(PlayScreensTest, EveryScreenFitsInEveryLanguageAndShape) {
    for (const Case& c : kLanguages) {
        for (Vector2 screen : kScreens) {
            BootScreens(c.device, screen);
            std::string at = std::string(c.code) + "_" + std::to_string(static_cast<int>(screen.x));
            ShowRun();
            ShowBanner();
            ExpectLaidOut(at + " run");
            Picture("run_" + at);
            UIManager::GamePlayUI()->Hide();
            Timer().OnFightEnded();
            HideBanner();

            ShowMenuHints();
            ExpectLaidOut(at + " menu hints");
            Picture("hints_" + at);
            UIManager::InfinityHand()->Leave(0);
            UIManager::StartGameArrows()->anim->Play("ArrowsLeave");
            Sample(*UIManager::StartGameArrows()->anim, 1);

            ShowTutorialGoal();
            ExpectLaidOut(at + " tutorial");
            Picture("tutorial_" + at);
            ShowTutorialEnd();
            ExpectLaidOut(at + " tutorial end");
            Picture("tutorial_end_" + at);
            UIManager::TutorialUI()->Hide();
            game->Run(1.1);

            UIManager::PauseUI()->Show();
            ExpectLaidOut(at + " pause");
            Picture("pause_" + at);
            UIManager::PauseUI()->OnContinue();
            game->Run(0.4);
            Picture("pause_count_" + at);
            UIManager::PauseUI()->Hide();

            UIManager::ContinueUI()->Show();
            ExpectLaidOut(at + " continue");
            Picture("continue_" + at);
            UIManager::ContinueUI()->Hide();

            UIManager::SettingsUI()->Show();
            ExpectLaidOut(at + " settings");
            Picture("settings_" + at);
            game.reset();
        }
    }
}

}  // namespace
}  // namespace velmora::testing
