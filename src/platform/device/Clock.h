#pragma once
// The wall clock the game reads (daily rewards, lives refilling). Tests pin it with Set and
// move it with Advance; UseSystem returns to the system's local time.
#include "platform/device/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime Now();

    static void Set(DateTime now);
    // Moves a set clock forward (or back, if negative). On system time it first pins the
    // clock at the current system time. Fractions of a second accumulate.
    static void Advance(double seconds);
    // A set clock goes on from where it stands at the pace of the system's (the game in a
    // window started at a given time); nothing changes on system time.
    static void RunOn();
    static void UseSystem();
};

}  // namespace engine
