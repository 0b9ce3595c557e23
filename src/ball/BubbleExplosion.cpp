// Stand-in until pooled effects land (EffectManager.BubbleExplosion): no burst is shown.
#include "ball/ball.h"

void ball::BubbleExplosion(engine::Vec3 /*position*/) {}
