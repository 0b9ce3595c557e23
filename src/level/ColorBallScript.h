#pragma once
#include <string>
#include <vector>

#include "level/BallColor.h"
#include "platform/core/GameObject.h"

class BoardBall;

// The kind of a ball: its base colour for matching, its tag and its look.
class ColorBallScript : public engine::Component {
public:
    // Sprite names; a kind's look is the entry named "ball_" + its base colour's name.
    std::vector<std::string> sprites;
    BallColor mainColor = BallColor::none;
    std::string smallPanda = "smallpanda";
    std::string smallKey = "smallkey";
    // The look of a freed small key on its flight.
    std::string smallKeyAnimation = "smallkey_fly";
    std::string smallspider = "smallspider";
    std::string silverBall = "ball_silver";
    std::string plus3Wheel = "ring_plus3";
    std::string fireWheel = "ring_fire";
    std::string thunderWheel1 = "ring_thunder1";
    std::string thunderWheel2 = "ring_thunder2";
    bool SmallPandaKey = false;

    // Group: 1 panda (8..12), 2 key (14..18), 3 chain (21..25), 4 spider (26..30), else 0.
    static int PandaKeyBall(int color);
    // The plain colour in the same position of a grouped range; any other kind is itself.
    static int ConvertColor(int color);

    void SetColor(int color);
    void SetColorRemain(int color);
    void SetSilver();
    bool IsSpiderActive() const;
    void EndSpiderAnimation();
    void ChangeColorRemainInGame(BoardBall* b);
    void ChangeRandomColor();

    // The sprite named "ball_" + name, or "" if the list has none.
    std::string SpriteByName(BallColor c) const;

    template <class B>
    static void Reflect(B& b) {
        b.Field("sprites", &ColorBallScript::sprites)
            .Field("mainColor", &ColorBallScript::mainColor)
            .Field("smallPanda", &ColorBallScript::smallPanda)
            .Field("smallKey", &ColorBallScript::smallKey)
            .Field("smallKeyAnimation", &ColorBallScript::smallKeyAnimation)
            .Field("smallspider", &ColorBallScript::smallspider)
            .Field("silverBall", &ColorBallScript::silverBall)
            .Field("plus3Wheel", &ColorBallScript::plus3Wheel)
            .Field("fireWheel", &ColorBallScript::fireWheel)
            .Field("thunderWheel1", &ColorBallScript::thunderWheel1)
            .Field("thunderWheel2", &ColorBallScript::thunderWheel2)
            .Message("EndSpiderAnimation", &ColorBallScript::EndSpiderAnimation);
    }

private:
    void SetMainSprite(const std::string& name);
    void AddRing(const std::string& sprite, int order, bool rotates, float speed);
};
