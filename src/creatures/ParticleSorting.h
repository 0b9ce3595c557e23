#pragma once
#include "platform/core/GameObject.h"

// Puts its particle system among the board's pieces: on the third sorting layer of the project
// (the one behind the foreground) at `sortingOrder`, when it starts.
class ParticleSorting : public engine::Component {
public:
    static constexpr int kSortingLayer = 2;
    int sortingOrder = 1;

    void Start() override;

    template <class B>
    static void Reflect(B& b) {
        b.Field("sortingOrder", &ParticleSorting::sortingOrder);
    }
};
