#pragma once
#include "platform/core/GameObject.h"

// Moves its interface element down to make room for a banner at the top.
class SpaceHasBanner : public engine::Component {
public:
    float distance = 1;
    float addDistanceRationLarge2 = 30;
    float addDistanceTabletIOS = 30;
    float addDistanceAndroid = 30;

    void SpaceUI();

    template <class B>
    static void Reflect(B& b) {
        b.Field("distance", &SpaceHasBanner::distance)
            .Field("addDistanceRationLarge2", &SpaceHasBanner::addDistanceRationLarge2)
            .Field("addDistanceTabletIOS", &SpaceHasBanner::addDistanceTabletIOS)
            .Field("addDistanceAndroid", &SpaceHasBanner::addDistanceAndroid)
            .Message("SpaceUI", &SpaceHasBanner::SpaceUI);
    }
};
