/*
 * Gives lives back as time passes and writes the countdown. While lives are below the cap, Update
 * first lets CheckPassedTime charge the time since DateOfExit, then takes each frame's time off
 * through TimeCount. startTimer marks that the absence has been charged; enabling the component or
 * resuming the app clears it, so the next Update measures again.
 */
#include "progress/LIFESAddCounter.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/device/Clock.h"
#include "platform/time/Time.h"
#include "progress/InitScript.h"

HEXPOP_COMPONENT(LIFESAddCounter);

namespace {
int Lives() {
    return InitScript::Lifes();
}
bool BelowCap() {
    return Lives() < InitScript::CapOfLife;
}
}  // namespace

void LIFESAddCounter::Start() {
    if (!text) text = GetComponent<engine::Text>();
}

void LIFESAddCounter::OnEnable() {
    startTimer = false;
}

void LIFESAddCounter::OnDisable() {
    // The next scene's timer counts the time from here.
    InitScript::DateOfExit = engine::Clock::Now().ToString();
}

void LIFESAddCounter::OnApplicationPause(bool paused) {
    if (paused)
        InitScript::DateOfExit = engine::Clock::Now().ToString();
    else
        startTimer = false;
}

void LIFESAddCounter::Update() {
    // CheckPassedTime changes lives and countdown, so it must stay last in the condition. After a
    // full refill it returns false, and being at the cap then keeps it from running again.
    if (!startTimer && BelowCap() && CheckPassedTime()) startTimer = true;
    if (startTimer) TimeCount(engine::Time::deltaTime());
    engine::Text* t = text.Get();
    if (BelowCap()) {
        InitScript::timeForReps = CountdownText(InitScript::RestLifeTimer);
        if (t) {
            t->SetEnabled(true);
            t->text = InitScript::timeForReps;
        }
    } else if (t) {
        t->text = kFull;
    }
}

bool LIFESAddCounter::CheckPassedTime() {
    static const std::string kMinDate = engine::DateTime(0, 1, 1).ToString();
    const engine::DateTime now = engine::Clock::Now();
    std::optional<engine::DateTime> exit = engine::DateTime::Parse(InitScript::DateOfExit);
    // Never left, or a date that does not read: no time has passed.
    if (InitScript::DateOfExit.empty() || InitScript::DateOfExit == kMinDate || !exit) {
        InitScript::DateOfExit = now.ToString();
        exit = now;
    }
    double elapsed = (now - *exit).TotalSeconds();
    // With 3 of 5 lives and 900 seconds a life, toFull is 1800: 2000 seconds away fills all lives,
    // while 300 only shorten the countdown.
    double toFull = static_cast<double>(TotalTimeForRestLife) * (InitScript::CapOfLife - Lives());
    if (elapsed > toFull) {
        if (InitScript* player = InitScript::Instance.Get())
            player->RestoreLifes();
        else
            InitScript::SetLifes(InitScript::CapOfLife);
        InitScript::RestLifeTimer = 0;
        return false;
    }
    TimeCount(static_cast<float>(elapsed));
    return true;
}

void LIFESAddCounter::TimeCount(float t) {
    float& rest = InitScript::RestLifeTimer;
    // Zero or less means no countdown is running, so a full one starts before `t` comes off.
    if (rest <= 0) rest = TotalTimeForRestLife;
    rest -= t;
    if (rest <= 1 && BelowCap()) {
        if (InitScript* player = InitScript::Instance.Get()) player->AddLife(1);
        rest = TotalTimeForRestLife;
    }
}

std::string LIFESAddCounter::CountdownText(float seconds) {
    // 125.7 seconds give 2 minutes and 5 whole seconds, "02:05".
    int minutes = static_cast<int>(std::floor(seconds / 60));
    int secs = static_cast<int>(std::floor(seconds - 60.f * static_cast<float>(minutes)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, secs);
    return buf;
}

std::string LIFESAddCounter::LivesText() {
    return BelowCap() ? CountdownText(InitScript::RestLifeTimer) : std::string(kFull);
}
