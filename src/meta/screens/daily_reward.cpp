/*
 * Checks the saved time to decide whether a daily reward is due, then shows the popup and pays it.
 * ProcessWeeklyRewards advances the streak in the loaded save and hands the day to Show; Claim
 * pays either coins through a burst or a character through DailyRewardCharacter. `readyToReward`
 * guards the payment: Show sets it, Claim clears it, and Close and OnApplicationQuit go through
 * Claim, so an open offer is still paid. SetTimer runs as a loop in the Invoker while a wait is
 * displayed.
 */
#include "meta/screens/daily_reward.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

#include "core/effects/audio_manager.h"
#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/services/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/characters/character_manager.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
#include "meta/localisation/local.h"
#include "meta/screens/child_component.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/local_notification.h"
#include "utility/scheduler/invoker.h"

namespace velmora {

namespace {
using Clock = std::chrono::system_clock;

const engine::Color kPassedDay(0.8f, 0.8f, 0.8f, 1);

// Counts in the save may hold anything a file held; they stop at the largest value instead of wrapping.
int SaturatingAdd(int value, int step) {
    long long sum = static_cast<long long>(value) + step;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

constexpr const char* kLocalForm = "%Y-%m-%dT%H:%M:%S";

// Local date and time with its offset from UTC, "YYYY-MM-DDTHH:MM:SS+HH:MM": the offset names the instant
// also in the hour that repeats when daylight saving ends, and a reader that knows only the local part
// still reads the text.
std::string LocalText(Clock::time_point time) {
    std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, kLocalForm);
    // tm_gmtoff is in seconds east of UTC: -12600 becomes -210 minutes and is written "-03:30".
    // The sign is split off first, since / and % on a negative number would put a minus into both
    // parts.
    const long offsetMinutes = local.tm_gmtoff / 60;
    const long absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    text << fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    return text.str();
}

// "+HH:MM" or "-HH:MM" in seconds east of UTC.
std::optional<long> ParseOffset(const std::string& text) {
    // The form is checked before std::stol, which throws on text without a number. "-03:30" gives
    // (3 * 60 + 30) * 60 = 12600, returned as -12600.
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    for (std::size_t i : {1, 2, 4, 5})
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    const long hours = std::stol(text.substr(1, 2));
    const long minutes = std::stol(text.substr(4, 2));
    if (minutes >= 60) return std::nullopt;
    const long seconds = (hours * 60 + minutes) * 60;
    return text[0] == '-' ? -seconds : seconds;
}

// Reads what LocalText writes, and the local time alone that earlier saves hold, which names the instant
// except in the hour that repeats.
std::optional<Clock::time_point> ParseLocalText(const std::string& text) {
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, kLocalForm);
    if (in.fail()) return std::nullopt;
    std::string rest;
    // What follows the local part decides the form: nothing means an earlier save, anything else
    // must be a valid offset or the whole text is refused.
    std::getline(in, rest);
    if (rest.empty()) {
        local.tm_isdst = -1;
        std::time_t seconds = std::mktime(&local);
        if (seconds == -1) return std::nullopt;
        return Clock::from_time_t(seconds);
    }
    std::optional<long> offset = ParseOffset(rest);
    if (!offset) return std::nullopt;
    // The fields are read as if they were UTC and the offset is then taken off: 12:00 with +02:00
    // is 10:00 UTC.
    std::time_t asUtc = timegm(&local);
    if (asUtc == -1) return std::nullopt;
    return Clock::from_time_t(asUtc - *offset);
}

std::string NotificationText(int day) {
    return engine::Format(DailyReward::kNotificationText, day);
}

void Colour(engine::SceneObject& toggle, std::optional<engine::Color> colour) {
    // The toggle and its caption turn grey or white; the craft's background only ever turns grey.
    engine::Color shade = colour.value_or(engine::Color::white());
    if (auto* image = toggle.GetComponent<engine::Image>()) image->color = shade;
    if (auto* caption = ChildComponent<engine::Image>(toggle.transform(), "LocalizedTxt"))
        caption->color = shade;
    if (!colour) return;
    if (auto* background = ChildComponent<engine::Image>(toggle.transform(), "Flight_bg"))
        background->color = *colour;
}

// AddLoop and Cancel get the same object and method through this one helper, so that a Cancel
// names the loop that was added.
Gadrin::Invoker::Action TimerAction(DailyReward* popup) {
    return {popup, &DailyReward::SetTimer};
}
}  // namespace

void DailyReward::Init() {
    MakeCoins(transform());
    object().SetActive(false);
}

void DailyReward::Start() {
    Local::Refresh();
}

// Compares the saved time with now and updates streak, time and reminder threshold in the loaded
// save. Nothing is counted while totalSession is 0 or when the time cannot be read. Only the
// window branch offers a reward; a clock set back or a gap past kWindowEndHours restarts the
// streak at 1 without one.
void DailyReward::ProcessWeeklyRewards() {
    GameSave& save = SaveManager::LoadedSave();
    if (save.totalSession == 0) return;
    Clock::time_point now = engine::Services::application().now();
    if (save.lastTimePlayed.empty()) save.lastTimePlayed = LocalText(now);
    std::optional<Clock::time_point> last = ParseLocalText(save.lastTimePlayed);
    if (!last) {
        engine::Log::Error("Daily reward: cannot read the time \"{}\"", save.lastTimePlayed);
        return;
    }
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *last);
    // Taken before the saved time is moved on: 20 hours elapsed leave 4, and more than 24 give a
    // negative wait, which SetTimer shows as zeros.
    auto timeTillNext = std::chrono::milliseconds(std::chrono::hours(24)) - elapsed;
    double totalHours = std::chrono::duration<double, std::ratio<3600>>(elapsed).count();
    bool window = totalHours >= kWindowStartHours && totalHours < kWindowEndHours;
    engine::Log::Info("{}", totalHours);
    engine::Log::Info("Time passesd totol houres {}", totalHours);

    if (totalHours < 0) {
        engine::Log::Info("First if");
        save.lastTimePlayed = LocalText(now);
        save.daysPlayedInARow = 1;
        window = false;
    } else if (save.daysPlayedInARow == 0) {
        // A count of 0 opens the window without waiting for kWindowStartHours, and the window
        // branch below then makes it day 1.
        engine::Log::Info("second if");
        save.lastTimePlayed = LocalText(now);
        window = true;
    }

    bool ready = false;
    if (totalHours > kWindowEndHours) {
        engine::Log::Info("third if");
        save.lastTimePlayed = LocalText(now);
        save.daysPlayedInARow = 1;
    } else if (window) {
        save.rewardShowCount = kReminderStepHours;
        save.daysPlayedInARow = SaturatingAdd(save.daysPlayedInARow, 1);
        save.lastTimePlayed = LocalText(now);
        LocalNotification::AddNotification(NotificationText(SaturatingAdd(save.daysPlayedInARow, 1)),
                                           kNotificationDelay);
        ready = true;
    }
    engine::Log::Info("{}", ready);

    // The hours beyond whole days, not the total: the reminder thresholds are 7, 14 and 21.
    auto hoursOfDay =
        std::chrono::duration_cast<std::chrono::hours>(elapsed % std::chrono::hours(24)).count();
    // With the threshold at 7, 26 hours elapsed give 2, so only a ready reward opens the popup. 32
    // hours give 8, which opens it either way and moves the threshold to 14.
    if (hoursOfDay >= save.rewardShowCount) {
        Show(save.daysPlayedInARow, ready, timeTillNext);
        save.rewardShowCount = SaturatingAdd(save.rewardShowCount, kReminderStepHours);
    } else if (ready) {
        Show(save.daysPlayedInARow, true, timeTillNext);
    }

    if (save.daysPlayedInARow >= static_cast<int>(kRewards.size())) {
        LocalNotification::AddNotification(NotificationText(1), kNotificationDelay);
        // Reset only after Show has received the last day's number; the next check then finds 0
        // and begins a new streak.
        save.daysPlayedInARow = 0;
    }
}

void DailyReward::Show(int days, bool reward25, std::chrono::milliseconds timeTillNext) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->anchoredPosition({0, 0});
    dayz = d = days;
    timers->SetActive(!reward25);
    timer = timeTillNext;
    coinTextRB->text(fmt::format("{:04}", CoinManager::Amount()));

    engine::Ref<engine::Text> dayTexts[] = {day1Text, day2Text, day3Text, day4Text,
                                            day5Text, day6Text, day7Text};
    for (int i = 0; i < 7; ++i) {
        if (dayTexts[i]) dayTexts[i]->text(engine::Format(Local::Localize("DAY {0}"), i + 1));
    }
    closeText->text(Local::Localize("CLOSE"));
    dailyRewardText->text(Local::Localize("DAILY REWARD"));

    readyToReward = reward25;
    if (!readyToReward) {
        // The first call fills the display at once. An older loop is cancelled before the new one
        // is added, as two loops would each take a second off the timer.
        SetTimer();
        Gadrin::Invoker::Cancel(TimerAction(this));
        Gadrin::Invoker::AddLoop(TimerAction(this), 1, 1, false);
    }

    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (!toggles[i]) continue;
        // With `days` at 3 the toggles 0 and 1 turn grey and those from 2 on turn white.
        bool passed = static_cast<long long>(i) + 1 < days;
        Colour(*toggles[i], passed ? std::optional(kPassedDay) : std::nullopt);
    }

    const GameSave& save = SaveManager::LoadedSave();
    // The flags run one behind the day they belong to: day2Reward is the gift of day 3, day6Reward
    // that of day 7. False means the gift is no longer on offer, so the day gets its other sprite
    // and the second child is hidden.
    if (!save.day2Reward) {
        day3Image->sprite(day3);
        if (day3Image->transform().childCount() > 1)
            day3Image->transform().GetChild(1).object().SetActive(false);
    }
    if (!save.day6Reward) {
        day7Image->sprite(day7);
        if (day7Image->transform().childCount() > 1)
            day7Image->transform().GetChild(1).object().SetActive(false);
    }

    object().SetActive(true);
    Fade(Showing());
    claimButton->SetActive(readyToReward);
    closeButton->SetActive(!readyToReward);
    transform().SetAsLastSibling();
}

void DailyReward::Claim() {
    if (!readyToReward) return;
    // Cleared first: the gift closes the popup, and closing pays a reward still offered.
    readyToReward = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCoinEffect();
    const GameSave& save = SaveManager::LoadedSave();
    // A character is given only while its flag is true; DailyRewardCharacter clears the flag, so a
    // later day 3 or 7 pays coins.
    if ((dayz == 3 && save.day2Reward) || (dayz == 7 && save.day6Reward)) {
        Close();
        DailyRewardCharacter(dayz);
    } else {
        Reward(GetRewardAmount(d));
    }
    claimButton->SetActive(false);
    closeButton->SetActive(true);
    if (dayz >= 1 && dayz < static_cast<int>(toggles.size()) && toggles[dayz - 1]) {
        Colour(*toggles[dayz - 1], kPassedDay);
    }
    timer = kTimerAfterClaim;
    SetTimer();
    Gadrin::Invoker::Cancel(TimerAction(this));
    Gadrin::Invoker::AddLoop(TimerAction(this), 1, 1, false);
    timers->SetActive(true);
}

void DailyReward::RewardWithCharacter() {
    Close();
    DailyRewardCharacter(dayz);
}

void DailyReward::DailyRewardCharacter(int days) {
    std::string_view gift;
    GameSave& save = SaveManager::LoadedSave();
    if (days == 3) {
        gift = kDay3Gift;
        save.day2Reward = false;
    } else if (days == 7) {
        gift = kDay7Gift;
        save.day6Reward = false;
    } else {
        return;
    }
    CharacterManager* manager = GameManager::Characters();
    if (manager == nullptr) return;
    for (const Character& character : manager->characters) {
        if (character.productID == gift) {
            manager->Unlock(gift);
            return;
        }
    }
}

int DailyReward::GetRewardAmount(int day) {
    engine::Log::Info("GetReward Amount Day is {}", day);
    // Days count from 1 and the table from 0. A day outside the table, which a save may hold, gets
    // the flat amount instead of a read past its end.
    if (day >= 1 && day <= static_cast<int>(kRewards.size())) return kRewards[day - 1];
    return kOtherDayReward;
}

void DailyReward::Reward(int amount) {
    StartRoutine(GiftAnimation(amount));
}

void DailyReward::Close() {
    // The check has already counted the day and moved the clock on, so an offer closed unclaimed would be
    // lost for good: closing pays it.
    Claim();
    Fade(Closing());
}

void DailyReward::OnApplicationQuit() {
    // Quitting with the offer open pays it too, and writes the save whichever quitting component wrote it
    // first.
    if (!readyToReward) return;
    Claim();
    // Claim may pay coins through a burst that needs later frames, and a quit leaves none, so the
    // bursts are settled before the save is written.
    CoinBurst::SettleAll();
    SaveManager::SaveCurrentLoadedSave();
}

void DailyReward::Fade(engine::Routine routine) {
    // One fade at a time: a fade-in left running would hold the popup half visible against the fade-out.
    StopRoutine(fading);
    fading = StartRoutine(std::move(routine));
}

void DailyReward::SetTimer() {
    using namespace std::chrono;
    // The cast cuts to whole seconds: 3725 s shows as 01:02:05. One second comes off after each
    // display, so the loop shows 00:00:00 and cancels itself on the call after it.
    auto left = duration_cast<seconds>(timer);
    if (left.count() < 0) {
        // The time has come (or passed, after a broken streak): the display rests at 00:00:00.
        Gadrin::Invoker::Cancel(TimerAction(this));
        hours->text("00");
        mins->text("00");
        secs->text("00");
        return;
    }
    hours->text(fmt::format("{:02}", duration_cast<std::chrono::hours>(left).count() % 24));
    mins->text(fmt::format("{:02}", duration_cast<minutes>(left).count() % 60));
    secs->text(fmt::format("{:02}", left.count() % 60));
    timer -= seconds(1);
}

engine::Routine DailyReward::Showing() {
    group->alpha(0);
    co_await engine::Seconds(0.5);
    // MoveTowards does not overshoot and lands exactly on 1, so comparing floats with != still
    // ends the loop.
    while (group->alpha() != 1) {
        group->alpha(engine::Mathf::MoveTowards(group->alpha(), 1, kFadeRate * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(0.5);
}

engine::Routine DailyReward::Closing() {
    while (group->alpha() != 0) {
        group->alpha(engine::Mathf::MoveTowards(group->alpha(), 0, kFadeRate * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    // Cancelled here because Claim, called by Close, may have just started the loop; it would
    // otherwise keep ticking for a closed popup.
    Gadrin::Invoker::Cancel(TimerAction(this));
    object().SetActive(false);
}

engine::Routine DailyReward::GiftAnimation(int total) {
    engine::Vector3 from = transform().position();
    // A landing coin reads the balance again instead of adding to the shown number, so both
    // displays agree with CoinManager.
    co_await Burst(
        {.from = from, .to = coinIcon->position(), .total = total, .sign = 1, .onCoinLanded = [this] {
             UIManager::Coins()->SetAmount(CoinManager::Amount());
             coinTextRB->text(fmt::format("{:04}", CoinManager::Amount()));
         }});
}

}  // namespace velmora
