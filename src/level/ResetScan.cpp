#include "level/creatorBall.h"

// The aim preview found nothing: no predicted slot, and the landing marker out of sight.
void creatorBall::ResetScan() {
    targetBall = nullptr;
    if (engine::GameObject* gps = ballGPS.Get()) gps->transform().SetPosition({-999, -999, 0});
}
