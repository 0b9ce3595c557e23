/*
 * Gives a ball its kind: base colour, tag, sprites, group marks and extra parts. SetColor applies
 * a whole kind, while SetColorRemain and SetSilver change little more than the main sprite and the
 * tag. The two methods that pick a random colour first refresh creatorBall's set of colours in
 * play, then pass their pick to SetColorRemain or SetColor. A ball's state is spread over
 * mainColor, the tag, the BoardBall flags and the sprite name, so a change to one may need the
 * others to follow.
 */
#include "level/ColorBallScript.h"

#include "creatures/PandaAnimation.h"
#include "creatures/TransformRotator.h"
#include "creatures/spideranimation.h"
#include "level/BoardBall.h"
#include "level/ObjectNames.h"
#include "level/PhysicsLayer.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/anim/Animation.h"
#include "platform/core/TypeRegistry.h"
#include "platform/device/Random.h"
#include "platform/render/SpriteRenderer.h"

HEXPOP_COMPONENT(ColorBallScript);

using engine::GameObject;
using engine::SpriteRenderer;

namespace {

GameObject* Child(GameObject& o, const char* name) {
    engine::Transform* t = o.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

GameObject* ChildAt(GameObject& o, int index) {
    engine::Transform* t = o.transform().GetChild(index);
    return t ? &t->gameObject() : nullptr;
}

// The clip named in playAutomatically goes first, then the first in the list; with neither,
// nothing plays.
void PlayDefaultClip(GameObject* o) {
    if (!o) return;
    if (auto* a = o->GetComponent<engine::Animation>()) {
        if (!a->playAutomatically.empty())
            a->Play(a->playAutomatically);
        else if (!a->clips.empty())
            a->Play(a->clips.front().name);
    }
}

}  // namespace

int ColorBallScript::PandaKeyBall(int color) {
    return static_cast<int>(GroupOf(color));
}

int ColorBallScript::ConvertColor(int color) {
    return BaseColour(color);
}

std::string ColorBallScript::SpriteByName(BallColor c) const {
    std::string want = "ball_" + std::string(BallColorName(static_cast<int>(c)));
    for (const auto& s : sprites) {
        if (s == want) return s;
    }
    return {};
}

void ColorBallScript::SetMainSprite(const std::string& name) {
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->sprite = name;
}

void ColorBallScript::AddRing(const std::string& sprite, int order, bool rotates, float speed) {
    auto* ring = GameObject::Create(ObjectName::RotateWheel);
    auto* sr = ring->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingLayerName = SortingLayer::MiddleGround;
    sr->sortingOrder = order;
    ring->transform().SetPosition(transform().position());
    ring->transform().SetParent(&transform());
    // Set after SetParent, so the 1 is relative to the ball and the ring takes on the ball's size.
    ring->transform().SetLocalScale({1, 1, 1});
    if (rotates) ring->AddComponent<TransformRotator>()->speed = speed;
}

// The group of the raw kind decides the small child and the marks; the base colour then decides
// the main sprite, tag and rings. For 16, a red key, the child shows smallKey, SmallPandaKey is
// set, and the base 16 - 14 + 1 = 3 gives "ball_red" and the tag "red".
void ColorBallScript::SetColor(int color) {
    GameObject& self = gameObject();
    BoardBall* b = GetComponent<BoardBall>();
    BallGroup g = GroupOf(color);
    GameObject* small = Child(self, ObjectName::SmallPanda);
    auto* smallRenderer = small ? small->GetComponent<SpriteRenderer>() : nullptr;
    if (smallRenderer) {
        // A spider gets smallKey here for the moment; its own branch below replaces it.
        if (g == BallGroup::none || g == BallGroup::chain)
            smallRenderer->sprite.clear();
        else
            smallRenderer->sprite = g == BallGroup::panda ? smallPanda : smallKey;
    }
    if (g == BallGroup::key) PlayDefaultClip(small);
    if (g == BallGroup::panda) {
        // The builder's list of pandas is filled from here, as each panda ball gets its kind.
        creatorBall* builder = creatorBall::Instance.Get();
        if (auto* panda = self.GetComponentInChildren<PandaAnimation>(true); panda && builder)
            builder->Pandas.emplace_back(panda);
    }
    // Set for every group at first; the spider and chain branches take it back, which leaves it on
    // for pandas and keys.
    if (g != BallGroup::none) SmallPandaKey = true;
    if (g == BallGroup::spider) {
        if (smallRenderer) smallRenderer->sprite = smallspider;
        if (auto* spider = small ? small->GetComponent<spideranimation>() : nullptr) spider->SetEnabled(true);
        if (b) b->isSpiderBall = true;
        SmallPandaKey = false;
    }
    if (g == BallGroup::chain) {
        if (GameObject* chain = Child(self, ObjectName::Chain)) chain->SetActive(true);
        if (b) b->isChainBall = true;
        SmallPandaKey = false;
    }
    if (IsProtected(color)) {
        if (auto* sr = GetComponent<SpriteRenderer>()) sr->sortingOrder = 2;
    }
    if (color == Code(BallColor::largepanda)) {
        // The scale replaces the one the factory gave, but the nudge adds to the current position.
        // The ball has to be in place before this, and a second call with this kind would shift it
        // again.
        transform().SetLocalScale({1.15f, 1.15f, 1});
        transform().SetPosition(transform().position() + engine::Vec3{-0.015f, 0.0155f, 0});
    }
    mainColor = static_cast<BallColor>(ConvertColor(color));
    SetMainSprite(SpriteByName(mainColor));
    // The look comes from a child picked by its index, so the order of the children in the ball
    // template matters here and for the centre ball below.
    if (mainColor == BallColor::largepanda) {
        SetMainSprite("");
        if (GameObject* third = ChildAt(self, 2)) third->SetActive(true);
    }
    if (mainColor == BallColor::centerball) {
        SetMainSprite("");
        if (GameObject* second = ChildAt(self, 1)) second->SetActive(true);
    }
    // Grouped balls share the tag of their plain colour, which ChangeColorRemainInGame compares
    // with the colours in play.
    self.tag = std::string(BallColorName(static_cast<int>(mainColor)));
    // Picked by position, not by name: entry 12 replaces whatever SpriteByName found, provided the
    // list is long enough.
    if (mainColor == BallColor::plus3 && sprites.size() > 12) SetMainSprite(sprites[12]);
    if (mainColor == BallColor::plus3) AddRing(plus3Wheel, 0, true, 4);
    // The negative speed turns this ring against the plus3 one; at 4 degrees a step a full turn
    // takes 90 steps.
    if (mainColor == BallColor::fire) AddRing(fireWheel, 0, true, -4);
    if (mainColor == BallColor::thunder) {
        AddRing(thunderWheel1, 0, true, -4);
        // The second ring stands still, one sorting order behind the turning one.
        AddRing(thunderWheel2, -1, false, 0);
    }
}

// Leaves the small child, rings, scale and group marks as they are, unlike SetColor.
void ColorBallScript::SetColorRemain(int color) {
    mainColor = static_cast<BallColor>(ConvertColor(color));
    SetMainSprite(SpriteByName(mainColor));
    gameObject().tag = std::string(BallColorName(static_cast<int>(mainColor)));
}

// mainColor keeps the colour the ball had; only the sprite and the tag change.
void ColorBallScript::SetSilver() {
    SetMainSprite(silverBall);
    gameObject().tag = Tag::Spider;
}

bool ColorBallScript::IsSpiderActive() const {
    auto* sr = GetComponent<SpriteRenderer>();
    // Silver is recognised by the sprite name alone, so giving the ball another main sprite ends
    // it. Without the empty check, a ball with a cleared sprite would count as silver when no
    // silver look is set.
    return sr && !silverBall.empty() && sr->sprite == silverBall;
}

void ColorBallScript::EndSpiderAnimation() {
    BoardBall* b = GetComponent<BoardBall>();
    if (!b) return;
    // The list holds the ball itself too, so it turns silver with its neighbours unless it is a
    // target carrier.
    for (auto& r : b->nearBalls) {
        GameObject* o = r.Get();
        if (!o) continue;
        BoardBall* nb = o->GetComponent<BoardBall>();
        if (nb && nb->ballSpecial()) continue;
        if (auto* c = o->GetComponent<ColorBallScript>()) c->SetSilver();
    }
}

namespace {
// Draws a key below the number of colours, which relies on the set being keyed from 0 without
// gaps. An empty set or a missing key gives 0, which both callers take as no change.
int RandomBoardColor() {
    const auto& set = creatorBall::colorsInGame;
    if (set.empty()) return 0;
    int key = engine::Random::Range(0, static_cast<int>(set.size()));
    auto it = set.find(key);
    return it == set.end() ? 0 : static_cast<int>(it->second);
}
}  // namespace

// The tag checked is that of `b`, while the ball recoloured is this one. If that tag is still
// among the colours in play nothing happens; with a null `b` the check is skipped and a colour is
// drawn at once.
void ColorBallScript::ChangeColorRemainInGame(BoardBall* b) {
    creatorBall::GetColorsInGame();
    if (b) {
        for (auto& [k, c] : creatorBall::colorsInGame) {
            if (b->gameObject().tag == BallColorName(static_cast<int>(c))) return;
        }
    }
    // With no colour left on the board there is nothing to change to: the ball keeps its own.
    int c = RandomBoardColor();
    if (c == 0) return;
    SetColorRemain(c);
    if (auto* a = GetComponent<engine::Animation>()) a->Stop();
}

// Goes through the full SetColor and does not look at the present colour, so the draw may give the
// same one again.
void ColorBallScript::ChangeRandomColor() {
    creatorBall::GetColorsInGame();
    int c = RandomBoardColor();
    if (c == 0) return;
    SetColor(c);
    if (auto* a = GetComponent<engine::Animation>()) a->Stop();
}
