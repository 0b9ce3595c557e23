#pragma once
#include "platform/core/GameObject.h"

// Kept in the game scene beside the state holder; it has no behaviour of its own.
class GameStateMachine : public engine::Component {};
