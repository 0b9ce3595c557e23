// Booster balls: the launcher ball turned into a colour, bomb or thunder ball, and the colour
// ball's blast. The look lives in the sprite and a marking child until the ball lands or pops.
#include <algorithm>

#include "ball/ball.h"
#include "level/BallRow.h"
#include "level/ObjectNames.h"
#include "level/Tags.h"
#include "level/creatorBall.h"
#include "platform/core/Instantiator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "play/BoostType.h"
#include "play/mainscript.h"

using engine::GameObject;
using engine::Ref;
using engine::Vec3;

namespace {

// The marking child sits in front of the ball.
constexpr Vec3 kChildPosition{0, 0, -10};
constexpr float kThunderHChildScale = 1.4f;
// The bomb is drawn above the board it pierces.
constexpr int kBombSortingOrder = 10;
// The colour ball reaches from the touched ball's row up this many rows.
constexpr int kColourRowsUp = 12;
constexpr float kColourSpeed = 0.001f;

void DestroyChild(GameObject& self, const char* name) {
    if (engine::Transform* t = self.transform().Find(name)) engine::Destroy(&t->gameObject());
}

// The new child gets this name because DestroyChild later finds it by name when another booster
// takes over; the landing looks up the thunder children the same way. Null when nothing was
// instantiated.
GameObject* AddChild(GameObject& self, const char* templatePath, const char* name) {
    GameObject* child = engine::Instantiate(engine::TemplateRef(templatePath), &self);
    if (!child) return nullptr;
    child->name = name;
    child->transform().SetLocalPosition(kChildPosition);
    return child;
}

}  // namespace

// The booster is not held in a field: it is read back from the sprite, which must equal the boosts
// entry at the kind's index. A missing or empty entry counts as not shown, so a ball with a
// cleared sprite does not match an unset booster.
bool ball::ShowsBoost(Booster kind) const {
    const auto index = static_cast<size_t>(kind);
    if (boosts.size() <= index || boosts[index].empty()) return false;
    const auto* sr = GetComponent<engine::SpriteRenderer>();
    return sr && sr->sprite == boosts[index];
}

void ball::SetBoost(BoostType boostType) {
    const int kind = static_cast<int>(boostType);
    if (kind < static_cast<int>(BoostType::ColorBallBoost) ||
        kind > static_cast<int>(BoostType::ThunderVBallBoost))
        return;
    GameObject& self = gameObject();
    self.tag = Tag::Ball;
    // An earlier booster's look goes first.
    if (ShowsBoost(Booster::Fire)) {
        // Takes back three things the bomb case below sets up: the marking child, the fireBall
        // flag and one fireballArray entry.
        DestroyChild(self, ObjectName::Fireball);
        fireBall = false;
        if (!fireballArray.empty()) fireballArray.pop_back();
    } else if (ShowsBoost(Booster::Colour)) {
        DestroyChild(self, ObjectName::RainbowChild);
    } else if (ShowsBoost(Booster::ThunderH)) {
        DestroyChild(self, ObjectName::ThunderH);
    } else if (ShowsBoost(Booster::ThunderV)) {
        DestroyChild(self, ObjectName::ThunderV);
    }
    auto* sr = GetComponent<engine::SpriteRenderer>();
    // The list starts at zero and the kind is used one higher: a kind of 2 reads boosts[1] and
    // needs at least two entries. The swap has to follow the checks above, since ShowsBoost
    // recognises the earlier booster by the old sprite.
    if (sr && boosts.size() >= static_cast<size_t>(kind)) sr->sprite = boosts[static_cast<size_t>(kind - 1)];
    switch (boostType) {
        case BoostType::ColorBallBoost:
            AddChild(self, ObjectName::RainbowTemplate, ObjectName::RainbowChild);
            break;
        case BoostType::BombBallBoost:
            AddChild(self, ObjectName::FireballTemplate, ObjectName::Fireball);
            if (sr) sr->sortingOrder = kBombSortingOrder;
            // The launch switches it on again.
            if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
            fireBall = true;
            fireballArray.emplace_back(&self);
            break;
        case BoostType::ThunderHBallBoost:
            if (GameObject* c = AddChild(self, ObjectName::ThunderHTemplate, ObjectName::ThunderH))
                c->transform().SetLocalScale({kThunderHChildScale, kThunderHChildScale, kThunderHChildScale});
            break;
        case BoostType::ThunderVBallBoost:
            AddChild(self, ObjectName::ThunderVTemplate, ObjectName::ThunderV);
            break;
        default:
            break;
    }
}

void ball::ResetParent() {
    if (engine::Camera* cam = engine::Camera::main()) transform().SetParent(&cam->transform());
}

// StopBall calls this for a colour ball that touched something and then removes the ball. If other
// is null or has no ball, or there is no creatorBall, the combo and boostType stay untouched.
void ball::DestroyAround(GameObject* other) {
    if (!other) return;
    ball* ob = other->GetComponent<ball>();
    creatorBall* cb = creatorBall::Instance.Get();
    if (!ob || !cb) return;
    std::vector<Ref<GameObject>> list;
    // The row is capped at the last one in ballRows; with no rows it becomes -1 and the loop does
    // not run. A touched ball in row 20 gives rows 20 down to 8, one in row 5 gives rows 5 down to
    // 0.
    const int r = std::min(ob->row, static_cast<int>(cb->ballRows.size()) - 1);
    for (int i = r; i >= std::max(r - kColourRowsUp, 0); --i) {
        for (const Ref<BoardBall>& e : cb->ballRows[static_cast<size_t>(i)].ballCol) {
            ball* eb = ball::Of(e);
            // Colour is compared by tag. The touched ball gets no entry of its own: it is
            // collected here through its row, and is spared like the others if it is special.
            if (!eb || eb->destroyed || eb->gameObject().tag != other->tag || eb->ballSpecial()) continue;
            list.emplace_back(&eb->gameObject());
        }
    }
    if (!ballSpecial()) list.emplace_back(&gameObject());
    if (mainscript* m = mainscript::Instance.Get()) m->SetComboCount(m->ComboCount() + 1);
    destroy(std::move(list), kColourSpeed, true);
    cb->CheckDestroyBall();
    if (mainscript* m = mainscript::Instance.Get()) m->boostType = BoostType::None;
}
